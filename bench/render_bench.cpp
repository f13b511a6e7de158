// Frame cost of the raft scene on the offscreen GL context (Mesa llvmpipe, run with
// LP_NUM_THREADS=2) at each quality grade: the starting raft; a 28 x 28 raft at night
// with fog, 300 structures of six furniture kinds and 100 drifting debris; and a 40 x 40
// raft with as much furniture per tile (612 pieces); and the whole game at a busy moment
// (BM_BusyRaftFrame: the real raft scene in play with its HUD, a 20 x 20 furnished raft,
// 100 debris, the shark, the hook's line out, night fog). The benchmark's time is the frame
// as the game paces it: submission, then the renderer's EndFrame, which waits until the
// frame two back is finished, so the driver's vertex work on this thread overlaps the
// rasteriser threads' work on the frames before, as in play (RENDER_BENCH_FINISH=1:
// glFinish after each frame instead, every frame drawn alone); counters: draw calls and
// triangles per frame, the samples per pixel, the CPU time of render submission and of
// the calling thread per frame (the driver's vertex work runs there), and the process's
// peak memory while the case ran.
// Desktop GL 3.3 core, or OpenGL ES 3.0 with SALTWAKE_GLES=1 (the label names the context).
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/ui/ui_root.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_image.h"
#include "engine/render/render_settings.h"
#include "engine/platform/sdl_backend.h"
#include "game/content/creature_content.h"
#include "game/content/debris_content.h"
#include "game/content/floor_chunks.h"
#include "game/content/quality_levels.h"
#include "game/content/raft_scene_content.h"
#include "game/content/structure_models.h"
#include "game/core/flow/game_flow.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/sid.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/game_boot.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/grid_store.h"
#include "game/ui/inventory/inventory_screens.h"
#include "game/ui/screens/screens.h"
#include "game/ui/text/texts.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace {

eng::SdlBackend* Gl(std::string& why) {
    static std::string error;
    static std::unique_ptr<eng::SdlBackend> b = [] {
        setenv("LP_NUM_THREADS", "2", 0);
        eng::SdlBackend::Config c;
        c.offscreen = true;
        c.width = 800;
        c.height = 480;
        c.audio = false;
        return eng::SdlBackend::Create(c, error);
    }();
    why = error;
    return b.get();
}

void BuildBase(eng::World& w, bool night) {
    eng::RenderSettings::Reset();
    RaftSceneContent::BuildSun(w);
    RaftSceneContent::BuildSky(w);
    RaftSceneContent::BuildSea(w);
    RaftSceneContent::BuildArms(w, RaftSceneContent::BuildCamera(w));
    RaftSceneContent::ApplyDayNight(w, night);
}

// Furniture: six kinds of the game's structure models in turn, on the deck of a raft of
// `n` x `n` tiles whose first piece stands at (`x0`, 0, `x0`), dressed as the structure
// templates dress them; each on its own tile, spread over the deck, none on the tiles
// `keepFree` says.
template <typename KeepFree>
void Furnish(eng::World& w, eng::GameObject* raft, int n, float x0, int pieces, KeepFree keepFree) {
    const int kinds[] = {Sid::WALL, Sid::CHEST, Sid::BED, Sid::TABLE, Sid::FURNACE, Sid::POT};
    for (int k = 0, t = 0; k < pieces; ++t) {
        const int tile = (t * 37) % (n * n), i = tile % n, j = tile / n;
        if (keepFree(i, j)) continue;
        eng::GameObject* s = w.CreateObject("Stct", raft);
        s->transform().SetPosition({x0 + 2.0f * static_cast<float>(i), 0.0f, x0 + 2.0f * static_cast<float>(j)});
        s->transform().SetLocalEulerAngles({0.0f, static_cast<float>(90 * (k % 4)), 0.0f});
        StructureModels::Dress(*s->AddComponent<eng::MeshRenderer>(), kinds[k++ % 6]);
    }
}

// A square raft of `n` x `n` tiles from cell 4 on, with `pieces` of furniture.
void BuildLargeRaft(eng::World& w, int n, int pieces) {
    eng::GameObject* raft = w.CreateObject("Raft");
    raft->AddComponent<FloorChunks>(); // as the game's structure root has
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) RaftSceneContent::BuildFloorTile(w, 4 + 2 * i, 4 + 2 * j, raft);
    // None on the four tiles by the camera.
    Furnish(w, raft, n, -27.0f, pieces, [](int i, int j) { return i < 2 && j < 2; });
    auto mat = RaftSceneContent::WoodMaterial();
    std::vector<eng::MeshPtr> debris = {eng::MeshKit::BevelledPlank({0.9f, 0.1f, 0.3f}, 0.02f, {0.6f, 0.45f, 0.3f, 1}),
                                        eng::MeshKit::Box({0.4f, 0.3f, 0.4f}, {0.3f, 0.7f, 0.3f, 1}),
                                        eng::MeshKit::Sphere(0.25f, 5, 8, {0.9f, 0.9f, 0.8f, 1})};
    for (int k = 0; k < 100; ++k) {
        eng::GameObject* d = w.CreateObject("Debris");
        float a = static_cast<float>(k) * 0.7f, r = 35.0f + static_cast<float>(k % 20);
        d->transform().SetPosition({std::cos(a) * r, -0.15f, std::sin(a) * r});
        d->AddComponent<eng::MeshRenderer>(debris[static_cast<std::size_t>(k) % debris.size()], mat);
    }
    // Stand at the raft's edge looking across it.
    eng::GameObject* cam = w.Find("Main Camera");
    cam->transform().SetPosition({-27.0f, 1.6f, -27.0f});
    cam->transform().SetLocalEulerAngles({10.0f, 45.0f, 0.0f});
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The process's peak resident memory since the last reset, in MB (Linux).
double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0.0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The end of one frame: as the game ends it, or (RENDER_BENCH_FINISH=1) finished alone.
void EndFrame(eng::SdlBackend& gl) {
    static const bool finish = [] {
        const char* v = std::getenv("RENDER_BENCH_FINISH");
        return v && std::string(v) == "1";
    }();
    if (finish) glFinish();
    else gl.renderer().EndFrame();
}

enum scene { starting, large, huge };
const char* const kSceneNames[] = {"starting_raft", "large_raft_night", "huge_raft_night"};

// state.range(0): the scene, state.range(1): the quality grade.
void BM_RaftFrame(benchmark::State& state) {
    std::string why;
    eng::SdlBackend* gl = Gl(why);
    if (!gl) {
        state.SkipWithError(("no offscreen GL context: " + why).c_str());
        return;
    }
    const auto which = static_cast<scene>(state.range(0));
    const int grade = static_cast<int>(state.range(1));
    QualityLevels::Apply(grade);
    ResetPeak();
    {
        eng::World world;
        BuildBase(world, which != starting);
        if (which == large) BuildLargeRaft(world, 28, 300);
        else if (which == huge) BuildLargeRaft(world, 40, 612); // as much furniture per tile
        else RaftSceneContent::BuildStartRaft(world);
        world.Step(1.0f / 60.0f);
        gl->renderer().Render(world, 800, 480); // uploads and program set-up outside the timing
        glFinish();
        double submit = 0, thread = 0;
        long frames = 0;
        for (auto _ : state) {
            const double c0 = ThreadCpuMs();
            world.Step(1.0f / 60.0f);
            gl->renderer().Render(world, 800, 480);
            EndFrame(*gl);
            thread += ThreadCpuMs() - c0;
            submit += gl->renderer().stats().submitMs;
            ++frames;
        }
        glFinish(); // nothing of this case left for the next
        // RENDER_BENCH_SHOTS=<folder>: keep the last frame of each case as a PNG to look at.
        if (const char* dir = std::getenv("RENDER_BENCH_SHOTS")) {
            eng::Image img{800, 480, gl->renderer().ReadPixels(800, 480)};
            eng::PngImage::Write(std::string(dir) + "/" + kSceneNames[which] + "_q" + std::to_string(grade) + ".png",
                                 img);
        }
        const auto& s = gl->renderer().stats();
        const double n = frames ? static_cast<double>(frames) : 1.0;
        state.counters["draw_calls"] = s.drawCalls;
        state.counters["triangles"] = static_cast<double>(s.triangles);
        state.counters["samples"] = s.samples;
        state.counters["submit_ms"] = submit / n;
        state.counters["thread_ms"] = thread / n;
        if (std::getenv("RENDER_BENCH_DETAIL")) {
            state.counters["visible"] = s.visibleRenderers;
            state.counters["far"] = s.farRenderers;
            state.counters["far_groups"] = s.farGroups;
            state.counters["culled"] = s.culledRenderers;
        }
    }
    state.counters["peak_mb"] = PeakMb();
    state.SetLabel(std::string(kSceneNames[which]) + " grade " + std::to_string(grade) + " on " +
                   eng::GlContext::Describe());
    QualityLevels::Apply(QualityLevels::TOP);
}

BENCHMARK(BM_RaftFrame)
    ->ArgsProduct({{starting, large, huge}, {2, 1, 0}})
    ->ArgNames({"scene", "grade"})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The real raft scene in play (a finished first-play guide, the HUD and its hub), at
// night with fog, on a 20 x 20 raft with 150 pieces of furniture, 100 drifting debris of
// the game's own kinds, the shark circling and the hook thrown out on its line.
struct BusyRaft {
    eng::MemoryPrefStore store;
    eng::World world;
    bool ok = false;

    BusyRaft() {
        eng::Log::SetQuiet(true);
        eng::UIRoot::SetScreenPixels(800, 480);
        eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
        eng::Prefs::Install(&store);
        eng::Prefs::SetInt("isFirst", 0);
        eng::Prefs::SetInt("isNovice", 0);
        TableStores::InitAll();
        Texts::Init();
        GameBoot::Register(); // every template and hook the game has
        GameStore::ResetForTests();
        GameStore::Init();
        NoviceGuide::Init();
        NewInvStore::Reload();
        GridStore::Reload();
        SaveAndLoad::SetMaxNo(0);
        Screens::Install();
        InventoryScreens::Install();
        world.scenes().LoadNow("Start");
        Step();
        GameFlow::Continue();
        Step();
        GameManager* gm = GameManager::Instance();
        eng::GameObject* assets = world.Find("AssetsTrans");
        if (!gm || !assets) return;
        // The deck around the starting boat (cells 30-35), which stays as it is.
        constexpr int n = 20, first = 12;
        auto boat = [](int i, int j) { return i >= 9 && i <= 11 && j >= 9 && j <= 11; };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (!boat(i, j)) RaftSceneContent::BuildFloorTile(world, first + 2 * i, first + 2 * j, assets);
        Furnish(world, assets, n, RaftSceneContent::CellCentre(first, first).x + 1.0f, 150, boat);
        // Debris drifting all around, of every kind the spawner sends.
        const auto& kinds = DebrisContent::Templates();
        for (int k = 0; k < 100; ++k) {
            eng::GameObject* d = eng::Templates::Build(world, kinds[static_cast<std::size_t>(k) % kinds.size()].first);
            if (!d) return;
            const float a = static_cast<float>(k) * 0.7f, r = 26.0f + static_cast<float>(k % 20);
            d->transform().SetPosition({std::cos(a) * r, -0.15f, std::sin(a) * r});
        }
        RaftSceneContent::ApplyDayNight(world, true, true);
        gm->CreateCreatures();
        gm->SharkAttack();
        gm->Throw(1.0f);
        for (int i = 0; i < 30; ++i) Step(); // the hook out, the shark on its way
        ok = true;
    }
    ~BusyRaft() {
        world.Clear();
        eng::Time::SetTimeScale(1.0f);
        eng::Prefs::Install(nullptr);
    }
    void Step() {
        world.Step(1.0f / 60.0f);
        eng::Physics::Step();
    }
};

void BM_BusyRaftFrame(benchmark::State& state) {
    std::string why;
    eng::SdlBackend* gl = Gl(why);
    if (!gl) {
        state.SkipWithError(("no offscreen GL context: " + why).c_str());
        return;
    }
    const int grade = static_cast<int>(state.range(0));
    QualityLevels::Apply(grade);
    ResetPeak();
    {
        BusyRaft scene;
        if (!scene.ok) {
            state.SkipWithError("the raft scene did not come up in play");
            return;
        }
        QualityLevels::Apply(grade); // on the scene's own sea too
        gl->renderer().Render(scene.world, 800, 480);
        glFinish();
        double submit = 0, thread = 0;
        long frames = 0;
        for (auto _ : state) {
            const double c0 = ThreadCpuMs();
            scene.Step();
            eng::UIRoot::LayoutAll();
            gl->renderer().Render(scene.world, 800, 480);
            EndFrame(*gl);
            thread += ThreadCpuMs() - c0;
            submit += gl->renderer().stats().submitMs;
            ++frames;
        }
        glFinish();
        if (const char* dir = std::getenv("RENDER_BENCH_SHOTS")) {
            eng::Image img{800, 480, gl->renderer().ReadPixels(800, 480)};
            eng::PngImage::Write(std::string(dir) + "/busy_raft_q" + std::to_string(grade) + ".png", img);
        }
        const auto& s = gl->renderer().stats();
        const double n = frames ? static_cast<double>(frames) : 1.0;
        state.counters["draw_calls"] = s.drawCalls + eng::UIGLRenderer::lastDrawCalls();
        state.counters["ui_draw_calls"] = eng::UIGLRenderer::lastDrawCalls();
        state.counters["triangles"] = static_cast<double>(s.triangles);
        state.counters["samples"] = s.samples;
        state.counters["submit_ms"] = submit / n;
        state.counters["thread_ms"] = thread / n;
    }
    state.counters["peak_mb"] = PeakMb();
    state.SetLabel("busy_raft grade " + std::to_string(grade) + " on " + eng::GlContext::Describe());
    QualityLevels::Apply(QualityLevels::TOP);
}

BENCHMARK(BM_BusyRaftFrame)
    ->Arg(2)
    ->Arg(0)
    ->ArgName("grade")
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
