// Islands: a way across the biggest island's navigation mesh, the mesh's build and its
// read from the cache, and loading a whole island scene (ground, resources from their
// position files, beasts, controller) with its mesh built and with it cached.
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_cache.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/gl_context.h"
#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/ui/ui_root.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/island_scenes.h"
#include "game/content/island_terrain.h"
#include "game/content/quality_levels.h"
#include "game/core/flow/start_game.h"
#include "game/core/state/game_store.h"
#include "game/game_boot.h"
#include "game/ui/island/ui_model.h"
#include "game/ui/text/texts.h"
#include "game/platform/bridge/platform.h"

#include "bench_temp_folder.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include <filesystem>
#include <random>

namespace {

void Quiet() {
    eng::Log::SetQuiet(true);
    eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

eng::NavSettings Settings() {
    eng::NavSettings s;
    s.agentRadius = 0.5f;
    s.agentHeight = 1.2f;
    return s;
}

const IslandTerrain::Shape& Biggest() { return *IslandTerrain::Find("Island_05"); }

void BM_NavPathAcrossIsland05(benchmark::State& state) {
    Quiet();
    auto mesh = eng::NavMesh::Build(IslandTerrain::BuildNav(Biggest()), Settings());
    if (!mesh) {
        state.SkipWithError("no mesh");
        return;
    }
    // Pairs of ground points a beast might walk between, up to the island's width apart.
    std::mt19937 rnd(7);
    std::uniform_real_distribution<float> u(-25.0f, 25.0f);
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    while (pairs.size() < 256) {
        auto a = mesh->NearestPoint({u(rnd), 10.0f, u(rnd)}, {0.5f, 20.0f, 0.5f});
        auto b = mesh->NearestPoint({u(rnd), 10.0f, u(rnd)}, {0.5f, 20.0f, 0.5f});
        if (a && b) pairs.emplace_back(*a, *b);
    }
    std::vector<glm::vec3> way;
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        mesh->FindPath(a, b, way);
        corners += way.size();
        benchmark::DoNotOptimize(way.data());
    }
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavPathAcrossIsland05)->Unit(benchmark::kMicrosecond);

void BM_NavBuildIsland05(benchmark::State& state) {
    Quiet();
    const eng::NavGeometry geo = IslandTerrain::BuildNav(Biggest());
    for (auto _ : state) benchmark::DoNotOptimize(eng::NavMesh::Build(geo, Settings()));
}
BENCHMARK(BM_NavBuildIsland05)->Unit(benchmark::kMillisecond);

void BM_NavCachedIsland05(benchmark::State& state) {
    Quiet();
    BenchTempFolder dir("saltwake-navbench");
    const eng::NavGeometry geo = IslandTerrain::BuildNav(Biggest());
    eng::NavMeshCache::LoadOrBuild(dir.Path(), "Island_05", geo, Settings());
    for (auto _ : state) {
        auto r = eng::NavMeshCache::LoadOrBuild(dir.Path(), "Island_05", geo, Settings());
        if (r.from != eng::NavMeshCache::source::cache) state.SkipWithError("not read from the cache");
    }
}
BENCHMARK(BM_NavCachedIsland05)->Unit(benchmark::kMillisecond);

// The whole island scene: its build step and the first frame, where the resources are
// placed and the beasts made. Argument 1: the navigation mesh cached; 0: built.
void BM_IslandSceneLoad(benchmark::State& state) {
    Quiet();
    BenchTempFolder dir("saltwake-islandbench");
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    GameBoot::Register();
    Platform::persistentDataPath = dir.Path();
    const bool cached = state.range(0) == 1;
    {
        eng::World warm;
        GameStore::LoadIsland(5); // the island the scene is for (its load request dies with this world)
        IslandScenes::Build("Island_05");
    }
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            std::filesystem::remove_all(std::filesystem::path(dir.Path()) / "nav");
            state.ResumeTiming();
        }
        eng::World world;
        IslandScenes::Build("Island_05");
        world.Step(1.0f / 60.0f);
        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(world.objectCount());
        state.ResumeTiming();
    }
    Platform::persistentDataPath.clear();
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_IslandSceneLoad)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// A frame of the biggest island by day at 800x480 on the offscreen context (Mesa llvmpipe
// with LP_NUM_THREADS=2): the ground, the sea, trees, rocks, beasts, the castaway's view
// from the landing towards the mountain, and the island HUD over it (the "UI" scene the
// landing brings beside the island). Argument: the quality grade (2 the top, with its
// multisampling where the renderer uses it).
void BM_Island05Frame(benchmark::State& state) {
    Quiet();
    setenv("LP_NUM_THREADS", "2", 0);
    eng::SdlBackend::Config c;
    c.offscreen = true;
    c.width = 800;
    c.height = 480;
    c.audio = false;
    std::string why;
    static std::unique_ptr<eng::SdlBackend> gl;
    if (!gl) gl = eng::SdlBackend::Create(c, why);
    if (!gl) {
        state.SkipWithError(("no offscreen GL context: " + why).c_str());
        return;
    }
    BenchTempFolder dir("saltwake-islandframe");
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    GameBoot::Register();
    Platform::persistentDataPath = dir.Path();
    Texts::Init();
    {
        eng::World warm;
        StartGame::Init(); // the stores first, or their start would take the island back
        GameStore::LoadIsland(5); // the island the scene is for (its load request dies with this world)
    }
    {
        eng::World world;
        IslandScenes::Build("Island_05");
        IslandScenes::BuildUI();
        QualityLevels::Apply(static_cast<int>(state.range(0)));
        for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
        if (!UIModel::Instance()) {
            state.SkipWithError("no island HUD");
            return;
        }
        // Every thread's processor time (the rasteriser's included): on a shared machine the
        // frame's wall time stretches with the load, this much less.
        const double cpu0 = ProcessCpuMs();
        for (auto _ : state) {
            world.Step(1.0f / 60.0f);
            gl->renderer().Render(world, 800, 480);
            glFinish();
        }
        state.counters["all_threads_ms"] = (ProcessCpuMs() - cpu0) / static_cast<double>(state.iterations());
        const auto& s = gl->renderer().stats();
        state.SetLabel(eng::GlContext::Describe());
        state.counters["draw_calls"] = s.drawCalls;
        state.counters["ui_draw_calls"] = eng::UIGLRenderer::lastDrawCalls();
        state.counters["triangles"] = static_cast<double>(s.triangles);
        state.counters["renderers"] = s.visibleRenderers;
        state.counters["culled"] = s.culledRenderers;
        state.counters["far"] = s.farRenderers;
        state.counters["samples"] = s.samples;
    }
    QualityLevels::Apply(QualityLevels::TOP);
    Platform::persistentDataPath.clear();
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_Island05Frame)->Arg(2)->Arg(1)->Arg(0)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// The island HUD's own work in a frame, without a GL context: the hub's and the HUD's
// frame (keys, the view surface), the vitals and clock redrawn as a tick does, the
// toolkit's layout of every widget and the batches the UI renderer would upload.
void BM_IslandHudFrame(benchmark::State& state) {
    Quiet();
    BenchTempFolder dir("saltwake-islandhud");
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    GameBoot::Register();
    Platform::persistentDataPath = dir.Path();
    Texts::Init();
    {
        eng::World warm;
        StartGame::Init(); // the stores first, or their start would take the island back
        GameStore::LoadIsland(5); // the island the scene is for (its load request dies with this world)
    }
    {
        eng::World world;
        IslandScenes::Build("Island_05");
        IslandScenes::BuildUI();
        for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
        UIModel* ui = UIModel::Instance();
        if (!ui) {
            state.SkipWithError("no island HUD");
            return;
        }
        eng::UIBatcher batcher;
        std::vector<eng::UIDrawItem> items;
        for (auto _ : state) {
            ui->Update();
            ui->OnTick();
            eng::UIRoot::LayoutAll();
            eng::UIRoot::CollectAll(items);
            batcher.Build(items);
            benchmark::DoNotOptimize(batcher.vertices().data());
        }
        state.counters["widgets"] = static_cast<double>(items.size());
        state.counters["draw_calls"] = static_cast<double>(batcher.batches().size());
    }
    Platform::persistentDataPath.clear();
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_IslandHudFrame)->Unit(benchmark::kMicrosecond);

} // namespace
