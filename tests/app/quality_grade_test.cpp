// The real binary, offscreen: the `quality` setting changes the picture (the top grade's
// multisampled edges and fine sea against the lowest grade's), and the run says which
// grade it draws with.
#include "engine/render/png_image.h"
#include "support/game_folder.h"
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(QualityGradeTest, TheLowestGradeDrawsADifferentPictureThanTheTop) {
    const GameFolder dir("saltwake-quality");
    ASSERT_FALSE(dir.empty());
    ::setenv("LP_NUM_THREADS", "2", 0);
    auto shoot = [&](const std::string& grade) {
        const std::string png = dir.File(std::string("q") + grade + ".png");
        ProcessResult r = RunProcess(SALTWAKE_EXE, {"--scene", "raft-view", "--data-dir", dir.Data(), "--exec",
                                                    "quality " + grade, "--screenshot", png, "--frames", "10"});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("render quality grade " + grade), std::string::npos) << r.output;
        return eng::PngImage::Read(png);
    };
    const auto low = shoot("0"), top = shoot("2");
    ASSERT_TRUE(low && top);
    ASSERT_EQ(low->rgba.size(), top->rgba.size());
    long differing = 0;
    for (std::size_t i = 0; i < low->rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(low->rgba[i + c]) - int(top->rgba[i + c])) > 3) {
                ++differing;
                break;
            }
    EXPECT_GT(differing, static_cast<long>(low->width) * low->height / 50);
}

} // namespace
