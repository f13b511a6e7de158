// The first game day played through the real binary, offscreen (Mesa's software GL, no
// display), from an empty data folder, as a new player would: the start screen's new-game
// button, the opening's lessons (walk, look, hold the button), the hook, the first crate's
// starter pack, rope, tin cans and the water purifier made on the crafting screen, a floor
// tile built in build mode, the purifier placed from its bag item, sea water scooped,
// purified and drunk, hooking and building on its own, the evening waited for, a spear
// made, the first shark fought off with it and its meat eaten, quit; then a start that
// finds the raft, the bag, the purifier's queue, the vitals and the clock where they were
// (the game is also left and continued twice during the day). Each milestone names the
// script lines that reach it and what must hold there, checked on its state dump and on its
// screenshot (regions and pixels the milestone states, never a stored picture).
//
// Where the game cannot be played by input yet, a console line stands in and says so: the
// guide's lessons after the opening are marked done, the purifier's production screen is
// ordered and emptied through its queue, the first day's shark is called (the daily schedule
// sends none on the first day: its shark belongs to the spear lesson; a creature seed fixes
// where it comes from) and the view is turned onto it for the blows. Debris is dropped ahead of the raft where the hook reaches it, as the sea would
// bring it. The long waits run with a coarse fixed step (`--step`).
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
// The touch controls (`touch`) step aside once the player plays with the captured mouse.
struct HudPart {
    const char* name;
    int x0, y0, x1, y1;
    bool checkedAbsent = true;
    bool touch = false;
};
constexpr HudPart kHud[] = {{"pause button", 748, 10, 790, 52},
                            {"jump button", 672, 342, 748, 418, true, true},
                            {"stick", 45, 305, 175, 435, true, true},
                            {"crosshair", 390, 230, 410, 250, false}};

// Whether the stick and the jump button are up is the HUD's own report (up before the first
// click into the game, away once the mouse is captured); the picture must agree with it.
void ExpectHud(const Moment& m, bool shown) {
    const bool touchControls = m.dump["hud"].value("touchControls", true);
    for (const HudPart& part : kHud) {
        const double pale = PaleShare(m.picture, part.x0, part.y0, part.x1, part.y1);
        if (shown && (!part.touch || touchControls)) {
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
    void Play(const std::string& run, const std::vector<Milestone>& milestones, const std::vector<std::string>& extra = {}) {
        std::string script;
        for (const Milestone& m : milestones)
            script += "# " + m.name + "\n" + m.script + "dump-state " + dir + "/" + m.name + ".json\n" +
                      "screenshot " + dir + "/" + m.name + ".png\n";
        const std::string path = dir + "/" + run + ".txt";
        std::ofstream(path) << script << "quit\n";
        std::vector<std::string> args = {"--data-dir", dir + "/data", "--script", path, "--screenshot",
                                         dir + "/" + run + "-end.png"};
        args.insert(args.end(), extra.begin(), extra.end());
        ProcessResult r = RunProcess(SALTWAKE_EXE, args);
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
// One unit of the chosen blueprint on the crafting screen: the craft button, then the half
// second the craft bar runs.
std::string Craft(int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "tap-widget BtnCraft\nwait 0.8\n";
    return s;
}
// The play runs step 1/20 s (the hook, walking and build mode play as at any rate); the
// evening's wait a coarse 1/4 s, so that the rest of the day is a thousand frames.
const std::vector<std::string> kPlayStep = {"--step", "0.05"};
const std::vector<std::string> kWaitStep = {"--step", "0.25"};

TEST_F(FirstDayTest, ANewPlayersFirstDayAndTheNextStartFindsItAllWhereItWas) {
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
        {"opening",
         // New game (continue is hidden without a save), then the opening's lessons: walk
         // (W), look (a drag on the view, here onto the crate floating by the raft).
         "tap-widget BtnNewGame\nwait 4\nkey w down\nwait 0.4\nkey w up\nwait 2.6\n"
         "drag 560 240 405 240 0.24\nwait 2.6\n",
         [](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "start"));
             EXPECT_EQ(PrefInt(m.dump, "time"), -1) << "the clock waits for the opening";
             EXPECT_EQ(m.dump["ocean"]["spawner"]["scale"], 0.0) << "no debris in view during the opening";
             // The lesson's backdrop dims the view; the pause button stays bright above it.
             EXPECT_GE(PaleShare(m.picture, 748, 10, 790, 52), 0.04) << "the pause button";
         }},
        {"hooked",
         // The last lesson: hold the button a second to throw, hold again to reel the crate in.
         // Its starter pack opens the sea. The lessons after the opening are marked done
         // (they are still to come).
         // The pack comes with three pages on the vitals, each tapped away.
         "press 400 240\nwait 1\nrelease\nwait 1.5\npress 400 240\nwait 4\nrelease\nwait 0.5\n"
         "tap 400 120\nwait 0.5\ntap 400 120\nwait 0.5\ntap 400 120\nwait 0.5\n"
         "console guide-done\n",
         [](const Moment& m) {
             const nlohmann::json& hook = m.dump["ocean"]["hook"];
             EXPECT_FALSE(hook["out"].get<bool>()) << "reeled in";
             EXPECT_EQ(hook["lastCatch"], nlohmann::json::array({0})) << "the crate";
             EXPECT_EQ(PrefInt(m.dump, "isFirst"), 0);
             EXPECT_GE(PrefInt(m.dump, "time"), 1) << "the clock runs";
             for (int iid : {1001, 1002, 1003}) EXPECT_EQ(CountIn(Pref(m.dump, "bag"), iid), 30) << iid;
             EXPECT_EQ(m.dump["ocean"]["spawner"]["scale"], 1.0) << "the debris comes into view";
             EXPECT_GT(PrefInt(m.dump, "xp", 0), 0) << "experience for the catch";
             ExpectHud(m, true);
             EXPECT_GT(MeanBrightness(m.picture, 0, 480), MeanBrightness(m.before->picture, 0, 480) * 1.2)
                 << "the lesson's backdrop and the pages gone";
         }},
        {"crafted",
         // The crafting screen (C): four ropes and two tin cans among the materials, then the
         // water purifier among the structures.
         "key c down\nkey c up\nwait 0.5\ntap-widget BtnCat1\nwait 0.2\ntap-widget Blue_1010\nwait 0.2\n" + Craft(4) +
             "tap-widget Blue_1008\nwait 0.2\n" + Craft(2) + "tap-widget BtnCat4\nwait 0.2\ntap-widget Blue_4002\nwait 0.2\n" +
             Craft(1),
         [](const Moment& m) {
             EXPECT_TRUE(IsOpen(m.dump, "crafting")) << m.dump["hub"].dump();
             const std::string bag = Pref(m.dump, "bag");
             EXPECT_EQ(CountIn(bag, 1003), 30 - 4 * 2) << "two rags a rope: " << bag;
             EXPECT_EQ(CountIn(bag, 1002), 30 - 2 * 2) << "two scraps a can";
             EXPECT_EQ(CountIn(bag, 1001), 30 - 5) << "five planks in the purifier";
             EXPECT_EQ(CountIn(bag, 1010), 4 - 2) << "two ropes in the purifier";
             EXPECT_EQ(CountIn(bag, 1008), 2 - 1) << "a can in the purifier";
             EXPECT_EQ(CountIn(bag, 4002), 1);
         }},
        {"in-hand",
         // Back to the raft, then build mode with B and the floor tile chosen.
         std::string("tap-widget BtnBack\nwait 0.5\n") + kEnterBuild + "tap-widget Btn_6\nwait 0.1\n",
         [](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "crafting"));
             EXPECT_GT(PrefInt(m.dump, "xp"), PrefInt(m.before->dump, "xp")) << "experience for what was made";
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
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1010), CountIn(Pref(m.before->dump, "bag"), 1010) - 1) << "a rope paid";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1001), CountIn(Pref(m.before->dump, "bag"), 1001) - 2)
                 << "two planks paid";
             // Where the green piece was, the settled tile shows its planks.
             const auto at = ScreenOf(*m.output, 1);
             ASSERT_TRUE(at) << *m.output;
             EXPECT_GT(PatchShare(m.picture, at->first, at->second, &Wood), 0.6) << at->first << "," << at->second;
             EXPECT_GT(PatchShare(m.before->picture, at->first, at->second, &Green), 0.6)
                 << "the piece in hand was green there";
         }},
        {"purifier-in-hand",
         // Out of build mode, the bag (Tab), the purifier's cell, the info panel's build button.
         "tap-widget BtnBack\nwait 1.5\nkey tab down\nkey tab up\nwait 0.5\ntap-widget BagCell10\nwait 0.3\n"
         "tap-widget InfoBtnMid\nwait 1.6\n",
         [](const Moment& m) {
             EXPECT_TRUE(m.dump["build"]["view"].get<bool>());
             ASSERT_TRUE(m.dump["build"].contains("hand")) << m.dump["build"].dump();
             EXPECT_EQ(m.dump["build"]["hand"]["sid"], 24) << "the water purifier in hand";
             EXPECT_TRUE(m.dump["build"]["hand"]["fits"].get<bool>());
             EXPECT_FALSE(IsOpen(m.dump, "bag"));
             ExpectHud(m, false);
         }},
        {"purifier-placed",
         "tap-widget BtnSettle\nwait 0.2\nconsole raft\ntap-widget BtnBack\nwait 1.5\n",
         [](const Moment& m) {
             // Structure 3 (a number went to the purifier piece first held in build mode).
             EXPECT_EQ(Pref(m.dump, "3stct").rfind("24,", 0), 0u) << "the purifier recorded as structure 3";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 4002), 0) << "the bag item placed";
             EXPECT_EQ(Pref(m.dump, "1stct"), Pref(m.before->dump, "1stct")) << "the tile under it stays";
             EXPECT_FALSE(m.dump["build"]["view"].get<bool>());
             ExpectHud(m, true);
         }},
    };
    Play("first", firstRun, kPlayStep);
    if (HasFatalFailure() || IsSkipped()) return;

    // A second start: the start screen offers continue now, and the raft comes back as it
    // was left, facing the way a start faces (the sea ahead).
    const nlohmann::json leftAt = last->dump;
    const Moment* quitting = nullptr;
    const std::vector<Milestone> dayRun = {
        {"continued", "wait 1\ntap-widget BtnContinue\nwait 2\n",
         [&leftAt](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "start"));
             for (const char* k : {"bag", "1stct", "3stct"}) EXPECT_EQ(Pref(m.dump, k), Pref(leftAt, k)) << k;
             EXPECT_GE(PrefInt(m.dump, "time"), PrefInt(leftAt, "time"));
             ExpectHud(m, true);
         }},
        {"own-catch",
         // Hooking on its own: the hook back in hand (key 1), a throw and a reel over planks.
         "key 1 down\nkey 1 up\nwait 0.5\n"
         "console debris 1001 -0.4 5.0\nconsole debris 1001 -0.6 6.5\nconsole debris 1001 -0.5 8.0\n"
         "console debris 1001 -0.7 9.5\n"
         "press 400 240\nwait 1\nrelease\nwait 1.5\npress 400 240\nwait 3\nrelease\nwait 0.5\n",
         [](const Moment& m) {
             const nlohmann::json& hook = m.dump["ocean"]["hook"];
             EXPECT_FALSE(hook["out"].get<bool>()) << "reeled in";
             const auto caught = hook["lastCatch"].get<std::vector<int>>();
             EXPECT_GE(caught.size(), 2u) << hook.dump();
             EXPECT_GT(PrefInt(m.dump, "xp"), PrefInt(m.before->dump, "xp")) << "experience for the catch";
             ExpectHud(m, true);
         }},
        {"sea-water",
         // The tin can from the quick bar with its number key, a walk off the raft's front
         // edge into the sea, the view down, a tap to scoop, the view up again, and back onto
         // the raft: swimming backwards and a jump (Space) up its edge.
         "key 3 down\nkey 3 up\nwait 0.5\nkey w down\nwait 1.3\nkey w up\n"
         "drag 400 150 400 450 0.5\nwait 1\ntap 400 240\nwait 1\ndrag 400 450 400 150 0.5\n"
         "key s down\nwait 0.5\nkey space down\nwait 0.1\nkey space up\nwait 1\nkey s up\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1008), 0) << Pref(m.dump, "bag");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 2000), 1) << "a can of sea water: " << Pref(m.dump, "bag");
             EXPECT_TRUE(m.dump["hub"]["hand"]["water"].get<bool>());
             EXPECT_FALSE(IsOpen(m.dump, "drowning-bar")) << "out of the water again";
             const std::string pos = Pref(m.dump, "playerPos");
             ASSERT_EQ(std::count(pos.begin(), pos.end(), ','), 2) << pos;
             EXPECT_GT(std::stod(pos.substr(pos.find(',') + 1)), 0.5) << "standing on the raft: " << pos;
             EXPECT_GT(MeanBrightness(m.picture, 0, 120), 120.0) << "looking up at the day sky again";
             ExpectHud(m, true);
         }},
        {"ordered",
         // Drinkable water ordered on the purifier's queue: its production screen is still to
         // come, so the console's `make` orders as that screen will (a can of sea water and a
         // plank to burn).
         "console make 3 2001\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, "3queue").rfind("2001,", 0), 0u) << "water in the queue: " << Pref(m.dump, "3queue");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 2000), 0) << "the sea water poured in";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1001), CountIn(Pref(m.before->dump, "bag"), 1001) - 1)
                 << "a plank to burn";
         }},
        {"second-tile",
         // A second floor tile from what the hook brought, settled where build mode offers it.
         std::string(kEnterBuild) + "tap-widget Btn_6\nwait 0.1\ntap-widget BtnSettle\nwait 0.2\nconsole raft\n",
         [](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, "4stct").rfind("6,", 0), 0u) << "a floor tile as structure 4";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 1010), 0) << "the last rope paid";
             const auto at = ScreenOf(*m.output, 4);
             ASSERT_TRUE(at) << *m.output;
             EXPECT_GT(PatchShare(m.picture, at->first, at->second, &Wood), 0.6) << at->first << "," << at->second;
         }},
        {"back-on-deck", "tap-widget BtnBack\nwait 1.5\n",
         [](const Moment& m) {
             EXPECT_FALSE(m.dump["build"]["view"].get<bool>());
             ExpectHud(m, true);
         }},
    };
    Play("day", dayRun, kPlayStep);
    if (HasFatalFailure() || IsSkipped()) return;

    const std::vector<Milestone> eveningRun = {
        {"night",
         // The evening: waited for on the clock, which runs on game time (the day's light
         // lasts 300 s).
         "wait 1\ntap-widget BtnContinue\nwait 300\n",
         [](const Moment& m) {
             EXPECT_EQ(m.dump["hub"]["banner"], "night");
             EXPECT_GE(PrefInt(m.dump, "time"), 300);
             EXPECT_LT(PrefInt(m.dump, "vp"), 100) << "food drains";
             EXPECT_LT(PrefInt(m.dump, "tp"), 100) << "water drains";
             EXPECT_LT(MeanBrightness(m.picture, 0, 120), 60.0) << "a dark sky";
             ExpectHud(m, true);
             EXPECT_EQ(Pref(m.dump, "3queue").rfind("2001,", 0), 0u) << "the water waits in the purifier";
         }},
        {"drank",
         // The water taken out of the purifier (by the queue, as its screen will), chosen on
         // the quick bar with its number key and drunk with F.
         "console take 3 0\nwait 0.3\nkey 2 down\nkey 2 up\nwait 0.3\nkey f down\nkey f up\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, "3queue").rfind("0,", 0), 0u) << "the purifier emptied: " << Pref(m.dump, "3queue");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 2001), 0) << "drunk: " << Pref(m.dump, "bag");
             EXPECT_GE(PrefInt(m.dump, "tp"), PrefInt(m.before->dump, "tp") + 20) << "the water counts";
             ExpectHud(m, true);
         }},
        {"spear",
         // A spear on the crafting screen's tools (level 2 by now).
         "key c down\nkey c up\nwait 0.5\ntap-widget BtnCat3\nwait 0.2\ntap-widget Blue_3002\nwait 0.2\n" + Craft(1) +
             "tap-widget BtnBack\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_GE(m.dump["hud"]["level"].get<int>(), 2) << "the spear's level";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 3002), 1) << Pref(m.dump, "bag");
             ExpectHud(m, true);
         }},
        {"shark",
         // The first shark. The daily schedule sends none on the first day (its shark comes
         // with the spear lesson, still to come), so the console calls today's attack; the
         // seed fixes where it comes from. The spear taken with its number key.
         "key 3 down\nkey 3 up\nwait 0.5\nconsole creature-seed 2\nconsole attack shark\nwait 19\n",
         [](const Moment& m) {
             const nlohmann::json& shark = m.dump["creatures"]["shark"];
             EXPECT_FALSE(shark["idle"].get<bool>()) << "on its way or biting: " << shark.dump();
             EXPECT_EQ(shark["hp"], shark["maxHP"]);
             EXPECT_EQ(m.dump["hub"]["hand"]["object"], "Spear");
             ExpectHud(m, true);
         }},
        {"fought",
         // Turned onto the shark (the console's `aim` stands in for the mouse's exact aim), a
         // few steps towards it and three blows, 1.2 s apart.
         "console aim shark\nkey w down\nwait 0.8\nkey w up\nwait 0.3\n"
         "console aim shark\ntap 400 240\nwait 1.2\nconsole aim shark\ntap 400 240\nwait 1.2\n"
         "console aim shark\ntap 400 240\nwait 1.2\nconsole aim shark\ntap 400 240\nwait 1.2\n",
         [](const Moment& m) {
             const nlohmann::json& shark = m.dump["creatures"]["shark"];
             EXPECT_LE(shark["hp"].get<int>(), 0) << "three blows of 20 against 60: " << shark.dump();
             EXPECT_GE(m.dump["hub"]["hand"]["strikes"].get<int>(), 3);
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 2005), 1) << "meat: " << Pref(m.dump, "bag");
             for (const char* k : {"1stct", "3stct", "4stct"})
                 EXPECT_EQ(Pref(m.dump, k), Pref(m.before->dump, k)) << k << " kept from the bite";
             ExpectHud(m, true);
         }},
        {"ate",
         // The meat chosen on the quick bar and eaten with F.
         "key 4 down\nkey 4 up\nwait 0.3\nkey f down\nkey f up\nwait 0.5\n",
         [&quitting](const Moment& m) {
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), 2005), 0) << Pref(m.dump, "bag");
             EXPECT_GE(PrefInt(m.dump, "vp"), PrefInt(m.before->dump, "vp") + 7) << "the meat feeds";
             EXPECT_EQ(m.dump["hub"]["banner"], "night");
             ExpectHud(m, true);
             quitting = &m;
         }},
    };
    Play("evening", eveningRun, kWaitStep);
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_NE(quitting, nullptr);
    const nlohmann::json atQuit = quitting->dump;

    const std::vector<Milestone> secondRun = {
        {"again", "wait 1\n",
         [&atQuit](const Moment& m) {
             // The start screen again, the raft rebuilt behind it.
             EXPECT_TRUE(IsOpen(m.dump, "start"));
             for (const char* k : {"1stct", "3stct", "4stct", "3queue", "bag"}) EXPECT_EQ(Pref(m.dump, k), Pref(atQuit, k)) << k;
         }},
        {"resumed", "tap-widget BtnContinue\nwait 0.5\n",
         [&atQuit](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, "bag"), Pref(atQuit, "bag"));
             EXPECT_EQ(Pref(m.dump, "playerPos"), Pref(atQuit, "playerPos"));
             EXPECT_EQ(PrefInt(m.dump, "xp"), PrefInt(atQuit, "xp"));
             // The clock and the vitals go on from where they stopped: a tick at most after
             // that milestone's dump (the run's last frame at the coarse step can hold one
             // more) and one since the start.
             EXPECT_GE(PrefInt(m.dump, "time"), PrefInt(atQuit, "time"));
             EXPECT_LE(PrefInt(m.dump, "time"), PrefInt(atQuit, "time") + 2);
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
    Play("second", secondRun, kPlayStep);
}

} // namespace
