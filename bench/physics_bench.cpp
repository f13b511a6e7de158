// Physics timings on a very large raft: 28 x 28 floor tiles, 300 structures and 100 drifting
// debris triggers: one closest-hit ray cast, one character move, 200 moving triggers a frame;
// and 1000 colliders built at the origin and moved into place before the first step.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace eng;

struct Raft {
    World world;
    std::vector<SphereCollider*> debris;

    Raft() {
        Log::SetQuiet(true);
        for (int x = 0; x < 28; ++x)
            for (int z = 0; z < 28; ++z) Box({x * 2.0f - 28.0f, -0.1f, z * 2.0f - 28.0f}, {2, 0.2f, 2}, 11);
        for (int i = 0; i < 300; ++i) { // walls, chests, beds on the first two building layers
            float x = static_cast<float>((i * 7) % 28) * 2.0f - 28.0f;
            float z = static_cast<float>((i * 13) % 28) * 2.0f - 28.0f;
            float y = (i % 3 == 0) ? 2.5f : 0.0f;
            if (i % 2 == 0)
                Box({x + 1.0f, y + 1.25f, z}, {0.1f, 2.5f, 2}, 11 + (i % 3 == 0));
            else
                Box({x, y + 0.4f, z + 0.5f}, {0.8f, 0.8f, 0.6f}, 11 + (i % 3 == 0));
        }
        for (int i = 0; i < 100; ++i) debris.push_back(Debris(i, 100));
    }

    void Box(const glm::vec3& p, const glm::vec3& size, int layer) {
        GameObject* g = world.CreateObject("s");
        g->SetLayer(layer);
        g->transform().SetPosition(p);
        g->AddComponent<BoxCollider>()->SetSize(size);
    }

    SphereCollider* Debris(int i, int of) {
        GameObject* g = world.CreateObject("debris");
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(of);
        g->transform().SetPosition({std::cos(a) * 31.0f, -0.2f, std::sin(a) * 31.0f});
        auto* c = g->AddComponent<SphereCollider>();
        c->SetRadius(0.4f);
        c->SetTrigger(true);
        return c;
    }
};

void BM_RaycastClosest(benchmark::State& state) {
    Raft raft;
    Physics::Step();
    PhysicsWorld& pw = Physics::Get();
    int i = 0;
    for (auto _ : state) {
        float a = static_cast<float>(i++ % 360) * 0.01745f;
        glm::vec3 origin(std::cos(a) * 20.0f, 1.5f, std::sin(a) * 20.0f);
        glm::vec3 dir(-std::cos(a), -0.3f, -std::sin(a)); // the crosshair: forward and a little down
        RaycastHit hit;
        benchmark::DoNotOptimize(pw.Raycast(origin, dir, 100.0f, kAllLayers, hit));
    }
}
BENCHMARK(BM_RaycastClosest);

void BM_ControllerMove(benchmark::State& state) {
    Raft raft;
    GameObject* g = raft.world.CreateObject("castaway");
    g->transform().SetPosition({0.5f, 1.2f, 0.5f});
    auto* cc = g->AddComponent<CharacterController>();
    cc->SetHeight(1.6f);
    cc->SetRadius(0.3f);
    Physics::Step();
    cc->Move({0, -0.5f, 0});
    int i = 0;
    float vy = 0.0f;
    for (auto _ : state) {
        float a = static_cast<float>(i++) * 0.02f;
        vy = cc->isGrounded() ? -0.5f : vy - 10.0f / 60.0f;
        benchmark::DoNotOptimize(cc->Move(glm::vec3(std::cos(a) * 2.0f, vy, std::sin(a) * 2.0f) / 60.0f));
    }
}
BENCHMARK(BM_ControllerMove);

void BM_MovingTriggers200(benchmark::State& state) {
    Raft raft;
    std::vector<SphereCollider*> moving;
    for (int i = 0; i < 200; ++i) moving.push_back(raft.Debris(i, 200));
    Physics::Step();
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            Transform& tr = moving[i]->transform();
            glm::vec3 p = tr.position();
            // Drift past the raft's edge: in and out of contact with the floor tiles.
            p.x += std::sin(t + static_cast<float>(i)) * 0.05f;
            p.y = -0.2f + std::sin(t * 2.0f + static_cast<float>(i)) * 0.15f;
            tr.SetPosition(p);
        }
        Physics::Step();
    }
    state.counters["contacts"] = static_cast<double>(Physics::Get().triggerContactCount());
}
BENCHMARK(BM_MovingTriggers200);

// Structure copies: each made at the origin with a sized, centred box, then moved to its
// tile; one step places them all.
void BM_BuildAtOriginThenPlace1000(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            GameObject* g = world->CreateObject("piece");
            auto* box = g->AddComponent<BoxCollider>();
            box->SetSize({2.0f, 0.28f, 2.0f});
            box->SetCenter({0.0f, -0.14f, 0.0f});
            g->transform().SetPosition({2.0f * static_cast<float>(i % 32), 0.0f, 2.0f * static_cast<float>(i / 32)});
        }
        PhysicsWorld::For(*world).SyncTransforms();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAtOriginThenPlace1000)->Unit(benchmark::kMillisecond);

} // namespace
