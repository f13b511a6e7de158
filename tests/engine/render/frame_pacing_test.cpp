// Frames in flight: EndFrame waits on the frame two back with a fence, quietly; a driver
// without fences finishes each frame instead, said once, and the pictures stay right.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "support/log_capture.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacingTest, FencesWaitQuietlyAndTheirAbsenceIsSaidOnce) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
    eng::RenderSettings::Reset();
    eng::World world;
    world.CreateObject("cam")->AddComponent<eng::Camera>()->backgroundColor = {0, 0, 0, 1};
    // Unlit pure green does not depend on any light, so the centre pixel can be compared with
    // exactly 255.
    auto mat = std::make_shared<eng::Material>();
    mat->shader = eng::Material::shading::unlit;
    mat->color = {0, 1, 0, 1};
    eng::GameObject* box = world.CreateObject("box");
    box->transform().SetPosition({0, 0, 3});
    box->AddComponent<eng::MeshRenderer>(eng::MeshKit::Box({1, 1, 1}), mat);
    auto centreGreen = [&] {
        const auto px = gl->renderer().ReadPixels(gl->width(), gl->height());
        // Four bytes per pixel, rows one after another: at 64 by 48 the centre starts at (24 * 64
        // + 32) * 4 = 6272, and green is the byte after it.
        const std::size_t i = (static_cast<std::size_t>(gl->height() / 2) * gl->width() + gl->width() / 2) * 4;
        return static_cast<int>(px[i + 1]);
    };
    ASSERT_TRUE(gl->renderer().caps().fences) << "GL 3.3 has sync objects";
    for (bool fences : {true, false}) {
        SCOPED_TRACE(fences ? "with fences" : "without");
        LogCapture log;
        // Only the fence capability changes between the passes; the sample count is handed back as
        // it was.
        gl->renderer().LimitCaps(eng::Renderer::Caps{gl->renderer().caps().maxSamples, fences});
        for (int i = 0; i < 5; ++i) {
            gl->renderer().Render(world, gl->width(), gl->height());
            EXPECT_EQ(centreGreen(), 255) << "frame " << i;
            gl->renderer().EndFrame();
        }
        // Five frames without fences must log one line, not five, and five frames with fences
        // none.
        EXPECT_EQ(log.lines().size(), fences ? 0u : 1u);
        if (!fences) {
            EXPECT_TRUE(log.Contains("offers no fences"));
        }
    }
    // The test does not own the backend it got from OffscreenGl, so the limit is lifted before it
    // ends and cannot affect a later user of the same renderer.
    gl->renderer().LimitCaps(std::nullopt);
}

} // namespace
