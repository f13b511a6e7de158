// Frame cost of the raft scene on the offscreen GL context (Mesa llvmpipe, run with
// LP_NUM_THREADS=2) at each quality grade: the starting raft; a 28 x 28 raft at night
// with fog, 300 structures of six furniture kinds and 100 drifting debris; and a 40 x 40
// raft with as much furniture per tile (612 pieces). The benchmark's time is the frame
// (submission and the software rasteriser's work, glFinish); counters: draw calls and
// triangles per frame, the samples per pixel, the CPU time of render submission and of
// the calling thread per frame (the driver's vertex work runs there), and the process's
// peak memory while the case ran.
// Desktop GL 3.3 core, or OpenGL ES 3.0 with SALTWAKE_GLES=1 (the label names the context).
#include "engine/core/world.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_image.h"
#include "engine/render/render_settings.h"
#include "engine/platform/sdl_backend.h"
#include "game/content/floor_chunks.h"
#include "game/content/quality_levels.h"
#include "game/content/raft_scene_content.h"
#include "game/content/structure_models.h"
#include "game/core/ids/sid.h"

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

// A square raft of `n` x `n` tiles from cell 4 on, with `pieces` of furniture.
void BuildLargeRaft(eng::World& w, int n, int pieces) {
    eng::GameObject* raft = w.CreateObject("Raft");
    raft->AddComponent<FloorChunks>(); // as the game's structure root has
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) RaftSceneContent::BuildFloorTile(w, 4 + 2 * i, 4 + 2 * j, raft);
    // Furniture: six kinds of the game's structure models in turn, on the deck, dressed
    // as the structure templates dress them.
    const int kinds[] = {Sid::WALL, Sid::CHEST, Sid::BED, Sid::TABLE, Sid::FURNACE, Sid::POT};
    // Each on its own tile, spread over the deck, none on the four tiles by the camera.
    for (int k = 0, t = 0; k < pieces; ++t) {
        const int tile = (t * 37) % (n * n), i = tile % n, j = tile / n;
        if (i < 2 && j < 2) continue;
        eng::GameObject* s = w.CreateObject("Stct", raft);
        s->transform().SetPosition({-27.0f + 2.0f * static_cast<float>(i), 0.0f, -27.0f + 2.0f * static_cast<float>(j)});
        s->transform().SetLocalEulerAngles({0.0f, static_cast<float>(90 * (k % 4)), 0.0f});
        StructureModels::Dress(*s->AddComponent<eng::MeshRenderer>(), kinds[k++ % 6]);
    }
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
            glFinish(); // the frame is only done when the software rasteriser is
            thread += ThreadCpuMs() - c0;
            submit += gl->renderer().stats().submitMs;
            ++frames;
        }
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

} // namespace
