// The first game day played through the real binary, offscreen (Mesa's software GL, no
// display), from an empty data folder, as a new player would: the start screen, the opening,
// hooking planks with the left button, building a floor tile in build mode, scooping sea
// water with a tin can, the night, quit; then a second start that finds the raft, the bag,
// the vitals and the clock where they were. Each milestone names the script lines that reach
// it and what must hold there, checked on its state dump and on its screenshot (regions and
// pixels the milestone states, never a stored picture). Later stages add milestones to the
// two runs' lists.
//
// Where the game cannot be played by input yet, a console line stands in and says so: the
// start screen's continue button, the opening's lessons, crafting the rope and the can, and
// the wait for the evening (the raft's own tick run 300 times, where waiting would draw
// 18,000 frames).
#include "engine/render/png_image.h"
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// What one milestone left behind.
struct Moment {
    nlohmann::json dump;
    eng::Image picture;
    const std::string* output = nullptr; // the whole run's printed output
    const Moment* before = nullptr;      // the milestone before it in the run
};

struct Milestone {
    std::string name;
    std::string script; // the input that reaches it
    std::function<void(const Moment&)> check;
};

std::string Pref(const nlohmann::json& dump, const std::string& key) {
    const auto& p = dump["prefs"];
    if (!p.contains(key)) return {};
    const auto& v = p[key]["value"];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

int PrefInt(const nlohmann::json& dump, const std::string& key, int fallback = -1) {
    const auto& p = dump["prefs"];
    return p.contains(key) && p[key]["value"].is_number() ? p[key]["value"].get<int>() : fallback;
}

int CountIn(const std::string& slots, int iid) {
    std::vector<std::string> cells;
    std::stringstream ss(slots);
    for (std::string c; std::getline(ss, c, ',');) cells.push_back(c);
    int n = 0;
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2)
        if (cells[i] == std::to_string(iid)) n += std::stoi(cells[i + 1]);
    return n;
}

bool IsOpen(const nlohmann::json& dump, const std::string& screen) {
    for (const auto& s : dump["hub"]["open"])
        if (s == screen) return true;
    return false;
}

// Share of pale, colourless pixels (the HUD's rings and icons; sky, sea and wood are all
// tinted) in a box of the picture, in reference units (the pictures are 800 x 480).
double PaleShare(const eng::Image& img, int x0, int y0, int x1, int y1) {
    int pale = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::uint8_t* p = img.Pixel(x, y);
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            pale += lo > 160 && hi - lo < 40;
        }
    return all ? static_cast<double>(pale) / all : 0.0;
}

double MeanBrightness(const eng::Image& img, int y0, int y1) {
    double sum = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width; ++x, ++n) {
            const std::uint8_t* p = img.Pixel(x, y);
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    return n ? sum / static_cast<double>(n) : 0.0;
}

// Planks by day: red over blue. The piece in hand that fits is green.
bool Wood(const std::uint8_t* p) { return p[0] > p[2] + 15 && p[0] > p[1]; }
bool Green(const std::uint8_t* p) { return p[1] > p[0] + 40 && p[1] > p[2] + 40; }
// Share of a 9 x 9 patch about a point that passes `test`.
double PatchShare(const eng::Image& img, int cx, int cy, bool (*test)(const std::uint8_t*)) {
    int hit = 0, all = 0;
    for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x)
            if (x >= 0 && y >= 0 && x < img.width && y < img.height) {
                ++all;
                hit += test(img.Pixel(x, y));
            }
    return all ? static_cast<double>(hit) / all : 0.0;
}

// Where the build view showed structure `no`, from the last `console raft` of a run.
std::optional<std::pair<int, int>> ScreenOf(const std::string& output, int no) {
    std::optional<std::pair<int, int>> at;
    std::stringstream ss(output);
    static const std::regex kScreen("screen ([-0-9.]+),([-0-9.]+)");
    for (std::string line; std::getline(ss, line);) {
        std::smatch m;
        if (line.rfind(std::to_string(no) + ": ", 0) == 0 && std::regex_search(line, m, kScreen))
            at = std::make_pair(static_cast<int>(std::stod(m[1])), static_cast<int>(std::stod(m[2])));
    }
    return at;
}

// The HUD's controls, each where the raft HUD lays it out at 800 x 480. The crosshair sits
// where the start screen's first button does, so only its presence is checked.
struct HudPart {
    const char* name;
    int x0, y0, x1, y1;
    bool checkedAbsent = true;
};
constexpr HudPart kHud[] = {{"pause button", 748, 10, 790, 52},
                            {"jump button", 672, 342, 748, 418},
                            {"stick", 45, 305, 175, 435},
                            {"crosshair", 390, 230, 410, 250, false}};

void ExpectHud(const Moment& m, bool shown) {
    for (const HudPart& part : kHud) {
        const double pale = PaleShare(m.picture, part.x0, part.y0, part.x1, part.y1);
        if (shown) {
            EXPECT_GE(pale, 0.04) << "the " << part.name << " is missing";
        } else if (part.checkedAbsent) {
            EXPECT_LE(pale, 0.01) << "the " << part.name << " shows";
        }
    }
}

class FirstDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir("saltwake-first-day");
        ASSERT_FALSE(dir.empty());
        ::setenv("LP_NUM_THREADS", "2", 0);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }

    // Plays the milestones in one offscreen run on this test's save, then checks each on
    // what it left, in order.
    void Play(const std::string& run, const std::vector<Milestone>& milestones) {
        std::string script;
        for (const Milestone& m : milestones)
            script += "# " + m.name + "\n" + m.script + "dump-state " + dir + "/" + m.name + ".json\n" +
                      "screenshot " + dir + "/" + m.name + ".png\n";
        const std::string path = dir + "/" + run + ".txt";
        std::ofstream(path) << script << "quit\n";
        ProcessResult r = RunProcess(SALTWAKE_EXE, {"--data-dir", dir + "/data", "--script", path, "--screenshot",
                                                    dir + "/" + run + "-end.png"});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        outputs.push_back(r.output);
        const Moment* before = last;
        for (const Milestone& m : milestones) {
            SCOPED_TRACE(run + ", milestone " + m.name);
            std::ifstream in(dir + "/" + m.name + ".json");
            ASSERT_TRUE(in) << "no state dump for " << m.name;
            auto picture = eng::PngImage::Read(dir + "/" + m.name + ".png");
            ASSERT_TRUE(picture) << "no screenshot for " << m.name;
            moments.push_back(std::make_unique<Moment>(
                Moment{nlohmann::json::parse(in), std::move(*picture), &outputs.back(), before}));
            before = moments.back().get();
            m.check(*moments.back());
            if (HasFatalFailure()) return;
        }
        last = before;
    }
    std::string dir;
    std::vector<std::unique_ptr<Moment>> moments;
    std::list<std::string> outputs;
    const Moment* last = nullptr;
};

// Into the build view with the B key, through the camera's move-in.
const char* kEnterBuild = "key b down\nkey b up\nwait 1.6\n";

TEST_F(FirstDayTest, ANewPlayersFirstDayAndTheNextStartFindsItAllWhereItWas) {
    const Moment* quitting = nullptr;
    const std::vector<Milestone> firstRun = {
        {"start", "wait 1\n",
         [](const Moment& m) {
             // A new game: the start screen over the raft seen from the circling camera.
             EXPECT_EQ(m.dump["scene"], "Start");
             EXPECT_TRUE(IsOpen(m.dump, "start")) << m.dump["hub"].dump();
             EXPECT_EQ(PrefInt(m.dump, "time"), -1) << "no game time before play";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 3000), 1) << "the hook in the bag";
             EXPECT_GT(MeanBrightness(m.picture, 0, 120), 120.0) << "a day sky above";
             ExpectHud(m, false);
         }},
        {"play",
         // The start screen's continue (the screen has no button yet) after the opening
         // (its lessons are still to come).
         "console guide-done\nconsole continue\nwait 2\n",
         [](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "start"));
             EXPECT_EQ(m.dump["hub"]["main"], "collect");
             EXPECT_EQ(PrefInt(m.dump, "isFirst"), 0);
             EXPECT_GE(PrefInt(m.dump, "time"), 1) << "the clock runs";
             EXPECT_EQ(PrefInt(m.dump, "vp"), 100);
             EXPECT_EQ(PrefInt(m.dump, "tp"), 100);
             ExpectHud(m, true);
             // The planks underfoot fill the view above the quick bar.
             int wood = 0, all = 0;
             for (int y = 380; y < 420; y += 2)
                 for (int x = 300; x < 480; x += 2, ++all) wood += Wood(m.picture.Pixel(x, y));
             EXPECT_GT(wood, all / 3);
         }},
        {"hooked",
         // Planks drifting ahead, the left button held a second to throw, held again to reel in.
         "console debris 1001 -0.4 5.0\nconsole debris 1001 -0.6 6.5\nconsole debris 1001 -0.5 8.0\n"
         "console debris 1001 -0.7 9.5\n"
         "press 400 240\nwait 1\nrelease\nwait 1.5\npress 400 240\nwait 3\nrelease\nwait 0.5\n",
         [](const Moment& m) {
             const nlohmann::json& hook = m.dump["ocean"]["hook"];
             EXPECT_EQ(hook["throws"], 1);
             EXPECT_FALSE(hook["out"].get<bool>()) << "reeled in";
             const auto caught = hook["lastCatch"].get<std::vector<int>>();
             EXPECT_GE(std::count(caught.begin(), caught.end(), 1001), 2) << hook.dump();
             EXPECT_GE(CountIn(Pref(m.dump, "bag"), 1001), 2) << Pref(m.dump, "bag");
             EXPECT_GT(PrefInt(m.dump, "xp", 0), 0) << "experience for the catch";
             ExpectHud(m, true);
         }},
        {"in-hand",
         // Rope (crafting is still to come), then build mode with B and the floor tile chosen.
         std::string("console give 1010 1\n") + kEnterBuild + "tap-widget Btn_6\nwait 0.1\n",
         [](const Moment& m) {
             EXPECT_TRUE(m.dump["build"]["view"].get<bool>());
             ASSERT_TRUE(m.dump["build"].contains("hand"));
             EXPECT_EQ(m.dump["build"]["hand"]["sid"], 6);
             EXPECT_TRUE(m.dump["build"]["hand"]["fits"].get<bool>());
             ExpectHud(m, false);
         }},
        {"settled",
         "tap-widget BtnSettle\nwait 0.2\nconsole raft\n",
         [](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, "1stct").rfind("6,", 0), 0u) << "a floor tile recorded as structure 1";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1010), 0) << "the rope paid";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1001), CountIn(Pref(m.before->dump, "bag"), 1001) - 2)
                 << "two planks paid";
             // Where the green piece was, the settled tile shows its planks.
             const auto at = ScreenOf(*m.output, 1);
             ASSERT_TRUE(at) << *m.output;
             EXPECT_GT(PatchShare(m.picture, at->first, at->second, &Wood), 0.6) << at->first << "," << at->second;
             EXPECT_GT(PatchShare(m.before->picture, at->first, at->second, &Green), 0.6)
                 << "the piece in hand was green there";
         }},
        {"left-build", "tap-widget BtnBack\nwait 1.5\n",
         [](const Moment& m) {
             EXPECT_FALSE(m.dump["build"]["view"].get<bool>());
             EXPECT_GT(PrefInt(m.dump, "time"), PrefInt(m.before->dump, "time") - 1);
             ExpectHud(m, true);
         }},
        {"sea-water",
         // A tin can (crafting is still to come) taken from the quick bar with its number key,
         // the castaway at the raft's front edge looking down at the sea, a tap to scoop, and
         // the view up again and back to the middle of the raft.
         "console give 1008 1\nkey 2 down\nkey 2 up\nwait 0.5\nkey w down\nwait 1.3\nkey w up\n"
         "drag 400 150 400 450 0.5\nwait 1\ntap 400 240\nwait 1\ndrag 400 450 400 150 0.5\n"
         "key s down\nwait 1.3\nkey s up\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1008), 0) << Pref(m.dump, "bag");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 2000), 1) << "a can of sea water: " << Pref(m.dump, "bag");
             EXPECT_TRUE(m.dump["hub"]["hand"]["water"].get<bool>());
             EXPECT_GT(MeanBrightness(m.picture, 0, 120), 120.0) << "looking up at the day sky again";
             ExpectHud(m, true);
         }},
        {"night",
         // The evening: the raft's tick run through the rest of the day.
         "console clock 300\nwait 1\n",
         [&quitting](const Moment& m) {
             EXPECT_EQ(m.dump["hub"]["banner"], "night");
             EXPECT_GE(PrefInt(m.dump, "time"), 300);
             EXPECT_LT(PrefInt(m.dump, "vp"), 100) << "food drains";
             EXPECT_LT(PrefInt(m.dump, "tp"), 100) << "water drains";
             EXPECT_LT(MeanBrightness(m.picture, 0, 120), MeanBrightness(m.before->picture, 0, 120) * 0.4)
                 << "a dark sky";
             ExpectHud(m, true);
             quitting = &m;
         }},
    };
    Play("first", firstRun);
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_NE(quitting, nullptr);
    const nlohmann::json atQuit = quitting->dump;

    const std::vector<Milestone> secondRun = {
        {"again", "wait 1\n",
         [&atQuit](const Moment& m) {
             // The start screen again, the raft rebuilt behind it.
             EXPECT_TRUE(IsOpen(m.dump, "start"));
             EXPECT_EQ(Pref(m.dump, "1stct"), Pref(atQuit, "1stct"));
             EXPECT_EQ(Pref(m.dump, "bag"), Pref(atQuit, "bag"));
         }},
        {"resumed", "console continue\nwait 0.5\n",
         [&atQuit](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, "bag"), Pref(atQuit, "bag"));
             EXPECT_EQ(Pref(m.dump, "playerPos"), Pref(atQuit, "playerPos"));
             EXPECT_EQ(PrefInt(m.dump, "xp"), PrefInt(atQuit, "xp"));
             // The clock and the vitals go on from where they stopped (a tick at most later).
             EXPECT_GE(PrefInt(m.dump, "time"), PrefInt(atQuit, "time"));
             EXPECT_LE(PrefInt(m.dump, "time"), PrefInt(atQuit, "time") + 1);
             for (const char* v : {"vp", "tp", "hp"}) {
                 EXPECT_LE(PrefInt(m.dump, v, 100), PrefInt(atQuit, v, 100)) << v;
                 EXPECT_GE(PrefInt(m.dump, v, 100), PrefInt(atQuit, v, 100) - 1) << v;
             }
             EXPECT_LT(MeanBrightness(m.picture, 0, 120), 60.0) << "still night: a dark sky";
             ExpectHud(m, true);
         }},
        {"raft-found", std::string(kEnterBuild) + "console raft\n",
         [](const Moment& m) {
             const auto at = ScreenOf(*m.output, 1);
             ASSERT_TRUE(at) << *m.output;
             EXPECT_GT(PatchShare(m.picture, at->first, at->second, &Wood), 0.4)
                 << "the tile at " << at->first << "," << at->second;
         }},
    };
    Play("second", secondRun);
}

} // namespace
