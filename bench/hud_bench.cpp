// Raft HUD speed: one frame of the HUD's own work (the hub's and the control HUD's updates,
// the key legend, the clock and the vitals as the game tick sets them) with the layout of
// every UI root, and the draw calls of the HUD (with the bag screen open over it, or the key
// legend), counted by the UI batcher the renderer draws from.
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/ui_root.h"
#include "game/content/flow_scenes.h"
#include "game/core/flow/game_flow.h"
#include "game/core/flow/structure_loader.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/grid_store.h"
#include "game/ui/hud/ui_key_legend.h"
#include "game/ui/inventory/inventory_screens.h"
#include "game/ui/screens/screens.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/raft_controls_hud.h"
#include "game/ui/text/texts.h"
#include "game/ui/ui_manager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The raft scene in play after a finished first-play guide, a few items in the quick bar.
struct RaftScene {
    eng::MemoryPrefStore store;
    eng::World world;
    UIManager* ui = nullptr;
    RaftControlsHud* controls = nullptr;

    RaftScene() {
        eng::Log::SetQuiet(true);
        eng::UIRoot::SetScreenPixels(1280, 768);
        eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
        eng::Prefs::Install(&store);
        eng::Prefs::SetInt("isFirst", 0);
        eng::Prefs::SetInt("isNovice", 0);
        TableStores::InitAll();
        Texts::Init();
        StructureLoader::Install();
        GameStore::Install();
        GameStore::ResetForTests();
        GameStore::Init();
        NoviceGuide::Init();
        NewInvStore::Reload();
        GridStore::Reload();
        SaveAndLoad::SetMaxNo(0);
        FlowScenes::Register();
        Screens::Install();
        InventoryScreens::Install();
        world.scenes().LoadNow("Start");
        Step();
        GameFlow::Continue();
        Step();
        for (int iid : {1001, 1002, 2001, 3002, 1008}) NewInvStore::AddBagItem(iid, 3);
        Step();
        ui = UIManager::Instance();
        controls = world.FindObjectOfType<RaftControlsHud>();
    }
    ~RaftScene() {
        world.Clear();
        eng::Time::SetTimeScale(1.0f);
        eng::Prefs::Install(nullptr);
    }
    void Step() {
        world.Step(1.0f / 60.0f);
        eng::Physics::Step();
    }
};

void BM_HudFrameUpdateAndLayout(benchmark::State& state) {
    RaftScene s;
    if (!s.ui || !s.controls) {
        state.SkipWithError("no raft HUD");
        return;
    }
    UIKeyLegend* legend = s.ui->hud()->legend();
    int t = 0;
    float vp = 100.0f;
    s.ui->UpdateXP();
    for (auto _ : state) {
        // What a frame asks of the HUD: the tick's clock and vitals (changing, so their
        // labels lay out again), the hub's and the control HUD's updates, then layout.
        s.ui->SetClock(t++ % 420);
        vp = vp < 1.0f ? 100.0f : vp - 0.08335f;
        s.ui->ShowVitals(vp, vp, 100.0f);
        s.ui->Update();
        s.controls->Update();
        legend->Update();
        eng::UIRoot::LayoutAll();
    }
}
BENCHMARK(BM_HudFrameUpdateAndLayout)->Unit(benchmark::kMicrosecond);

// The HUD's batches: what the renderer issues as draw calls for the whole UI (the game
// draws one call per batch), with the bag open over it, and with the key legend open.
void DrawCalls(benchmark::State& state, bool bag, bool legend) {
    RaftScene s;
    if (!s.ui) {
        state.SkipWithError("no raft HUD");
        return;
    }
    if (legend) s.ui->hud()->legend()->Toggle();
    s.ui->ShowVitals(15.0f, 40.0f, 30.0f); // warnings, rings and refill buttons on
    if (bag) s.ui->OnBtnBagClick();
    s.Step();
    s.Step();
    if (bag && !s.ui->bagOpen()) {
        state.SkipWithError("the bag did not open");
        return;
    }
    eng::UIBatcher b;
    for (auto _ : state) {
        b.Build();
        benchmark::DoNotOptimize(b.vertices().data());
    }
    state.counters["draw_calls"] = static_cast<double>(b.batches().size());
    state.counters["vertices"] = static_cast<double>(b.vertices().size());
    if (std::getenv("HUD_BENCH_BATCHES")) {
        std::vector<eng::UIDrawItem> items;
        eng::UIRoot::CollectAll(items);
        const eng::Atlas* last = nullptr;
        for (const auto& it : items) {
            if (it.clip.empty() || it.alpha <= 0.0f) continue;
            eng::UIGeometry g;
            it.widget->Fill(g, it.alpha);
            if (g.verts.empty() || !g.atlas) continue;
            if (g.atlas != last) std::fprintf(stderr, "batch %s: pd=%ld po=%d d=%d %s\n", g.atlas->name().c_str(), it.panelDepth, it.panelOrder, it.depth, it.widget->gameObject().name().c_str());
            last = g.atlas;
        }
    }
}
void BM_HudDrawCalls(benchmark::State& state) { DrawCalls(state, false, false); }
void BM_HudAndBagDrawCalls(benchmark::State& state) { DrawCalls(state, true, false); }
void BM_HudWithLegendDrawCalls(benchmark::State& state) { DrawCalls(state, false, true); }
BENCHMARK(BM_HudDrawCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudAndBagDrawCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudWithLegendDrawCalls)->Unit(benchmark::kMicrosecond);

} // namespace
