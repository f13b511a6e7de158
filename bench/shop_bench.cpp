// Shop speed: opening the shop from its template through its first laid-out frame, and
// opening an item tab with its eight packs.
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_root.h"
#include "game/content/shop_screens.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/shop/shop_opener.h"
#include "game/ui/shop/ui_store.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Scene {
    eng::MemoryPrefStore store;
    eng::World world;
    std::vector<eng::UIDrawItem> draws;
    Scene() {
        eng::Log::SetQuiet(true);
        eng::Prefs::Install(&store);
        eng::UIRoot::SetScreenPixels(800, 480);
        eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
        TableStores::InitAll();
        NewInvStore::Reload();
        ShopScreens::Register();
        // Glyphs and pictures are made once per run: warm them up outside the timing.
        UIStore* s = Open();
        s->OnBtnClick(1);
        s->OnBtnClick(2);
        Frame();
        Close(s);
    }
    ~Scene() { eng::Prefs::Install(nullptr); }
    void Frame() {
        world.Step(1.0f / 60.0f);
        eng::UIRoot::LayoutAll();
        draws.clear();
        eng::UIRoot::CollectAll(draws);
    }
    UIStore* Open() {
        UIStore* s = ShopOpener::OpenStore(true);
        Frame();
        return s;
    }
    void Close(UIStore* s) {
        s->OnBtnBackClick();
        world.Step(1.0f / 60.0f);
    }
};

// One iteration: the template built, its start, one frame laid out and gathered for drawing.
void BM_ShopOpen(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        UIStore* shop = s.Open();
        benchmark::DoNotOptimize(shop);
        state.PauseTiming();
        s.Close(shop);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopOpen)->Unit(benchmark::kMicrosecond);

// An item tab opened: its packs' cards made (or refilled) and one frame laid out.
void BM_ShopItemTab(benchmark::State& state) {
    Scene s;
    UIStore* shop = s.Open();
    int tab = 1;
    for (auto _ : state) {
        shop->OnBtnClick(tab);
        s.Frame();
        tab = 3 - tab;
    }
    s.Close(shop);
}
BENCHMARK(BM_ShopItemTab)->Unit(benchmark::kMicrosecond);

} // namespace
