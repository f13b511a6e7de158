// End-to-end picture checks: the real program renders the look-only raft scene offscreen
// (Mesa's software GL, no display) at day and at night and the PNGs are read back.
#include "engine/render/png_image.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

namespace {
namespace fs = std::filesystem;

// The code stays -1 when the command could not be started or did not end by a normal exit. Real
// exit codes run from 0 to 255, so the two cannot be confused.
struct ExeRun {
    int code = -1;
    std::string output;
};

// Runs the program through the shell. The variables in front of the command apply to that one
// process, and error output is merged in so the tests can search it for messages. The shell splits
// args, so an argument containing a space has to bring its own quotes.
ExeRun RunExe(const std::string& args) {
    ExeRun r;
    std::string cmd = std::string("SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 ") + SALTWAKE_EXE + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    // This waits for the program and returns a wait status, not an exit code, so the code has to
    // be unpacked from it.
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

enum class kind { sky, sea, raft, other };

// Sorts a pixel by how its channels compare, not by brightness, so the same rules can serve day
// and night. For example (120, 90, 60) is raft, (40, 110, 125) is sea with blue 15 over green, and
// (90, 140, 200) is sky with blue 60 over green.
kind Classify(const std::uint8_t* p) {
    int r = p[0], g = p[1], b = p[2];
    if (r > b + 15 && r > g) return kind::raft; // wood, day or night
    // Has to come before the sky rule: a pixel with blue 8 to 23 above green and green well above
    // red meets both, and it should count as sea.
    if (b > r + 20 && g > r + 20 && b - g < 24) return kind::sea;
    if (b > r + 10 && b - g >= 8) return kind::sky;
    return kind::other;
}

// The counts are in pixels, and half and centre hold the totals to compare them with, so the tests
// can ask for shares at any picture size.
struct Stats {
    double mean = 0;
    int skyTop = 0, seaTop = 0, seaBottom = 0, skyBottom = 0, raftBottom = 0, raftCentre = 0, centre = 0;
    int half = 0;
    bool oneColour = true;
};

// Fills everything in one pass. It reads the first pixel before looping, so the image must not be
// empty.
Stats Measure(const eng::Image& img) {
    Stats s;
    const std::uint8_t* first = img.Pixel(0, 0);
    double sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.Pixel(x, y);
            sum += p[0] + p[1] + p[2];
            if (p[0] != first[0] || p[1] != first[1] || p[2] != first[2]) s.oneColour = false;
            kind k = Classify(p);
            bool top = y < img.height / 2;
            if (top) {
                s.skyTop += k == kind::sky;
                s.seaTop += k == kind::sea;
            } else {
                s.seaBottom += k == kind::sea;
                s.skyBottom += k == kind::sky;
                s.raftBottom += k == kind::raft;
            }
            // The centre: the middle fifth across, from the middle down a fifth.
            if (x >= img.width * 2 / 5 && x < img.width * 3 / 5 && y >= img.height / 2 && y < img.height * 7 / 10) {
                // For 800x480 the box runs from x 320 to 479 and y 240 to 335, which is 15360
                // pixels.
                ++s.centre;
                s.raftCentre += k == kind::raft;
            }
        }
    s.half = img.width * img.height / 2;
    // Dividing by three channels as well gives a mean on the 0 to 255 scale of a single channel.
    s.mean = sum / (3.0 * img.width * img.height);
    return s;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(mDir.empty()); }

    // Takes one picture and reads it back. The checks are non-fatal because gtest's fatal ones
    // need a function returning void, so a failed run gives back an empty image and the caller has
    // to check the size before measuring.
    eng::Image Shoot(const std::string& name, const std::string& extra) {
        fs::path png = mDir.File(name);
        ExeRun r = RunExe("--scene raft-view --screenshot " + png.string() + " --frames 30 --data-dir " +
                       mDir.Data() + " " + extra);
        EXPECT_EQ(r.output.find("no scene \"raft-view\""), std::string::npos) << "the look-only raft scene is gone";
        EXPECT_EQ(r.code, 0) << r.output;
        std::string error;
        auto img = eng::PngImage::Read(png.string(), &error);
        EXPECT_TRUE(img.has_value()) << error << "\n" << r.output;
        return img.value_or(eng::Image{});
    }

    GameFolder mDir{"saltwake_shot"};
};

TEST_F(ScreenshotTest, NoonShowsSkyAboveSeaWithTheRaftInTheMiddle) {
    eng::Image img = Shoot("day.png", "");
    // The size the program uses when no window flag is given. Being fatal, it also keeps an empty
    // image away from Measure.
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 480);
    Stats s = Measure(img);
    EXPECT_FALSE(s.oneColour);
    // Half of this picture is 192000 pixels, so the sky needs more than 115200 of them, and the
    // sea may take up to a quarter of the upper half.
    EXPECT_GT(s.skyTop, s.half * 6 / 10) << "sky should fill most of the upper half";
    EXPECT_LT(s.seaTop, s.half / 4);
    EXPECT_GT(s.seaBottom, s.half / 2) << "sea should fill most of the lower half";
    EXPECT_GT(s.seaBottom, s.raftBottom + s.skyBottom);
    EXPECT_GT(s.raftCentre, s.centre / 3) << "the raft should sit at the centre";
}

TEST_F(ScreenshotTest, NightIsDarkerAndKeepsTheSameLayout) {
    eng::Image day = Shoot("day.png", "");
    // The inner quotes are for the shell, which then passes the two words as one argument.
    eng::Image night = Shoot("night.png", "--exec \"night on\"");
    ASSERT_EQ(night.width, day.width);
    Stats d = Measure(day), n = Measure(night);
    EXPECT_FALSE(n.oneColour);
    // Measured against the day picture from the same test, not against a fixed brightness. The sea
    // and raft shares below are looser than at noon.
    EXPECT_LT(n.mean, d.mean * 0.5) << "night mean " << n.mean << " vs day " << d.mean;
    EXPECT_GT(n.seaBottom, n.half / 3);
    EXPECT_GT(n.raftCentre, n.centre / 4);
    // The upper half is the night sky: dark, with blue over red.
    long darkTop = 0;
    for (int y = 0; y < night.height / 2; ++y)
        for (int x = 0; x < night.width; ++x) {
            const std::uint8_t* p = night.Pixel(x, y);
            // A sum below 150 means an average under 50 per channel. Equal blue and red are
            // accepted, so pure black counts as night sky.
            darkTop += (p[0] + p[1] + p[2] < 150 && p[2] >= p[0]);
        }
    EXPECT_GT(darkTop, n.half * 9 / 10);
}

TEST_F(ScreenshotTest, TheWindowFlagSizesThePicture) {
    // A narrow 4:3 picture and a wide one: same scene, the size asked for.
    for (const auto& [flag, w, h] : {std::tuple{"640x480", 640, 480}, std::tuple{"1024x512", 1024, 512}}) {
        SCOPED_TRACE(flag);
        eng::Image img = Shoot(std::string("sized-") + flag + ".png", std::string("--window ") + flag);
        EXPECT_EQ(img.width, w);
        EXPECT_EQ(img.height, h);
        // The size checks do not stop the test, so a wrong or empty picture is skipped here and
        // the next size still gets its turn.
        if (img.width != w || img.height != h) continue;
        Stats s = Measure(img);
        EXPECT_FALSE(s.oneColour);
        EXPECT_GT(s.seaBottom, s.half / 2);
    }
}

TEST_F(ScreenshotTest, UnwritableScreenshotPathFailsTheRun) {
    // Calls RunExe directly because Shoot expects success.
    ExeRun r = RunExe("--scene raft-view --screenshot /nonexistent-dir/x.png --frames 2 --data-dir " +
                   mDir.Data());
    // A missing scene could also end the run with an error, so that cause is ruled out before the
    // exit code is judged.
    EXPECT_EQ(r.output.find("no scene \"raft-view\""), std::string::npos) << r.output;
    EXPECT_NE(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("cannot write the screenshot /nonexistent-dir/x.png"), std::string::npos) << r.output;
}

TEST(WindowedRunTest, WithoutADisplayTheProgramSaysSoAndPointsToHeadless) {
    const GameFolder dir("saltwake_nodisp");
    ASSERT_FALSE(dir.empty());
    // Builds its own command because RunExe would choose the offscreen driver. Here both display
    // variables and the driver choice are removed, whatever the machine running the test has set.
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + SALTWAKE_EXE +
                      " --frames 1 --data-dir " + dir.Data() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    int status = pclose(p);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
    EXPECT_NE(out.find("--screenshot"), std::string::npos) << out;
}

} // namespace
