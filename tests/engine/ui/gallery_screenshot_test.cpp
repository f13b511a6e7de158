// The widget gallery drawn by the real program offscreen (Mesa's software GL): Chinese
// labels put pixels of their text colour inside the rectangles the state dump gives
// them, and a script's taps show in the script's own screenshots and in --screenshot's
// picture written when the script ends.
#include "engine/render/png_image.h"
#include "support/run_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What a text colour left in the picture: pixels inside and outside a rectangle, and
// the separate runs of columns holding ink inside it with each run's pixel count.
struct Ink {
    int inside = 0;
    int outside = 0;
    std::vector<int> runs;
};

Ink Measure(const eng::Image& img, const Rect& r, const int colour[3], const int tol[3]) {
    Ink ink;
    std::vector<int> columns(static_cast<std::size_t>(img.width), 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.Pixel(x, y);
            bool match = true;
            for (int c = 0; c < 3; ++c) match = match && std::abs(p[c] - colour[c]) <= tol[c];
            if (!match) continue;
            if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
                ++ink.inside;
                ++columns[static_cast<std::size_t>(x)];
            } else {
                ++ink.outside;
            }
        }
    for (int x = 0; x < img.width; ++x) {
        const int n = columns[static_cast<std::size_t>(x)];
        if (n == 0) continue;
        if (x == 0 || columns[static_cast<std::size_t>(x - 1)] == 0) ink.runs.push_back(0);
        ink.runs.back() += n;
    }
    return ink;
}

// Pixels that differ between two pictures inside a rectangle.
int Differences(const eng::Image& a, const eng::Image& b, const Rect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            for (int c = 0; c < 3; ++c)
                if (a.Pixel(x, y)[c] != b.Pixel(x, y)[c]) {
                    ++n;
                    break;
                }
    return n;
}

class GalleryScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "2", 1); // the software renderer's threads, for the children
        mDir = MakeTempDir("saltwake_gallery_shot");
        ASSERT_FALSE(mDir.empty());
    }
    void TearDown() override { fs::remove_all(mDir); }

    ProcessResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--scene", "ui-gallery", "--data-dir", mDir + "/data"});
        return RunProcess(SALTWAKE_EXE, args);
    }
    eng::Image Picture(const std::string& path) {
        std::string error;
        auto img = eng::PngImage::Read(path, &error);
        EXPECT_TRUE(img.has_value()) << path << ": " << error;
        return img.value_or(eng::Image{});
    }
    nlohmann::json Dump(const std::string& path) {
        std::ifstream in(path);
        EXPECT_TRUE(in) << path;
        return in ? nlohmann::json::parse(in) : nlohmann::json::object();
    }
    // A widget's rectangle and text from the dump's "ui" section (UI units = pixels at 800 x 480).
    static Rect RectOf(const nlohmann::json& dump, const std::string& name, std::string* text = nullptr) {
        for (const auto& w : dump["ui"]["widgets"])
            if (w["name"] == name) {
                if (text) *text = w.value("text", "");
                const auto& r = w["rect"];
                return {static_cast<int>(r[0].get<float>()), static_cast<int>(r[1].get<float>()),
                        static_cast<int>(r[2].get<float>() + 0.5f), static_cast<int>(r[3].get<float>() + 0.5f)};
            }
        ADD_FAILURE() << "no widget " << name << " in the dump";
        return {};
    }

    std::string mDir;
};

const int kCountColour[3] = {255, 230, 51}; // GalleryCount's yellow (1, 0.9, 0.2)
const int kCountTol[3] = {10, 14, 30};
const int kWhite[3] = {255, 255, 255};
const int kWhiteTol[3] = {12, 12, 12};

TEST_F(GalleryScreenshotTest, ChineseLabelsDrawTheirColourInsideTheirRectangles) {
    const std::string png = mDir + "/gallery.png", dump = mDir + "/state.json";
    ProcessResult r = Run({"--screenshot", png, "--frames", "10", "--dump-state", dump});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    eng::Image img = Picture(png);
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 480);
    nlohmann::json j = Dump(dump);

    std::string text;
    const Rect count = RectOf(j, "GalleryCount", &text);
    EXPECT_EQ(text, "点击次数：0");
    const Ink yellow = Measure(img, count, kCountColour, kCountTol);
    // Six characters, each its own cluster of ink, and no yellow anywhere else.
    EXPECT_GT(yellow.inside, 150);
    EXPECT_EQ(yellow.outside, 0);
    ASSERT_EQ(yellow.runs.size(), 6u);
    // Real glyphs, not one box shape repeated: the four ideographs differ in ink.
    EXPECT_FALSE(yellow.runs[0] == yellow.runs[1] && yellow.runs[1] == yellow.runs[2] &&
                 yellow.runs[2] == yellow.runs[3]);
    for (int i = 0; i < 4; ++i) EXPECT_GT(yellow.runs[static_cast<std::size_t>(i)], 25) << "character " << i;

    const Rect title = RectOf(j, "GalleryTitle", &text);
    EXPECT_EQ(text, "界面组件展示");
    const Ink white = Measure(img, title, kWhite, kWhiteTol);
    EXPECT_GT(white.inside, 400);
    EXPECT_EQ(white.runs.size(), 6u);
}

TEST_F(GalleryScreenshotTest, ScriptedTapsShowInTheScriptsPicturesAndTheFinalOne) {
    const std::string before = mDir + "/before.png", after = mDir + "/after.png", last = mDir + "/last.png";
    const std::string dump = mDir + "/state.json", script = mDir + "/taps.txt";
    std::ofstream(script) << "wait-frames 2\nscreenshot " << before
                          << "\ntap-widget GalleryButton\ntap-widget GalleryButton\nscreenshot " << after
                          << "\nkey backquote down\nkey backquote up\ndump-state " << dump << "\n";
    ProcessResult r = Run({"--script", script, "--screenshot", last});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json j = Dump(dump);
    EXPECT_EQ(j["ui"]["counter"], 2);
    std::string text;
    const Rect count = RectOf(j, "GalleryCount", &text);
    EXPECT_EQ(text, "点击次数：2");
    eng::Image a = Picture(before), b = Picture(after), c = Picture(last);
    ASSERT_EQ(a.width, 800);
    ASSERT_EQ(b.width, 800);
    ASSERT_EQ(c.width, 800);
    // The count changed from 0 to 2 between the script's two pictures: its last digit.
    Rect digit = count;
    digit.x += count.w / 2;
    digit.w = count.w / 2;
    EXPECT_GT(Differences(a, b, digit), 20);
    EXPECT_EQ(Measure(b, count, kCountColour, kCountTol).runs.size(), 6u);
    // The final picture shows the console the script opened over the top of the screen:
    // the count label under it is darker than before.
    EXPECT_GT(Measure(b, count, kCountColour, kCountTol).inside, 150);
    EXPECT_EQ(Measure(c, count, kCountColour, kCountTol).inside, 0);
}

TEST_F(GalleryScreenshotTest, UnwritableScriptScreenshotStopsTheRunWithItsLine) {
    const std::string script = mDir + "/bad.txt";
    std::ofstream(script) << "wait-frames 1\nscreenshot /nonexistent-dir/x.png\nwait 5\n";
    ProcessResult r = Run({"--script", script, "--screenshot", mDir + "/last.png"});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find(script + ":2: cannot write the screenshot /nonexistent-dir/x.png"), std::string::npos)
        << r.output;

    std::ofstream(script) << "wait-frames 1\n";
    r = Run({"--script", script, "--screenshot", "/nonexistent-dir/last.png"});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("cannot write the screenshot /nonexistent-dir/last.png"), std::string::npos) << r.output;
}

} // namespace
