// Screenshots off the frame path: the frame that takes a picture only reads its pixels;
// the PNG is written on a worker and the requester hears at a later frame, with a file
// that holds that frame; a picture that cannot be written is reported as such.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/png_image.h"
#include "engine/render/render_settings.h"
#include "support/log_capture.h"
#include "support/run_process.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

TEST(ScreenshotRequestTest, WrittenOffTheFramePathAndHeardAtALaterFrame) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
    const std::string dir = MakeTempDir("saltwake-shot-request");
    ASSERT_FALSE(dir.empty());
    eng::RenderSettings::Reset();
    eng::World world;
    auto* cam = world.CreateObject("cam")->AddComponent<eng::Camera>();
    cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1};

    struct Case {
        std::string path;
        bool written;
    };
    for (const Case& c : {Case{dir + "/frame.png", true}, Case{dir + "/no-such-folder/frame.png", false}}) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        std::optional<bool> heard;
        gl->RequestScreenshot(c.path, [&heard](bool ok) { heard = ok; });
        gl->Render(world);
        EXPECT_FALSE(heard) << "the frame that takes the picture does not wait for the file";
        cam->backgroundColor = {1, 1, 1, 1}; // later frames look different
        for (int i = 0; i < 600 && !heard; ++i) gl->Render(world);
        ASSERT_TRUE(heard) << "never heard back";
        EXPECT_EQ(*heard, c.written);
        if (c.written) {
            auto img = eng::PngImage::Read(c.path);
            ASSERT_TRUE(img);
            ASSERT_EQ(img->width, gl->width());
            const std::uint8_t* p = img->Pixel(img->width / 2, img->height / 2);
            EXPECT_NEAR(p[0], 51, 1) << "the frame that was asked for";
            EXPECT_NEAR(p[2], 153, 1);
            EXPECT_TRUE(log.Contains("screenshot written to " + c.path));
        } else {
            EXPECT_TRUE(log.Contains("cannot write the screenshot " + c.path));
        }
        cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    }
    std::filesystem::remove_all(dir);
}

} // namespace
