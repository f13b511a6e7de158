// Inventory and crafting screens' speed: opening the bag, the chest beside it, the crafting
// screen and a cooking station's production screen, each through its first laid-out frame;
// and one frame of each while it stays open (its own update, layout and gathering for
// drawing), with a full bag and chest so every cell holds a widget.
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_root.h"
#include "game/core/tables/table_stores.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/crafting/screens/ui_com.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/crafting/ui_blue_new.h"
#include "game/ui/inventory/new_bag.h"
#include "game/ui/inventory/ui_chest.h"
#include "game/ui/text/texts.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

struct Scene {
    eng::MemoryPrefStore store;
    eng::World world;
    eng::GameObject* root = nullptr;
    ChestSlots chest{0};
    ComposeQueue* queue = nullptr;
    std::vector<eng::UIDrawItem> draws;

    Scene() {
        eng::Log::SetQuiet(true);
        eng::Prefs::Install(&store);
        eng::UIRoot::SetScreenPixels(800, 480);
        eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
        TableStores::InitAll();
        Texts::Init();
        NewInvStore::Reload();
        root = world.CreateObject("UIManager");
        root->AddComponent<eng::UIRoot>();
        // Every bag and chest slot filled: a widget in every cell, tools with their bars.
        const int items[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 2000, 2001, 3003};
        for (int k = 1; k < NewInvStore::SIZE; ++k) NewInvStore::AddBagItem(items[k % 13], 1);
        for (int k = 0; k < ChestSlots::SIZE; ++k) chest.SetItem(k, {items[k % 13], 3});
        NewInvStore::AddChest(&chest);
        NewInvStore::SetCurrentChest(&chest);
        eng::GameObject* station = world.CreateObject("Station");
        auto* s = station->AddComponent<StctCtrl>();
        s->Iid = 4003; // the cooking station: four products
        queue = station->AddComponent<ComposeQueue>();
        queue->Init();
        queue->PollID(2004);
        queue->PollID(2002);
        // Glyphs and pictures are made once per run: warm them up outside the timing.
        for (const auto& open : Openers()) Close(open(*this));
    }
    ~Scene() {
        NewInvStore::RemoveChest(&chest);
        eng::Prefs::Install(nullptr);
    }
    void Frame() {
        world.Step(1.0f / 60.0f);
        eng::UIRoot::LayoutAll();
        draws.clear();
        eng::UIRoot::CollectAll(draws);
    }
    void Close(UIScreen* s) {
        if (s) s->Close();
        world.Step(1.0f / 60.0f);
    }
    using Opener = std::function<UIScreen*(Scene&)>;
    static std::vector<Opener> Openers() {
        return {[](Scene& s) { return static_cast<UIScreen*>(NewBag::Open(s.world, s.root)); },
                [](Scene& s) { return static_cast<UIScreen*>(UIChest::Open(s.world, s.root)); },
                [](Scene& s) { return static_cast<UIScreen*>(UIBlueNew::Open(s.world, s.root, UIBlueNew::TP)); },
                [](Scene& s) { return static_cast<UIScreen*>(UICom::Open(s.world, s.root, s.queue)); }};
    }
};

const char* const kNames[] = {"bag", "chest", "crafting", "production"};

// One iteration: the screen built, its start, one frame laid out and gathered for drawing.
void BM_ScreenOpen(benchmark::State& state) {
    Scene s;
    const Scene::Opener open = Scene::Openers()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        UIScreen* screen = open(s);
        s.Frame();
        benchmark::DoNotOptimize(screen);
        state.PauseTiming();
        s.Close(screen);
        state.ResumeTiming();
    }
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_ScreenOpen)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One frame with the screen open and nothing changing.
void BM_ScreenFrame(benchmark::State& state) {
    Scene s;
    UIScreen* screen = Scene::Openers()[static_cast<std::size_t>(state.range(0))](s);
    s.Frame();
    for (auto _ : state) s.Frame();
    s.Close(screen);
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_ScreenFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The production screen's frame while the bag keeps changing (a net's catch every frame):
// its product entries recount their materials each time.
void BM_ProductionFrameBagChanging(benchmark::State& state) {
    Scene s;
    UIScreen* screen = UICom::Open(s.world, s.root, s.queue);
    s.Frame();
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++k % 2) NewInvStore::AddBagItem(1001, 1);
        else NewInvStore::ConsumeBagItem(1001, 1);
        state.ResumeTiming();
        s.Frame();
    }
    s.Close(screen);
}
BENCHMARK(BM_ProductionFrameBagChanging)->Unit(benchmark::kMicrosecond);

} // namespace
