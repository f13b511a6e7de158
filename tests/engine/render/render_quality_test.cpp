// What the render quality buys and saves, in offscreen pictures: multisampled edges (and
// the fallback when the driver offers fewer samples or none, or rasterises in software),
// the view distance, the fog closing in and the distance models taking over nearer.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_settings.h"
#include "support/log_capture.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Multisampling asked for even on a software rasteriser, while in scope.
struct ForcedMultisampling {
    ForcedMultisampling() { ::setenv("SALTWAKE_FORCE_MSAA", "1", 1); }
    ~ForcedMultisampling() { ::unsetenv("SALTWAKE_FORCE_MSAA"); }
    ForcedMultisampling(const ForcedMultisampling&) = delete;
    ForcedMultisampling& operator=(const ForcedMultisampling&) = delete;
};

class RenderQualityTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
        eng::RenderSettings::Reset();
        eng::RenderQuality::Get() = {};
        cam = world.CreateObject("cam")->AddComponent<eng::Camera>();
        cam->backgroundColor = {0, 0, 0, 1};
        auto mat = std::make_shared<eng::Material>();
        mat->shader = eng::Material::shading::unlit;
        box = world.CreateObject("box")->AddComponent<eng::MeshRenderer>(eng::MeshKit::Box({1, 1, 1}), mat);
        // Turned about the view axis, so its outline runs slanted across the pixels.
        box->transform().SetPosition({0, 0, 4});
        box->transform().SetLocalEulerAngles({0, 0, 27});
    }
    void TearDown() override {
        eng::RenderQuality::Get() = {};
        if (gl) gl->renderer().LimitCaps(std::nullopt);
    }

    void Frame() {
        gl->renderer().Render(world, gl->width(), gl->height());
        pixels = gl->renderer().ReadPixels(gl->width(), gl->height());
    }
    // Pixels by the red channel: the white box, the black background, and between.
    struct Count {
        int white = 0, black = 0, between = 0;
    };
    Count Tally() const {
        Count c;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            if (pixels[i] >= 250) ++c.white;
            else if (pixels[i] <= 5) ++c.black;
            else ++c.between;
        }
        return c;
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::Camera* cam = nullptr;
    eng::MeshRenderer* box = nullptr;
    std::vector<unsigned char> pixels;
};

TEST_F(RenderQualityTest, MultisamplingSoftensEdgesAndFallsBackToWhatTheDriverOffers) {
    Frame();
    const Count plain = Tally();
    EXPECT_EQ(plain.between, 0) << "without multisampling an edge pixel is box or background";
    EXPECT_EQ(gl->renderer().stats().samples, 0);
    if (gl->renderer().caps().maxSamples < 4) GTEST_SKIP() << "this driver offers no 4x multisampling";

    // As a hardware driver would draw it (the test machine's may rasterise in software).
    ForcedMultisampling forced;
    eng::RenderQuality::Get().antiAliasing = 4;
    Frame();
    const Count smooth = Tally();
    EXPECT_EQ(gl->renderer().stats().samples, 4);
    EXPECT_GT(smooth.between, 40) << "edge pixels partly covered";
    EXPECT_NEAR(smooth.white, plain.white, plain.white / 10) << "the same box";

    // A driver that offers only two samples per pixel: two, said once.
    {
        LogCapture log;
        gl->renderer().LimitCaps(eng::Renderer::Caps{2});
        Frame();
        Frame();
        EXPECT_EQ(gl->renderer().stats().samples, 2);
        EXPECT_GT(Tally().between, 20);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("offers 2 samples per pixel, not 4")) << (log.lines().empty() ? "" : log.lines()[0]);
    }
    // None at all: drawn straight, said once, never a black frame.
    {
        LogCapture log;
        gl->renderer().LimitCaps(eng::Renderer::Caps{0});
        Frame();
        Frame();
        EXPECT_EQ(gl->renderer().stats().samples, 0);
        const Count fallback = Tally();
        EXPECT_EQ(fallback.white, plain.white);
        EXPECT_EQ(fallback.between, 0);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("drawing without multisampling"));
    }
}

TEST_F(RenderQualityTest, ASoftwareRasteriserDrawsWithoutMultisamplingUnlessForced) {
    if (gl->renderer().caps().maxSamples < 4) GTEST_SKIP() << "this driver offers no 4x multisampling";
    Frame();
    const Count plain = Tally();
    // Pretended here (and on Mesa's llvmpipe the real state of things).
    gl->renderer().LimitCaps(eng::Renderer::Caps{16, true, true});
    eng::RenderQuality::Get().antiAliasing = 4;
    {
        LogCapture log;
        Frame();
        Frame();
        EXPECT_EQ(gl->renderer().stats().samples, 0);
        const Count straight = Tally();
        EXPECT_EQ(straight.between, 0);
        EXPECT_EQ(straight.white, plain.white) << "the same picture as without multisampling";
        EXPECT_EQ(log.Count("rasterises in software"), 1) << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_TRUE(log.Contains("drawing without multisampling"));
    }
    {
        ForcedMultisampling forced;
        LogCapture log;
        Frame();
        EXPECT_EQ(gl->renderer().stats().samples, 4);
        EXPECT_GT(Tally().between, 40);
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    }
    // The override is read each frame: without it the frame is drawn straight again.
    Frame();
    EXPECT_EQ(gl->renderer().stats().samples, 0);
}

TEST(GlContextTest, SoftwareRenderersAreToldByName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Apple Software Renderer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"Mali-G78", false},
        {"Adreno (TM) 650", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::GlContext::IsSoftwareRenderer(c.name), c.software) << c.name;
}

TEST_F(RenderQualityTest, ViewDistanceFogAndDistanceModelsFollowTheQuality) {
    // The view distance caps the camera's far plane.
    box->transform().SetPosition({0, 0, 300});
    box->transform().SetLocalScale({60.0f, 60.0f, 1.0f});
    Frame();
    EXPECT_GT(Tally().white, 100);
    eng::RenderQuality::Get().viewDistance = 200.0f;
    Frame();
    EXPECT_EQ(Tally().white, 0) << "past the view distance";
    eng::RenderQuality::Get().viewDistance = 2000.0f;

    // Thicker fog: the box is closer to the fog's colour.
    eng::RenderSettings& rs = eng::RenderSettings::Get();
    rs.fog = true;
    rs.fogColor = glm::vec3(0.0f);
    rs.fogDensity = 0.002f;
    auto centreRed = [&] {
        Frame();
        const std::size_t i = (static_cast<std::size_t>(gl->height() / 2) * gl->width() + gl->width() / 2) * 4;
        return static_cast<int>(pixels[i]);
    };
    const int thin = centreRed();
    eng::RenderQuality::Get().fogScale = 2.0f;
    const int thick = centreRed();
    EXPECT_NEAR(thin, 255.0 * std::exp(-0.002 * 300), 3);
    EXPECT_NEAR(thick, 255.0 * std::exp(-0.004 * 300), 3);
    rs.fog = false;

    // Distance models nearer: a larger scale switches at a bigger share of the view.
    box->transform().SetLocalScale(glm::vec3(1.0f));
    box->transform().SetLocalEulerAngles({0, 0, 0});
    box->lodMesh = eng::MeshKit::Box({1, 1, 1});
    box->lodScreenSize = 0.1f;
    const float share = std::sqrt(3.0f) / (2.0f * std::tan(glm::radians(cam->fieldOfView * 0.5f)));
    box->transform().SetPosition({0, 0, share / 0.1f * 0.9f});
    Frame();
    EXPECT_EQ(gl->renderer().stats().farRenderers, 0);
    eng::RenderQuality::Get().lodScale = 1.2f;
    Frame();
    EXPECT_EQ(gl->renderer().stats().farRenderers, 1);
}

} // namespace
