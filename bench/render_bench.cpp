// Frame cost of the raft scene on the offscreen GL context (Mesa llvmpipe, run with
// LP_NUM_THREADS=2): the starting raft, and a very large raft at night with fog, 300
// structures of six furniture kinds and 100 drifting debris. Counters: draw calls and
// triangles per frame, and the CPU time of render submission. Desktop GL 3.3 core, or
// OpenGL ES 3.0 with SALTWAKE_GLES=1 (the label names the context).
#include "engine/core/world.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_image.h"
#include "engine/render/render_settings.h"
#include "engine/platform/sdl_backend.h"
#include "game/content/raft_scene_content.h"
#include "game/content/structure_models.h"
#include "game/core/ids/sid.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>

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

void BuildLargeRaft(eng::World& w) {
    eng::GameObject* raft = w.CreateObject("Raft");
    for (int i = 0; i < 28; ++i)
        for (int j = 0; j < 28; ++j) RaftSceneContent::BuildFloorTile(w, 4 + 2 * i, 4 + 2 * j, raft);
    // Furniture: six kinds of the game's structure models, 50 of each, on the deck,
    // dressed as the structure templates dress them.
    const int kinds[] = {Sid::WALL, Sid::CHEST, Sid::BED, Sid::TABLE, Sid::FURNACE, Sid::POT};
    // Each on its own tile, spread over the deck, none on the four tiles by the camera.
    for (int k = 0, t = 0; k < 300; ++t) {
        const int tile = (t * 37) % (28 * 28), i = tile % 28, j = tile / 28;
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

void Frame(benchmark::State& state, bool large, const char* shotName) {
    std::string why;
    eng::SdlBackend* gl = Gl(why);
    if (!gl) {
        state.SkipWithError(("no offscreen GL context: " + why).c_str());
        return;
    }
    eng::World world;
    BuildBase(world, large);
    if (large) BuildLargeRaft(world);
    else RaftSceneContent::BuildStartRaft(world);
    world.Step(1.0f / 60.0f);
    double submit = 0, prepare = 0;
    long frames = 0;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        gl->renderer().Render(world, 800, 480);
        glFinish(); // the frame is only done when the software rasteriser is
        submit += gl->renderer().stats().submitMs;
        prepare += gl->renderer().stats().prepareMs;
        ++frames;
    }
    // RENDER_BENCH_SHOTS=<folder>: keep the last frame of each case as a PNG to look at.
    if (const char* dir = std::getenv("RENDER_BENCH_SHOTS")) {
        eng::Image img{800, 480, gl->renderer().ReadPixels(800, 480)};
        eng::PngImage::Write(std::string(dir) + "/" + shotName + ".png", img);
    }
    const auto& s = gl->renderer().stats();
    state.SetLabel(eng::GlContext::Describe());
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["submit_ms"] = frames ? submit / static_cast<double>(frames) : 0.0;
    state.counters["prepare_ms"] = frames ? prepare / static_cast<double>(frames) : 0.0;
}

void BM_StartingRaftFrame(benchmark::State& state) { Frame(state, false, "starting_raft"); }
void BM_LargeRaftNightFrame(benchmark::State& state) { Frame(state, true, "large_raft_night"); }

BENCHMARK(BM_StartingRaftFrame)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargeRaftNightFrame)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
