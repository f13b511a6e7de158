// The real program on OpenGL ES 3.0 (the context an Android build draws on; Mesa's
// software renderer capped at ES 3.0 and GLSL ES 3.00) draws what it draws on desktop GL:
// the starting raft, the night sky, the sample raft and the widget gallery, compared
// region by region. A machine that offers no ES 3.0 context makes --gles exit 2 and say
// why, and the desktop path there is untouched.
#include "engine/render/png_image.h"
#include "support/game_folder.h"
#include "support/picture_regions.h"
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// What the run's "GL ..." log line says it drew on.
std::string DrewOn(const std::string& output) {
    const auto line = output.find("[info] GL ");
    if (line == std::string::npos) return "nothing";
    const std::string version = output.substr(line + 10, output.find('\n', line) - line - 10);
    if (version.rfind("OpenGL ES 3.0 ", 0) == 0) return "OpenGL ES 3.0";
    if (version.find("OpenGL ES") != std::string::npos) return "another OpenGL ES";
    return "desktop GL";
}

struct Scene {
    const char* name;
    std::vector<std::string> args;
};
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

class GlesPictureTest : public ::testing::TestWithParam<Scene> {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "2", 0);
        // Caps what Mesa's ES contexts offer at 3.0; desktop GL contexts are not affected.
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
        unsetenv("SALTWAKE_GLES"); // this test picks the context of each run itself
        ASSERT_FALSE(mDir.empty());
    }

    // One 30-frame offscreen picture of the scene on a fresh save, on ES or desktop GL.
    eng::Image Shoot(bool es) {
        const std::string tag = es ? "es" : "gl";
        const std::string png = mDir.File(tag + ".png");
        std::vector<std::string> args = GetParam().args;
        args.insert(args.end(), {"--screenshot", png, "--frames", "30", "--data-dir", mDir.File("data-" + tag)});
        if (es) args.push_back("--gles");
        ProcessResult r = RunProcess(SALTWAKE_EXE, args);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(DrewOn(r.output), es ? "OpenGL ES 3.0" : "desktop GL") << r.output;
        EXPECT_EQ(r.output.find("GL error"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("failed to build"), std::string::npos) << r.output;
        std::string error;
        auto img = eng::PngImage::Read(png, &error);
        EXPECT_TRUE(img.has_value()) << tag << ": " << error;
        return img.value_or(eng::Image{});
    }

    GameFolder mDir{"saltwake_gles_shot"};
};

TEST_P(GlesPictureTest, EsDrawsWhatDesktopGlDraws) {
    const eng::Image gl = Shoot(false);
    const eng::Image es = Shoot(true);
    ASSERT_EQ(gl.width, 800);
    ASSERT_EQ(gl.height, 480);
    // 16 x 10 cells of 50 x 48 pixels.
    const auto off = DifferingRegions(gl, es, 16, 10);
    EXPECT_TRUE(off.empty()) << off.size() << " of 160 cells differ on ES:\n" << Describe(off);
    // The comparison has something to compare: the picture is no flat field.
    eng::Image flat = gl;
    for (std::size_t i = 0; i < flat.rgba.size(); ++i) flat.rgba[i] = gl.rgba[i % 4];
    EXPECT_GT(DifferingRegions(gl, flat, 16, 10).size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GlesPictureTest,
    ::testing::Values(Scene{"StartingRaft", {}}, Scene{"NightSky", {"--scene", "raft-view", "--exec", "night on"}},
                      Scene{"SampleRaft", {"--scene", "raft-sample"}}, Scene{"UiGallery", {"--scene", "ui-gallery"}}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

// Mesa offers ES contexts up to the version in MESA_GLES_VERSION_OVERRIDE: at 2.0 this is
// a machine without ES 3.0. Asked by the flag or by the environment, the run stops with
// exit 2 before drawing; the desktop path draws as ever.
TEST(GlesContextTest, WithoutEsThreeContextsGlesExitsTwoAndSaysWhy) {
    const GameFolder dir("saltwake_no_gles");
    ASSERT_FALSE(dir.empty());
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    const std::string png = dir.File("shot.png");
    const std::vector<std::string> base = {"--scene", "raft-view", "--screenshot", png, "--frames", "2",
                                           "--data-dir", dir.Data()};
    struct Case {
        const char* how;
        bool flag;
        const char* env; // SALTWAKE_GLES, or none
        int code;
    };
    for (const Case& c : {Case{"--gles", true, nullptr, 2}, Case{"SALTWAKE_GLES=1", false, "1", 2},
                          Case{"both", true, "1", 2}, Case{"desktop", false, nullptr, 0},
                          Case{"SALTWAKE_GLES=0", false, "0", 0}}) {
        SCOPED_TRACE(c.how);
        if (c.env) setenv("SALTWAKE_GLES", c.env, 1);
        else unsetenv("SALTWAKE_GLES");
        std::vector<std::string> args = base;
        if (c.flag) args.push_back("--gles");
        fs::remove(png);
        ProcessResult r = RunProcess(SALTWAKE_EXE, args);
        EXPECT_EQ(r.exitCode, c.code) << r.output;
        if (c.code == 2) {
            EXPECT_NE(r.output.find("no OpenGL ES 3.0 context"), std::string::npos) << r.output;
            EXPECT_NE(r.output.find("--gles"), std::string::npos) << r.output;
            EXPECT_FALSE(fs::exists(png));
        } else {
            EXPECT_EQ(DrewOn(r.output), "desktop GL") << r.output;
            EXPECT_TRUE(fs::exists(png));
        }
    }
    unsetenv("SALTWAKE_GLES");
}

// The environment alone puts the whole program on ES (what the test suite's ES runs use);
// a value other than 0 or 1 is named in the log and changes nothing.
TEST(GlesContextTest, EnvironmentChoosesTheContext) {
    const GameFolder dir("saltwake_env_gles");
    ASSERT_FALSE(dir.empty());
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    struct Case {
        const char* value;
        const char* context;
        bool warned;
    };
    for (const Case& c : {Case{"1", "OpenGL ES 3.0", false}, Case{"yes", "desktop GL", true}}) {
        SCOPED_TRACE(c.value);
        setenv("SALTWAKE_GLES", c.value, 1);
        ProcessResult r = RunProcess(SALTWAKE_EXE, {"--scene", "ui-gallery", "--screenshot", dir.File("shot.png"),
                                                    "--frames", "2", "--data-dir", dir.Data()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(DrewOn(r.output), c.context) << r.output;
        EXPECT_EQ(r.output.find("SALTWAKE_GLES=" + std::string(c.value) + " is neither 0 nor 1") != std::string::npos,
                  c.warned)
            << r.output;
    }
    unsetenv("SALTWAKE_GLES");
}

} // namespace
