// Frame cost of the sea: the debris spawner drifting 100 pieces past the raft with two
// item nets and the castaway's reach volume (the world's frame and the physics step with
// its trigger contacts), and the hook's own work per frame while it flies and while it is
// reeled in (its flight or pull, and the rope).
#include "engine/core/assets.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/debris_content.h"
#include "game/content/raft_scene_content.h"
#include "game/content/structure_templates.h"
#include "game/core/flow/game_flow.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/const.h"
#include "game/core/ids/iid.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/game_boot.h"
#include "game/inventory/new_inv_store.h"
#include "game/ocean/debris/game_params.h"
#include "game/ocean/debris/pickup_res.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_pool.h"
#include "game/ocean/debris/res_spawn.h"
#include "game/ocean/hook/hook_fly.h"
#include "game/raft/grid_store.h"
#include "game/ui/hub/screen_log.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr float kDt = 1.0f / 60.0f;

void Quiet() {
    eng::Log::SetQuiet(true);
    eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
}

void BM_DebrisField100WithNetsAndReach(benchmark::State& state) {
    Quiet();
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    eng::Prefs::SetInt("isFirst", 0);
    NoviceGuide::Init();
    TableStores::InitAll();
    GridStore::Init();
    DebrisContent::Register();
    StructureTemplates::Register();
    {
        eng::World world;
        RaftSceneContent::BuildStartRaft(world);
        eng::GameObject* pool = world.CreateObject("ResPool");
        pool->transform().SetPosition({0, -50, 0});
        std::vector<ResPool::Pfb> pfbs;
        for (const auto& [name, iid] : DebrisContent::Templates()) pfbs.push_back({name, iid});
        ResPool::Init(pfbs, pool);
        ResCtrl::SetDriftMaterial(DebrisContent::DriftMaterial());
        // A stream that neither adds nor drops pieces while it is measured: the field stays 100.
        auto* params = world.CreateObject("GameParams")->AddComponent<GameParams>();
        params->Interval = 1e7f;
        params->Distance = 1e5f;
        eng::GameObject* spawner = world.CreateObject("Spawner");
        auto* rs = spawner->AddComponent<ResSpawn>();
        rs->pfbSpecicalBox = DebrisContent::SPECIAL_BOX;
        rs->DirftSpeed = 0.5f;
        world.Step(kDt);
        for (eng::Transform* t : std::vector<eng::Transform*>(spawner->transform().children()))
            ResPool::Recycle(&t->gameObject());
        std::mt19937 rnd(3);
        std::uniform_real_distribution<float> x(-30.0f, 30.0f), z(-9.0f, 10.0f);
        const int kinds[] = {Iid::PLANK, Iid::THATCH, Iid::SCRAP, Iid::PLANK, 0};
        for (int i = 0; i < 100; ++i) {
            eng::GameObject* p = ResPool::Reuse(kinds[i % 5]);
            p->transform().SetParent(&spawner->transform(), false);
            p->transform().SetLocalPosition(glm::vec3(x(rnd), ResSpawn::SPAWN_Y, z(rnd)) - spawner->transform().position());
        }
        // Two nets on the boat's upstream edge and the castaway's reach on board.
        for (float nz : {-1.5f, 2.5f}) eng::GOTools::Instantiate("Stct/ItemNet", {-3.5f, 0.0f, nz});
        eng::GameObject* eye = world.CreateObject("Eye");
        eye->transform().SetPosition({0.5f, 1.22f, 0.5f});
        eye->transform().SetLocalEulerAngles({30.0f, -90.0f, 0.0f});
        eng::GameObject* reach = world.CreateObject("Reach");
        reach->transform().SetPosition(eye->transform().position());
        auto* sphere = reach->AddComponent<eng::SphereCollider>();
        sphere->SetRadius(2.3f);
        sphere->SetTrigger(true);
        auto* pr = reach->AddComponent<PickupRes>();
        pr->mMainCamTrans = eye;
        pr->mSpawnerTrans = spawner;
        world.Step(kDt);
        eng::Physics::Step();
        for (auto _ : state) {
            world.Step(kDt);
            eng::Physics::Step();
        }
        state.counters["pieces"] = static_cast<double>(spawner->transform().childCount());
        state.counters["contacts"] = static_cast<double>(eng::Physics::Get().triggerContactCount());
    }
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_DebrisField100WithNetsAndReach)->Unit(benchmark::kMicrosecond);

// The raft scene in play; only the hook's own per-frame work is timed.
void BM_HookFlightAndPull(benchmark::State& state) {
    Quiet();
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    eng::Prefs::SetInt("isFirst", 0);
    eng::Prefs::SetInt("isNovice", 0);
    eng::Prefs::SetInt("IsFirstBox", 1);
    TableStores::InitAll();
    GameStore::ResetForTests();
    GameStore::Init();
    NoviceGuide::Init();
    NewInvStore::Reload();
    ScreenLog hub;
    UIHub::Install(&hub);
    GameBoot::Register();
    long flying = 0, pulling = 0;
    {
        eng::World world;
        world.scenes().LoadNow("Start");
        world.Step(kDt);
        GameFlow::Continue();
        for (int i = 0; i < 30; ++i) world.Step(kDt);
        GameManager* gm = GameManager::Instance();
        if (auto* rs = gm->SpawnerTrans->GetComponent<ResSpawn>()) rs->SetEnabled(false);
        for (eng::Transform* t : std::vector<eng::Transform*>(gm->SpawnerTrans->transform().children()))
            ResPool::Recycle(&t->gameObject());
        // One iteration is one whole throw: its flight frames, then its pull frames.
        for (auto _ : state) {
            state.PauseTiming();
            world.Step(0.2f); // the last hook is gone and the resting hook is back
            gm->Throw(1.0f);
            world.Step(kDt); // the new hook starts; the frame's step is 1/60 s from here on
            if (!gm->hook()) {
                state.SkipWithError("no hook was thrown");
                break;
            }
            state.ResumeTiming();
            while (eng::GameObject* hook = gm->hook()) {
                HookFly* fly = hook->GetComponent<HookFly>();
                if (!fly->stopped()) {
                    fly->Update();
                    ++flying;
                } else {
                    gm->Pull();
                    ++pulling;
                }
            }
        }
    }
    state.counters["frames_per_throw"] =
        benchmark::Counter(static_cast<double>(flying + pulling), benchmark::Counter::kAvgIterations);
    state.counters["time_per_frame"] = benchmark::Counter(static_cast<double>(flying + pulling),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    UIHub::Install(nullptr);
    eng::Prefs::Install(nullptr);
}
// Each iteration pays two whole-scene frames untimed between throws: a fixed count keeps the run short.
BENCHMARK(BM_HookFlightAndPull)->Unit(benchmark::kMicrosecond)->Iterations(400);

} // namespace
