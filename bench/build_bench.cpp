// Build mode's timings: one drag of the piece in hand over a 28 x 28 raft (the ray through
// the pointer, the snapping, the placement rule, the tint and the collider sync), and
// settling a new floor tile with its record, its price and the next piece's number written
// through to the SQLite store.
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/render/camera.h"
#include "game/content/build_content.h"
#include "game/content/structure_templates.h"
#include "game/core/ids/sid.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/grid_store.h"

#include "bench_temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

glm::vec3 Tile(int m, int n) { return {2.0f * static_cast<float>(m) + 0.5f, 0.0f, 2.0f * static_cast<float>(n) + 0.5f}; }

// The raft scene's pieces build mode works with, and build mode in its view on layer 0.
struct BuildScene {
    eng::World world;
    BuildMode* bm = nullptr;

    explicit BuildScene(bool bigRaft) {
        eng::Log::SetQuiet(true);
        eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
        TableStores::InitAll();
        GameStore::ResetForTests();
        NewInvStore::Reload();
        GridStore::Reload();
        SaveAndLoad::SetMaxNo(0);
        StructureTemplates::Register();
        BuildContent::Register();
        eng::GameObject* assets = world.CreateObject("AssetsTrans");
        eng::GameObject* player = world.CreateObject("Player");
        player->transform().SetPosition({0.5f, 0.72f, 0.5f});
        eng::GameObject* cam = world.CreateObject("Main Camera", player);
        cam->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        cam->AddComponent<eng::Camera>();
        BuildContent::BuildAimSurface(world);
        bm = BuildContent::Equip(world.CreateObject("GameManager"), assets, player, cam, nullptr);
        if (bigRaft) {
            // 28 x 28 tiles around the starting boat's 3 x 3.
            for (int m = -14; m <= 13; ++m)
                for (int n = -14; n <= 13; ++n) {
                    if (std::abs(m) <= 1 && std::abs(n) <= 1) continue;
                    eng::GameObject* t = StructureTemplates::Spawn(assets, 6000);
                    t->transform().SetPosition(Tile(m, n));
                    GridStore::RegistStct(Sid::BASE, *t, true);
                }
        }
        world.Step(0.0f);
        eng::Physics::Step();
        bm->EnterBuildView();
        for (int i = 0; i < 10 && !bm->Arrived(); ++i) world.Step(0.25f);
    }
    ~BuildScene() {
        world.Clear();
        eng::Time::SetTimeScale(1.0f);
        GridStore::Reload();
    }
};

void BM_BuildDragOnLargeRaft(benchmark::State& state) {
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    {
        BuildScene scene(true);
        BuildMode* bm = scene.bm;
        NewInvStore::AddBagItem(1001, 2);
        NewInvStore::AddBagItem(1010, 1);
        bm->Build(Sid::BASE);
        if (!bm->Arrived() || !bm->HasHand()) state.SkipWithError("no piece in hand in the build view");
        // Pointer positions across the whole view, in window pixels.
        const glm::ivec2 win = eng::Input::WindowSize();
        std::vector<glm::vec2> points;
        for (int i = 0; i < 64; ++i)
            points.push_back({static_cast<float>(win.x) * (0.05f + 0.9f * static_cast<float>(i % 8) / 7.0f),
                              static_cast<float>(win.y) * (0.05f + 0.9f * static_cast<float>(i / 8) / 7.0f)});
        std::size_t k = 0;
        int fits = 0;
        for (auto _ : state) {
            bm->SetPointer(points[k++ % points.size()]);
            bm->MoveStct();
            eng::Physics::SyncTransforms(); // the piece's colliders follow it
            fits += bm->HandFits() ? 1 : 0;
        }
        benchmark::DoNotOptimize(fits);
        state.counters["tiles"] = 775;
    }
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_BuildDragOnLargeRaft)->Unit(benchmark::kMicrosecond);

void BM_SettleFloorWithSave(benchmark::State& state) {
    BenchTempFolder folder("saltwake-build-bench");
    {
        eng::SqlitePrefStore store(folder.Path());
        eng::Prefs::Install(&store);
        {
            BuildScene scene(false);
            BuildMode* bm = scene.bm;
            const glm::vec3 spot(4.5f, 0.0f, 0.5f); // beside the boat
            for (auto _ : state) {
                state.PauseTiming();
                if (!NewInvStore::IsAfford(Sid::BASE)) {
                    NewInvStore::AddBagItem(1001, 20);
                    NewInvStore::AddBagItem(1010, 10);
                }
                bm->Build(Sid::BASE);
                bm->PutHand(spot, 0);
                eng::GameObject* tile = bm->Hand();
                state.ResumeTiming();

                const bool settled = bm->SettleStct(); // grid, record, price, experience, the next piece

                state.PauseTiming();
                if (!settled || !tile) {
                    state.SkipWithError("the tile was not settled");
                    break;
                }
                bm->Cancel(); // the chained next tile
                bm->PickUp(*tile);
                bm->Destory();
                scene.world.Step(0.0f);
                state.ResumeTiming();
            }
        }
        eng::Prefs::Install(nullptr);
    }
}
BENCHMARK(BM_SettleFloorWithSave)->Unit(benchmark::kMicrosecond);

} // namespace
