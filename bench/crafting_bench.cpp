// One game second of 50 running production queues and 50 growing crop plots, each
// storing its record through to the SQLite preference store in the one commit of the
// frame's timed tasks.
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "game/content/crafting_models.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/crafting/plots/plantation.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/raft/stct_ctrl.h"

#include "bench_temp_folder.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

void BM_FiftyQueuesAndFiftyPlotsTick(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
    TableStores::InitAll();
    CraftingModels::Register();
    BenchTempFolder folder("saltwake-crafting-bench");
    {
        eng::SqlitePrefStore store(folder.Path());
        eng::Prefs::Install(&store);
        GameStore::ResetForTests();
        eng::World world;
        std::vector<ComposeQueue*> queues;
        std::vector<Plantation*> plots;
        for (int i = 0; i < 50; ++i) {
            eng::GameObject* q = world.CreateObject("Station");
            auto* s = q->AddComponent<StctCtrl>();
            s->Iid = 4003; // cooking station
            s->SetNo(i + 1);
            queues.push_back(q->AddComponent<ComposeQueue>());
            queues.back()->Init();
            eng::GameObject* p = world.CreateObject("Plot");
            auto* ps = p->AddComponent<StctCtrl>();
            ps->Iid = 4009;
            ps->SetNo(i + 51);
            plots.push_back(p->AddComponent<Plantation>());
        }
        auto refill = [&] {
            for (ComposeQueue* q : queues)
                if (q->State() != ComposeQueue::state::running) {
                    while (q->GetID(0) != 0) q->RemoveID(0);
                    for (int k = 0; k < 4; ++k) q->PollID(2004);
                }
            for (Plantation* p : plots)
                if (p->IsIdle()) p->Plant(2010);
                else if (p->State() == Plantation::state::done) p->Reap();
        };
        refill();
        for (auto _ : state) {
            {
                // As the frame's timed tasks run them: their sets in one commit (argument 1),
                // or each set committed alone (argument 0, for the ratio).
                std::optional<eng::Prefs::Batch> batch;
                if (state.range(0) == 1) batch.emplace();
                GameStore::Clock();
                for (ComposeQueue* q : queues) q->Tick();
                for (Plantation* p : plots) p->Clock();
            }
            state.PauseTiming();
            refill();
            world.EndFrame();
            state.ResumeTiming();
        }
        eng::Prefs::Install(nullptr);
    }
}
BENCHMARK(BM_FiftyQueuesAndFiftyPlotsTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
