// Screenshots from the castaway's eye along a scripted walk: planks underfoot on the
// raft, only sea below the horizon once the castaway has walked off the edge.
#include "engine/render/png_image.h"
#include "support/game_folder.h"
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Share of wood-coloured pixels (red over blue, as the planks are by day) in the bottom quarter.
double WoodBelow(const eng::Image& img) {
    int wood = 0, all = 0;
    for (int y = img.height * 3 / 4; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x, ++all) {
            const std::uint8_t* p = img.Pixel(x, y);
            if (p[0] > p[2] + 15 && p[0] > p[1]) ++wood;
        }
    return all ? static_cast<double>(wood) / all : 0.0;
}

TEST(EyeViewTest, WalkingOffTheRaftLeavesOnlySeaBelow) {
    const GameFolder dir("saltwake-eye");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("walk.txt");
    std::ofstream(script) << "console guide-done\n"
                             "console continue\n"
                             "wait 1\n" << dir.ShotLine("aboard") <<
                             "key w down\n"
                             "wait 3\n"
                             "key w up\n"
                             "wait 1\n" << dir.ShotLine("at-sea") <<
                             "quit\n";
    ::setenv("LP_NUM_THREADS", "2", 0);
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--data-dir", dir.Data(), "--script", script, "--screenshot",
                                                dir.File("last.png")});
    if (r.exitCode != 0 && r.output.find("GL") != std::string::npos && r.output.find("context") != std::string::npos)
        GTEST_SKIP() << "no GL context here: " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto aboard = eng::PngImage::Read(dir.File("aboard.png"));
    auto atSea = eng::PngImage::Read(dir.File("at-sea.png"));
    ASSERT_TRUE(aboard && atSea);
    EXPECT_GT(WoodBelow(*aboard), 0.2);  // the planks fill the bottom of the view
    EXPECT_LT(WoodBelow(*atSea), 0.02);  // the raft is behind: sea below the horizon
}

} // namespace
