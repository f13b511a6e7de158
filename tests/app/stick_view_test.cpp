// The real binary, offscreen: the castaway's stick pushed right walks it toward +x, and
// the first-person picture shows the deck sliding to the left.
#include "engine/render/png_image.h"
#include "support/game_folder.h"
#include "support/run_process.h"

#include <glm/glm.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace {

// Gives no value both when the dump can't be parsed and when it lists no object named Player; the
// test's ASSERT_TRUE stops on either.
std::optional<glm::vec3> PlayerPosition(const std::string& dumpPath) {
    std::ifstream in(dumpPath);
    // With exceptions turned off, a file that is absent or cut short gives a discarded value for
    // the next line to catch instead of a throw.
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded()) return std::nullopt;
    for (const auto& o : dump["objects"])
        if (o["name"] == "Player") {
            const auto& p = o["position"];
            return glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        }
    return std::nullopt;
}

// Mean column of the wood-coloured pixels in the bottom third of the picture.
double WoodColumn(const eng::Image& img) {
    double sum = 0;
    long n = 0;
    // A picture 720 rows high is read from row 480 to row 719.
    for (int y = img.height * 2 / 3; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.Pixel(x, y);
            // The sum is done in int, so it can't wrap at 255. A pixel (120, 90, 60) counts, since
            // 120 > 75 and 120 > 90; an even grey does not.
            if (p[0] > p[2] + 15 && p[0] > p[1]) {
                sum += x;
                ++n;
            }
        }
    // A real mean is never negative, so -1 marks a picture with no matching pixel and fails the
    // test's checks for a positive column.
    return n ? sum / static_cast<double>(n) : -1.0;
}

TEST(StickViewTest, PushingTheStickRightWalksTowardPlusXAndTheDeckSlidesLeft) {
    const GameFolder dir("saltwake-stick");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("stick.txt");
    // The stick's centre is 110 units from the window's left and bottom edges.
    std::ofstream(script) << "console guide-done\n"
                             "console continue\n"
                             "wait 1\n" << dir.DumpLine("before") << dir.ShotLine("before") <<
                             "drag 110 370 170 370 1.2\n"
                             "wait-frames 2\n" << dir.DumpLine("after") << dir.ShotLine("after") <<
                             "quit\n";
    ::setenv("LP_NUM_THREADS", "2", 0);
    // The stream that wrote the script was a temporary, closed at the end of its statement, so the
    // whole script is written before the program starts.
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--data-dir", dir.Data(), "--script", script, "--screenshot",
                                                dir.File("last.png")});
    // Only a failed run whose output mentions both words is skipped; other failures go on to the
    // exit code check.
    if (r.exitCode != 0 && r.output.find("GL") != std::string::npos && r.output.find("context") != std::string::npos)
        GTEST_SKIP() << "no GL context here: " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const auto p0 = PlayerPosition(dir.File("before.json")), p1 = PlayerPosition(dir.File("after.json"));
    ASSERT_TRUE(p0 && p1) << r.output;
    EXPECT_GT(p1->x - p0->x, 0.6f) << "the castaway walks toward +x";
    EXPECT_NEAR(p1->z, p0->z, 0.1f) << "and not forward or back";

    auto before = eng::PngImage::Read(dir.File("before.png"));
    auto after = eng::PngImage::Read(dir.File("after.png"));
    ASSERT_TRUE(before && after);
    const double w0 = WoodColumn(*before), w1 = WoodColumn(*after);
    ASSERT_GT(w0, 0);
    ASSERT_GT(w1, 0);
    // The shift must exceed a twentieth of the width: for a picture 1000 wide, the mean has to
    // drop by more than 50 columns.
    EXPECT_LT(w1, w0 - before->width * 0.05) << "the deck slides left as the castaway steps right";
}

} // namespace
