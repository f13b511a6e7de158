// The real binary, offscreen: the `quality` setting changes the picture (the top grade's
// fine sea and far view against the lowest grade's), and the run says which grade it
// draws with; on a software rasteriser the top grade draws without multisampling and says
// so, and SALTWAKE_FORCE_MSAA=1 brings the 4x multisampling a hardware driver gets back.
#include "engine/render/png_image.h"
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(QualityGradeTest, TheLowestGradeDrawsADifferentPictureThanTheTop) {
    const std::string dir = MakeTempDir("saltwake-quality");
    ASSERT_FALSE(dir.empty());
    ::setenv("LP_NUM_THREADS", "2", 0);
    std::string output;
    auto shoot = [&](const std::string& grade, const std::string& name) {
        const std::string png = dir + "/" + name + ".png";
        ProcessResult r = RunProcess(SALTWAKE_EXE, {"--scene", "raft-view", "--data-dir", dir + "/data", "--exec",
                                                    "quality " + grade, "--screenshot", png, "--frames", "10"});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("render quality grade " + grade), std::string::npos) << r.output;
        output = r.output;
        return eng::PngImage::Read(png);
    };
    auto differing = [](const eng::Image& a, const eng::Image& b, int tolerance) {
        long n = 0;
        for (std::size_t i = 0; i < a.rgba.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
                    ++n;
                    break;
                }
        return n;
    };
    const auto low = shoot("0", "low");
    const auto top = shoot("2", "top");
    const bool software = output.find("rasterises in software") != std::string::npos;
    ASSERT_TRUE(low && top);
    ASSERT_EQ(low->rgba.size(), top->rgba.size());
    EXPECT_GT(differing(*low, *top, 3), static_cast<long>(low->width) * low->height / 50);

    if (output.find("llvmpipe") != std::string::npos) {
        EXPECT_TRUE(software) << "Mesa's llvmpipe is a software rasteriser: " << output;
    }
    if (software) {
        // The top grade as a hardware driver draws it: multisampled, so the slanted edges
        // of planks and ropes blend into what lies behind them.
        ::setenv("SALTWAKE_FORCE_MSAA", "1", 1);
        const auto forced = shoot("2", "forced");
        ::unsetenv("SALTWAKE_FORCE_MSAA");
        ASSERT_TRUE(forced);
        EXPECT_EQ(output.find("rasterises in software"), std::string::npos) << output;
        ASSERT_EQ(forced->rgba.size(), top->rgba.size());
        EXPECT_GT(differing(*forced, *top, 24), 200L) << "no softened edges";
    }
    fs::remove_all(dir);
}

} // namespace
