// Frame cost of the creatures: the shark swimming at the castaway and the octopus risen
// and striking (their controllers and their clips), one frame of both.
#include "engine/anim/animation.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/creature_content.h"
#include "game/core/tables/table_stores.h"
#include "game/ocean/creatures/octopus_ctrl.h"
#include "game/ocean/creatures/shark_ctrl.h"
#include "game/raft/grid_store.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kDt = 1.0f / 60.0f;

void BM_SharkAndOctopusFrame(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
    // Declared outside the inner block, so the store outlives the world and everything the world's
    // objects do while they are torn down.
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    TableStores::InitAll();
    GridStore::Init();
    CreatureContent::Register();
    {
        eng::World world;
        eng::GameObject* castaway = world.CreateObject("Player");
        castaway->transform().SetPosition({0.5f, 0.7f, 0.5f});
        eng::GameObject* s = eng::Templates::Build(world, CreatureContent::SHARK);
        eng::GameObject* o = eng::Templates::Build(world, CreatureContent::OCTOPUS);
        auto* shark = s->GetComponent<SharkCtrl>();
        auto* octopus = o->GetComponent<OctopusCtrl>();
        shark->SetTarget(castaway);
        octopus->SetTarget(castaway);
        world.Step(kDt); // their starts
        // The rise is stepped through before the timed loop, so that each measured frame has the
        // octopus already past it and in its attack state at the start.
        octopus->Attack();
        while (octopus->State() != OctopusCtrl::state::attack) world.Step(kDt);
        auto* sharkAnim = s->GetComponent<eng::Animation>();
        auto* octopusAnim = o->GetComponent<eng::Animation>();
        int frames = 0;
        for (auto _ : state) {
            // True at frames 0, 600, 1200 and so on, which is every ten seconds of game time at
            // 1/60 s a frame. Frame 0 counts too, so the shark is placed and sent before its first
            // timed update.
            if (frames++ % 600 == 0) {
                // Sent again from far out now and then, so it never arrives.
                s->transform().SetPosition({40.0f, SharkCtrl::SharkHt, 0.5f});
                shark->Attack();
            }
            // The controllers and clips are called directly instead of through world.Step, which
            // keeps the rest of the world's frame out of the measurement.
            shark->Update();
            sharkAnim->Advance(kDt);
            octopus->Update();
            octopusAnim->Advance(kDt);
        }
        benchmark::DoNotOptimize(octopus->Strikes());
    }
    // Install was given the address of a local, so it is cleared before the store goes out of
    // scope.
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_SharkAndOctopusFrame)->Unit(benchmark::kMicrosecond);

} // namespace
