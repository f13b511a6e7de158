// The first game day played through the real binary, offscreen (Mesa's software GL, no
// display), from an empty data folder, as a new player would, in six sittings. The first
// follows the guide: the start screen's new-game button, the opening's lessons (walk, look,
// hold the button), the hook and the crate's starter pack, the rope, tin-can and purifier
// lessons on the crafting screen, a floor tile and the purifier placed in build mode's
// guided sequence, the second tin can, the walk to the arrow at the sea's edge and the
// scoop. The second makes more rope, a chest and nails on the crafting screen, builds a
// second tile and the chest, walks to the purifier the arrow points at, orders drinkable
// water on its production screen (the use key) and hooks planks. The third collects the
// daily bonus level 3 brings and puts the thatch and the scrap in the chest (shift-clicks);
// the fourth takes the water out on the purifier's screen and drinks it from the bag. The
// fifth waits for the night on the clock, makes the spear the night's lesson asks for,
// fights off the shark the lesson brings and eats
// its meat. The last finds the raft, the bag, the chest, the
// queue, the vitals and the clock where they were. Each milestone names the script lines
// that reach it and what must hold there, checked on its state dump and on its screenshot
// (regions and pixels the milestone states, never a stored picture).
//
// Each sitting is its own run, so its turns are worked out from the one before: where the
// castaway stood, where the structures are, and that a start faces +z. Three console lines
// stand where no input can do the job, each saying why at its place: planks dropped in the
// stream ahead of the hook, the creatures' draws fixed, and the view turned onto the biting
// shark. `console raft` only
// reads where build mode shows each structure. The long wait runs with a coarse fixed
// step (`--step`).
#include "engine/render/png_image.h"
#include "support/run_process.h"
#include "support/slot_list.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

namespace {

using slot_list::CountIn;
using state_dump::IsOpen;
using state_dump::Pref;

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

int PrefInt(const nlohmann::json& dump, const std::string& key, int fallback = -1) {
    const auto& p = dump["prefs"];
    return p.contains(key) && p[key]["value"].is_number() ? p[key]["value"].get<int>() : fallback;
}

// Share of pale, colourless pixels (the HUD's rings and icons; sky, sea and wood are all
// tinted) in a box of the picture, in reference units (the pictures are 800 x 480). With
// `orYellow`, the bright yellow of a crosshair lit over something in reach counts too.
double PaleShare(const eng::Image& img, int x0, int y0, int x1, int y1, bool orYellow = false) {
    int pale = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::uint8_t* p = img.Pixel(x, y);
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            pale += (lo > 160 && hi - lo < 40) || (orYellow && p[0] > 200 && p[1] > 160 && p[2] < 90);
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
    bool lit = false; // may show lit yellow
};
constexpr HudPart kHud[] = {{"pause button", 748, 10, 790, 52},
                            {"jump button", 672, 342, 748, 418, true, true},
                            {"stick", 45, 305, 175, 435, true, true},
                            {"crosshair", 390, 230, 410, 250, false, false, true}};

// Whether the stick and the jump button are up is the HUD's own report (up before the first
// click into the game, away once the mouse is captured); the picture must agree with it.
void ExpectHud(const Moment& m, bool shown) {
    const bool touchControls = m.dump["hud"].value("touchControls", true);
    for (const HudPart& part : kHud) {
        const double pale = PaleShare(m.picture, part.x0, part.y0, part.x1, part.y1, part.lit);
        if (shown && (!part.touch || touchControls)) {
            EXPECT_GE(pale, 0.04) << "the " << part.name << " is missing";
        } else if (part.checkedAbsent) {
            EXPECT_LE(pale, 0.01) << "the " << part.name << " shows";
        }
    }
}

// Where things stand on the raft, and the input that walks the castaway up to one.
struct Spot {
    double x = 0, y = 0, z = 0;
};

Spot SpotOf(const nlohmann::json& a) { return a.is_array() && a.size() == 3 ? Spot{a[0], a[1], a[2]} : Spot{}; }

// The structures numbered in the save that are of kind `sid`, in number order.
std::vector<int> NumbersOf(const nlohmann::json& dump, int sid) {
    std::vector<int> out;
    static const std::regex kKey("([0-9]+)stct");
    for (const auto& [key, v] : dump["prefs"].items()) {
        std::smatch m;
        if (std::regex_match(key, m, kKey) && v["value"].is_string() &&
            v["value"].get<std::string>().rfind(std::to_string(sid) + ",", 0) == 0)
            out.push_back(std::stoi(m[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A structure's place from its save record "sid,x,y,z,face".
Spot StctAt(const nlohmann::json& dump, int no) {
    std::vector<double> f;
    std::stringstream ss(Pref(dump, std::to_string(no) + "stct"));
    for (std::string c; std::getline(ss, c, ',');) f.push_back(std::stod(c));
    return f.size() >= 4 ? Spot{f[1], f[2], f[3]} : Spot{};
}

// Degrees the castaway faces to the right of +z.
double YawOf(const nlohmann::json& dump) {
    const auto& f = dump["guide"]["facing"];
    return std::atan2(f[0].get<double>(), f[2].get<double>()) * 180.0 / 3.14159265358979;
}

// The captured mouse turns 0.15 degrees a pixel at the default sensitivity; a positive x
// turns right, a positive y looks down.
constexpr double kDegreesPerPixel = 0.15;

// The view tilts in steps of 9 degrees for 60 pixels, easing in towards its limit of 45
// degrees down; ten of them from a start's 8 degrees come to it.
std::string Tilt(int px, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "mouse-motion 0 " + std::to_string(px) + "\nwait 0.1\n";
    return s;
}

// The turn from facing `yaw` to facing the way from `from` to `to`, in degrees.
double TurnTo(const Spot& from, double yaw, const Spot& to) {
    double turn = std::atan2(to.x - from.x, to.z - from.z) * 180.0 / 3.14159265358979 - yaw;
    while (turn > 180.0) turn -= 360.0;
    while (turn < -180.0) turn += 360.0;
    return turn;
}
std::string Turn(double degrees) { return "mouse-motion " + std::to_string(std::lround(degrees / kDegreesPerPixel)) + " 0\nwait 0.2\n"; }
// Seconds of walking (two units a second) from `from` to `to`, and a little more to stand
// against it.
double WalkTime(const Spot& from, const Spot& to) { return std::hypot(to.x - from.x, to.z - from.z) / 2.0 + 0.3; }

// From `from`, facing `yaw`: turn to face `to`, walk into it (the castaway stops against
// it) and look down at it.
std::string WalkUpTo(const Spot& from, double yaw, const Spot& to) {
    std::ostringstream s;
    s << Turn(TurnTo(from, yaw, to)) << "key w down\nwait " << WalkTime(from, to) << "\nkey w up\nwait 0.3\n"
      << Tilt(60, 10) << "wait 0.8\n";
    return s.str();
}
// The same by way of `via`, a point of open floor (the castaway walks on past a straight
// line that would cross water).
std::string WalkUpTo(const Spot& from, double yaw, const Spot& via, const Spot& to) {
    std::ostringstream s;
    s << Turn(TurnTo(from, yaw, via)) << "key w down\nwait " << std::hypot(via.x - from.x, via.z - from.z) / 2.1
      << "\nkey w up\nwait 0.3\n";
    const double heading = yaw + TurnTo(from, yaw, via);
    return s.str() + WalkUpTo(via, heading, to);
}
// A short click into the game takes the pointer (with the hook in hand it throws nothing),
// then the view comes up to where a start looks (8 degrees down: nine a step upwards).
std::string LookUp() { return "tap 400 240\nwait 0.2\n" + Tilt(-60, 4); }

// The bag's slots as stored, kept up to date with what a run's input will put in and take
// out, so that a run's script can name the quick-bar key and the bag cell of an item.
struct BagModel {
    std::vector<std::pair<int, int>> slots;
    explicit BagModel(const nlohmann::json& dump) {
        std::vector<std::string> f;
        std::stringstream ss(Pref(dump, "bag"));
        for (std::string c; std::getline(ss, c, ',');) f.push_back(c);
        for (std::size_t i = 0; i + 1 < f.size(); i += 2)
            slots.emplace_back(f[i].empty() ? 0 : std::stoi(f[i]), f[i + 1].empty() ? 0 : std::stoi(f[i + 1]));
    }
    int SlotOf(int iid) const {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].first == iid && slots[i].second > 0) return static_cast<int>(i);
        return -1;
    }
    // Where the bag puts `num` more of `iid`: materials and structures onto their stack,
    // else into the bag's part (slot 6 up) before the quick bar; single items (tools, the
    // cup) into the first empty slot; the rest onto their stack, else the first empty slot.
    enum class Kind { material, single, other };
    void Add(int iid, Kind kind, int num = 1) {
        auto empty = [this](int from, int to) {
            for (int i = from; i < to && i < static_cast<int>(slots.size()); ++i)
                if (slots[i].second == 0) return i;
            return -1;
        };
        const int n = static_cast<int>(slots.size());
        int at = kind == Kind::single ? -1 : SlotOf(iid);
        if (at < 0 && kind == Kind::material) at = empty(6, n);
        if (at < 0) at = empty(0, n);
        if (at < 0) return;
        slots[at] = {iid, slots[at].second + num};
    }
    void Take(int iid) {
        const int at = SlotOf(iid);
        if (at >= 0 && --slots[at].second == 0) slots[at] = {0, 0};
    }
    // The number key that takes `iid` from the quick bar.
    std::string Key(int iid) const {
        const int at = SlotOf(iid);
        return at >= 0 && at < 6 ? std::to_string(at + 1) : "none";
    }
};
std::string PressKey(const std::string& k) { return "key " + k + " down\nkey " + k + " up\n"; }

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
// The use key, on the structure in front.
const char* kUse = "key e down\nkey e up\nwait 0.3\n";
const char* kEscape = "key escape down\nkey escape up\nwait 0.3\n";
// The play runs step 1/20 s (the hook, walking and build mode play as at any rate); the
// night's a coarse 1/4 s, so that the rest of the day is a thousand frames.
const std::vector<std::string> kPlayStep = {"--step", "0.05"};
const std::vector<std::string> kWaitStep = {"--step", "0.25"};

// Item and structure ids the day meets.
constexpr int kPlank = 1001, kScrap = 1002, kThatch = 1003, kCup = 1008, kRope = 1010, kSeaWater = 2000,
              kNail = 1007, kWater = 2001, kPotato = 2011, kMeat = 2005, kSpear = 3002, kChestItem = 4001, kPurifierItem = 4002;
// Open floor on the starting raft, clear of the structures the day builds.
constexpr Spot kRaftMiddle{-1.5, 0.73, -1.0};
constexpr int kFloorSid = 6, kChestSid = 14, kPurifierSid = 24;
// Ropes made beyond the guide's three: one for the second tile, two for the chest, the rest
// for the experience that takes the castaway to level 3 by the evening (the spear lesson's).
constexpr int kMoreRopes = 10;
// Nails (a scrap each) for later building, and the experience that completes level 3.
constexpr int kNails = 10;

TEST_F(FirstDayTest, ANewPlayersFirstDayAndTheNextStartFindsItAllWhereItWas) {
    // The first sitting follows the guide: every hand, story and arrow it shows, from the
    // start screen's new-game button to the sea water scooped at its arrow.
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
         // (W), look (a drag on the view, about 77 degrees left onto the guide's crate).
         "tap-widget BtnNewGame\nwait 5\nkey w down\nwait 0.3\nkey w up\nwait 2.5\ndrag 400 240 272 240 1\nwait 2.5\n",
         [](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "start"));
             EXPECT_EQ(m.dump["hud"]["guide"]["lesson"], "hook") << m.dump["hud"]["guide"].dump();
             EXPECT_EQ(PrefInt(m.dump, "time"), -1) << "the clock waits for the opening";
             EXPECT_EQ(m.dump["ocean"]["spawner"]["scale"], 0.0) << "no debris in view during the opening";
             // The lesson's backdrop dims the view; the pause button stays bright above it.
             EXPECT_GE(PaleShare(m.picture, 748, 10, 790, 52), 0.04) << "the pause button";
         }},
        {"hooked",
         // The last lesson: hold the button a second to throw, hold again to reel the crate in.
         // Its starter pack opens the sea; its three pages on the vitals are tapped away.
         "press 400 240\nwait 1\nrelease\nwait 1.5\npress 400 240\nwait 3\nrelease\nwait 1\n"
         "tap-widget UIMask\nwait 0.2\ntap-widget UIMask\nwait 0.2\ntap-widget UIMask\nwait 0.2\n",
         [](const Moment& m) {
             const nlohmann::json& hook = m.dump["ocean"]["hook"];
             EXPECT_FALSE(hook["out"].get<bool>()) << "reeled in";
             EXPECT_EQ(hook["lastCatch"], nlohmann::json::array({0})) << "the crate";
             EXPECT_EQ(PrefInt(m.dump, "isFirst"), 0);
             EXPECT_GE(PrefInt(m.dump, "time"), 1) << "the clock runs";
             for (int iid : {kPlank, kScrap, kThatch}) EXPECT_EQ(CountIn(Pref(m.dump, "bag"), iid), 30) << iid;
             EXPECT_EQ(m.dump["ocean"]["spawner"]["scale"], 1.0) << "the debris comes into view";
             EXPECT_GT(PrefInt(m.dump, "xp", 0), 0) << "experience for the catch";
             EXPECT_EQ(m.dump["hud"]["guide"]["overlay"], "");
             const auto& hands = m.dump["hud"]["guide"]["hands"];
             EXPECT_NE(std::find(hands.begin(), hands.end(), "BtnHand@BtnBlue"), hands.end()) << "a hand on crafting";
             ExpectHud(m, true);
             EXPECT_GT(MeanBrightness(m.picture, 0, 480), MeanBrightness(m.before->picture, 0, 480) * 1.2)
                 << "the lesson's backdrop and the pages gone";
         }},
        {"ropes",
         // The crafting button the hand points at, the rope it points at, three ropes.
         "tap-widget BtnBlue\nwait 0.3\ntap-widget Blue_1010\nwait 0.2\n" + Craft(3),
         [](const Moment& m) {
             EXPECT_TRUE(IsOpen(m.dump, "crafting")) << m.dump["hub"].dump();
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kRope), 3);
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kThatch), 30 - 3 * 2) << "two thatch a rope";
             EXPECT_EQ(Pref(m.dump, "noviceStep"), "0") << "the rope lesson learnt";
         }},
        {"purifier-task",
         // Back to the raft: the guide's story, two taps, then the purifier's task panel.
         "tap-widget BtnBack\nwait 0.3\ntap-widget StoryBg\nwait 0.2\ntap-widget StoryBg\nwait 0.2\n",
         [](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "crafting"));
             EXPECT_EQ(m.dump["hud"]["guide"]["taskName"], "净水器") << m.dump["hud"]["guide"].dump();
             EXPECT_GT(PrefInt(m.dump, "xp"), PrefInt(m.before->dump, "xp")) << "experience for what was made";
         }},
        {"crafted",
         // The tin can and the water purifier the guide asks for.
         "tap-widget BtnBlue\nwait 0.3\ntap-widget Blue_1008\nwait 0.2\n" + Craft(1) + "tap-widget Blue_4002\nwait 0.2\n" +
             Craft(1),
         [](const Moment& m) {
             const std::string bag = Pref(m.dump, "bag");
             EXPECT_EQ(CountIn(bag, kScrap), 30 - 2) << "two scraps a can: " << bag;
             EXPECT_EQ(CountIn(bag, kPlank), 30 - 5) << "five planks in the purifier";
             EXPECT_EQ(CountIn(bag, kRope), 3 - 2) << "two ropes in the purifier";
             EXPECT_EQ(CountIn(bag, kCup), 1 - 1) << "the can in the purifier";
             EXPECT_EQ(CountIn(bag, kPurifierItem), 1);
             EXPECT_EQ(Pref(m.dump, "noviceStep"), "0,4,1");
         }},
        {"in-hand",
         // Back to the raft, the build button the hand points at, the floor tile chosen.
         "tap-widget BtnBack\nwait 0.3\ntap-widget BtnBuild\nwait 2\ntap-widget Btn_6\nwait 0.3\n",
         [](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "crafting"));
             EXPECT_TRUE(m.dump["build"]["view"].get<bool>());
             ASSERT_TRUE(m.dump["build"].contains("hand"));
             EXPECT_EQ(m.dump["build"]["hand"]["sid"], kFloorSid);
             EXPECT_TRUE(m.dump["build"]["hand"]["fits"].get<bool>());
             ExpectHud(m, false);
         }},
        {"settled",
         "tap-widget BtnSettle\nwait 0.3\nconsole raft\n",
         [](const Moment& m) {
             const auto tiles = NumbersOf(m.dump, kFloorSid);
             ASSERT_EQ(tiles.size(), 1u) << "a floor tile recorded";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kRope), CountIn(Pref(m.before->dump, "bag"), kRope) - 1) << "a rope paid";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kPlank), CountIn(Pref(m.before->dump, "bag"), kPlank) - 2)
                 << "two planks paid";
             // Where the green piece was, the settled tile shows its planks.
             const auto at = ScreenOf(*m.output, tiles[0]);
             ASSERT_TRUE(at) << *m.output;
             EXPECT_GT(PatchShare(m.picture, at->first, at->second, &Wood), 0.6) << at->first << "," << at->second;
             EXPECT_GT(PatchShare(m.before->picture, at->first, at->second, &Green), 0.6)
                 << "the piece in hand was green there";
         }},
        {"purifier-in-hand",
         // The bag from the build screen, the purifier's cell, the info panel's build button.
         "tap-widget BtnBag\nwait 0.5\ntap-widget BagCell10\nwait 0.4\ntap-widget InfoBtnMid\nwait 0.4\n",
         [](const Moment& m) {
             EXPECT_TRUE(m.dump["build"]["view"].get<bool>());
             ASSERT_TRUE(m.dump["build"].contains("hand")) << m.dump["build"].dump();
             EXPECT_EQ(m.dump["build"]["hand"]["sid"], kPurifierSid) << "the water purifier in hand";
             EXPECT_TRUE(m.dump["build"]["hand"]["fits"].get<bool>());
             EXPECT_FALSE(IsOpen(m.dump, "bag"));
             ExpectHud(m, false);
         }},
        {"purifier-placed",
         "tap-widget BtnSettle\nwait 0.4\nconsole raft\n",
         [](const Moment& m) {
             ASSERT_EQ(NumbersOf(m.dump, kPurifierSid).size(), 1u) << "the purifier recorded";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kPurifierItem), 0) << "the bag item placed";
             EXPECT_EQ(NumbersOf(m.dump, kFloorSid), NumbersOf(m.before->dump, kFloorSid)) << "the tile under it stays";
             EXPECT_EQ(Pref(m.dump, "noviceStep"), "0,4,1,2");
             EXPECT_EQ(m.dump["hud"]["guide"]["story"], "太好了! 现在你有了一个水提纯器。");
         }},
        {"cup-made",
         // Out of build mode, the story's two taps, the second tin can, back to the raft.
         "tap-widget BtnBack\nwait 1.5\ntap-widget StoryBg\nwait 0.2\ntap-widget StoryBg\nwait 0.2\n"
         "tap-widget BtnBlue\nwait 0.3\ntap-widget Blue_1008\nwait 0.2\n" + Craft(1) + "tap-widget BtnBack\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_FALSE(m.dump["build"]["view"].get<bool>());
             EXPECT_EQ(Pref(m.dump, "noviceStep"), "0,4,1,2,5");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kCup), 1);
             const auto& hands = m.dump["hud"]["guide"]["hands"];
             EXPECT_EQ(hands.size(), 1u) << "a hand on the cup in the quick bar: " << hands.dump();
             ExpectHud(m, true);
         }},
        {"at-sea",
         // The cup from the quick bar with its number key, then about 41 degrees to the left
         // and two units on, to the arrow at the sea's edge.
         "key 2 down\nkey 2 up\nwait 0.5\ndrag 400 240 331 240 1\nwait 0.3\nkey w down\nwait 1\nkey w up\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_EQ(m.dump["hub"]["tool"]["iid"], kCup);
             EXPECT_TRUE(m.dump["guide"]["arrows"].empty()) << "the arrow went when reached: " << m.dump["guide"].dump();
             EXPECT_TRUE(m.dump["guide"]["fakeWater"].get<bool>());
         }},
        {"sea-water",
         "tap 400 240\nwait 1.5\n",
         [](const Moment& m) {
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kCup), 0) << Pref(m.dump, "bag");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kSeaWater), 1) << "a can of sea water: " << Pref(m.dump, "bag");
             EXPECT_EQ(Pref(m.dump, "noviceStep"), "0,4,1,2,5,6");
             ASSERT_EQ(m.dump["guide"]["arrows"].size(), 1u) << m.dump["guide"].dump();
             EXPECT_EQ(m.dump["guide"]["arrows"][0]["step"], 7) << "on to the purifier";
             ExpectHud(m, true);
         }},
    };
    Play("first", firstRun, kPlayStep);
    if (HasFatalFailure() || IsSkipped()) return;

    // A second start: the start screen offers continue now, and the raft comes back as it
    // was left, facing the way a start faces (the sea ahead, +z). The turns this sitting
    // makes are worked out from where the first left the castaway and the purifier.
    const nlohmann::json leftAt = last->dump;
    const Spot standing = SpotOf(leftAt["guide"]["player"]);
    const int purifierNo = NumbersOf(leftAt, kPurifierSid).at(0);
    const Spot purifier = StctAt(leftAt, purifierNo);
    const std::string purifierQueue = std::to_string(purifierNo) + "queue";
    using Kind = BagModel::Kind;
    BagModel bag(leftAt);
    for (int i = 0; i < kMoreRopes; ++i) bag.Add(kRope, Kind::material);
    bag.Add(kChestItem, Kind::material);
    const int chestCell = bag.SlotOf(kChestItem);
    // To the purifier and back the same way, then a turn to open water for the throw.
    const double toPurifier = TurnTo(standing, 0.0, purifier);
    constexpr double kThrowHeading = 35.0;
    // Planks dropped into the stream ahead of the castaway, where a one-second throw lands:
    // the sea's own drift is drawn afresh each run (only a monkey run fixes its draws), so
    // waiting for it would catch something different each time.
    std::string debris;
    {
        const double h = kThrowHeading * 3.14159265358979 / 180.0;
        for (const auto& [dx, dz] : {std::pair{-0.9, 3.9}, {-1.1, 5.4}, {-1.0, 6.9}, {-1.2, 8.4}}) {
            std::ostringstream o;
            o << "console debris 1001 " << standing.x + dx * std::cos(h) + dz * std::sin(h) << " "
              << standing.z - dx * std::sin(h) + dz * std::cos(h) << "\n";
            debris += o.str();
        }
    }
    const std::vector<Milestone> dayRun = {
        {"continued", "wait 1\ntap-widget BtnContinue\nwait 2\n",
         [&leftAt, standing](const Moment& m) {
             EXPECT_FALSE(IsOpen(m.dump, "start"));
             for (const char* k : {"bag", "noviceStep"}) EXPECT_EQ(Pref(m.dump, k), Pref(leftAt, k)) << k;
             EXPECT_EQ(NumbersOf(m.dump, kFloorSid), NumbersOf(leftAt, kFloorSid));
             EXPECT_EQ(NumbersOf(m.dump, kPurifierSid), NumbersOf(leftAt, kPurifierSid));
             EXPECT_GE(PrefInt(m.dump, "time"), PrefInt(leftAt, "time"));
             // What this sitting's turns start from.
             EXPECT_NEAR(YawOf(m.dump), 0.0, 1.0);
             const Spot at = SpotOf(m.dump["guide"]["player"]);
             EXPECT_NEAR(at.x, standing.x, 0.1);
             EXPECT_NEAR(at.z, standing.z, 0.1);
             ASSERT_EQ(m.dump["guide"]["arrows"].size(), 1u) << "the purifier's arrow again: " << m.dump["guide"].dump();
             ExpectHud(m, true);
         }},
        {"crafted-more",
         // The crafting screen (C): more rope among the materials; then, at level 2, a chest
         // among the structures and nails for later building.
         "key c down\nkey c up\nwait 0.5\ntap-widget BtnCat1\nwait 0.2\ntap-widget Blue_1010\nwait 0.2\n" + Craft(kMoreRopes) +
             "tap-widget BtnBack\nwait 0.5\nkey c down\nkey c up\nwait 0.5\ntap-widget BtnCat4\nwait 0.2\n"
             "tap-widget Blue_4001\nwait 0.2\n" + Craft(1) + "tap-widget BtnCat1\nwait 0.2\ntap-widget Blue_1007\nwait 0.2\n" +
             Craft(kNails) + "tap-widget BtnBack\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_GE(m.dump["hud"]["level"].get<int>(), 2) << "the chest's level";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kChestItem), 1) << Pref(m.dump, "bag");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kRope), kMoreRopes - 2) << "two ropes in the chest";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kNail), kNails);
             EXPECT_FALSE(IsOpen(m.dump, "crafting"));
         }},
        {"second-tile",
         // A second floor tile in build mode (B), settled where it is offered.
         std::string(kEnterBuild) + "tap-widget Btn_6\nwait 0.1\ntap-widget BtnSettle\nwait 0.2\nconsole raft\n",
         [](const Moment& m) {
             const auto tiles = NumbersOf(m.dump, kFloorSid);
             ASSERT_EQ(tiles.size(), 2u);
             const auto at = ScreenOf(*m.output, tiles[1]);
             ASSERT_TRUE(at) << *m.output;
             EXPECT_GT(PatchShare(m.picture, at->first, at->second, &Wood), 0.6) << at->first << "," << at->second;
         }},
        {"chest-placed",
         // The chest from the bag in build mode, settled where it is offered.
         "tap-widget BtnBag\nwait 0.5\ntap-widget BagCell" + std::to_string(chestCell) +
             "\nwait 0.4\ntap-widget InfoBtnMid\nwait 0.4\ntap-widget BtnSettle\nwait 0.4\nconsole raft\n"
             "tap-widget BtnBack\nwait 1.5\n",
         [](const Moment& m) {
             ASSERT_EQ(NumbersOf(m.dump, kChestSid).size(), 1u) << "the chest recorded: " << m.dump["build"].dump();
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kChestItem), 0) << "the bag item placed";
             EXPECT_FALSE(m.dump["build"]["view"].get<bool>());
             ExpectHud(m, true);
         }},
        {"at-purifier",
         // To the purifier the arrow points at: the hook in hand (key 1), a click into the
         // game for the mouse, the turn and the walk.
         "key 1 down\nkey 1 up\nwait 0.5\ntap 400 240\nwait 0.2\n" + WalkUpTo(standing, 0.0, purifier),
         [](const Moment& m) {
             EXPECT_TRUE(m.dump["guide"]["arrows"].empty()) << "reached: " << m.dump["guide"].dump();
             EXPECT_TRUE(IsOpen(m.dump, "use")) << "looking at the purifier: " << m.dump["hub"].dump();
         }},
        {"ordered",
         // Its production screen by the use key, drinkable water ordered where its hand
         // points (a can of sea water and a plank to burn), Escape back to the raft, where
         // the special offer a new player is shown then is closed with its back button.
         std::string(kUse) + "tap-widget Compound_2001\nwait 0.3\n" + kEscape + "tap-widget BtnGoback\nwait 0.3\n",
         [purifierQueue](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, purifierQueue).rfind("2001,", 0), 0u) << "water in the queue: " << Pref(m.dump, purifierQueue);
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kSeaWater), 0) << "the sea water poured in";
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kPlank), CountIn(Pref(m.before->dump, "bag"), kPlank) - 1)
                 << "a plank to burn";
             EXPECT_FALSE(IsOpen(m.dump, "com"));
             EXPECT_FALSE(IsOpen(m.dump, "special-offer"));
             ExpectHud(m, true);
         }},
        {"own-catch",
         // Back the way it came (S; a click while the purifier is in view would open it
         // again), level again, a turn to open water, a throw and a reel over planks.
         "key s down\nwait " + std::to_string(WalkTime(standing, purifier) - 0.65) + "\nkey s up\nwait 0.8\n" + LookUp() +
             Turn(kThrowHeading - toPurifier) + debris +
             "press 400 240\nwait 1\nrelease\nwait 1.5\npress 400 240\nwait 3\nrelease\nwait 0.5\n",
         [](const Moment& m) {
             const nlohmann::json& hook = m.dump["ocean"]["hook"];
             EXPECT_FALSE(hook["out"].get<bool>()) << "reeled in";
             const auto caught = hook["lastCatch"].get<std::vector<int>>();
             EXPECT_GE(std::count(caught.begin(), caught.end(), kPlank), 2) << hook.dump();
             EXPECT_GT(PrefInt(m.dump, "xp"), PrefInt(m.before->dump, "xp")) << "experience for the catch";
         }},
    };
    Play("day", dayRun, kPlayStep);
    if (HasFatalFailure() || IsSkipped()) return;

    // The evening's first sitting: to the chest, over the raft and the second tile, to put
    // the thatch and the scrap away (shift-clicks).
    const nlohmann::json dayEnd = last->dump;
    const int chestNo = NumbersOf(dayEnd, kChestSid).at(0);
    const std::string chestKey = std::to_string(chestNo) + "chest";
    const Spot chestFrom = SpotOf(dayEnd["guide"]["player"]), chest = StctAt(dayEnd, chestNo);
    bag = BagModel(dayEnd);
    std::string stow;
    for (int iid : {kThatch, kScrap})
        stow += "key leftshift down\ntap-widget BagCell" + std::to_string(bag.SlotOf(iid)) + "\nwait 0.2\nkey leftshift up\nwait 0.1\n";
    // Level 3 brings the daily bonus to the start screen: its first day's ten potatoes are
    // collected, and the special offer that follows it is closed.
    ASSERT_GE(dayEnd["hud"]["level"].get<int>(), 3);
    const std::vector<Milestone> chestRun = {
        {"bonus",
         "wait 1\ntap-widget BtnGet\nwait 2\ntap-widget BtnGoback\nwait 0.5\n",
         [](const Moment& m) {
             // (The sea's own drift may have brought potatoes too.)
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kPotato), CountIn(Pref(m.before->dump, "bag"), kPotato) + 10)
                 << Pref(m.dump, "bag");
             EXPECT_FALSE(IsOpen(m.dump, "daily-bonus"));
             EXPECT_FALSE(IsOpen(m.dump, "special-offer"));
             EXPECT_TRUE(IsOpen(m.dump, "start"));
         }},
        {"at-chest", "tap-widget BtnContinue\nwait 2\ntap 400 240\nwait 0.2\n" + WalkUpTo(chestFrom, 0.0, chest) + kUse,
         [](const Moment& m) {
             EXPECT_TRUE(IsOpen(m.dump, "chest")) << "the use key opens the chest: " << m.dump["hub"].dump();
         }},
        {"stowed", stow + kEscape,
         [chestKey](const Moment& m) {
             const std::string bagNow = Pref(m.dump, "bag"), chestNow = Pref(m.dump, chestKey);
             for (int iid : {kThatch, kScrap}) {
                 EXPECT_EQ(CountIn(bagNow, iid), 0) << iid << " out of the bag: " << bagNow;
                 EXPECT_EQ(CountIn(chestNow, iid), CountIn(Pref(m.before->dump, "bag"), iid))
                     << iid << " in the chest: " << chestNow;
             }
             EXPECT_FALSE(IsOpen(m.dump, "chest"));
             ExpectHud(m, true);
         }},
    };
    Play("evening", chestRun, kPlayStep);
    if (HasFatalFailure() || IsSkipped()) return;

    // The next: to the purifier for the water (by way of the starting raft's floor: the
    // straight way from the chest crosses water), drunk from the bag.
    const nlohmann::json chestEnd = last->dump;
    bag = BagModel(chestEnd);
    bag.Add(kWater, Kind::other);
    const int waterCell = bag.SlotOf(kWater);
    // What the purifier's slot still needed when its record was last written (it ends with
    // the seconds left then, so at most that is left now), waited for before the water is
    // taken out.
    const std::string queueAt = Pref(chestEnd, purifierQueue);
    const double left = queueAt.empty() ? 0.0 : std::stod(queueAt.substr(queueAt.rfind(',') + 1));
    // From the bag (Tab): its cell, the info panel's right button (drink, eat), Tab again.
    auto fromBag = [](int cell) {
        return "key tab down\nkey tab up\nwait 0.5\ntap-widget BagCell" + std::to_string(cell) +
               "\nwait 0.3\ntap-widget InfoBtnRight\nwait 0.3\nkey tab down\nkey tab up\nwait 0.5\n";
    };
    const std::vector<Milestone> waterRun = {
        {"purifier-ready",
         "wait 1\ntap-widget BtnContinue\nwait 2\ntap 400 240\nwait 0.2\n" +
             WalkUpTo(SpotOf(chestEnd["guide"]["player"]), 0.0, kRaftMiddle, purifier) + kUse + "wait " + std::to_string(left + 1.0) + "\n",
         [&queueAt](const Moment& m) {
             EXPECT_TRUE(IsOpen(m.dump, "com")) << m.dump["hub"].dump();
             EXPECT_EQ(queueAt.rfind("2001,", 0), 0u) << "the water waited in the purifier: " << queueAt;
             const nlohmann::json* com = nullptr;
             for (const auto& sc : m.dump["screens"])
                 if (sc["name"] == "com") com = &sc;
             ASSERT_NE(com, nullptr);
             bool ready = false;
             for (const auto& w : (*com)["ui"]) ready = ready || w["name"] == "ReadyUI";
             EXPECT_TRUE(ready) << "the water is done";
         }},
        {"drank",
         // The water taken out of its slot on the screen, then drunk from the bag.
         "tap-widget ReadyUI\nwait 0.3\n" + std::string(kEscape) + fromBag(waterCell),
         [purifierQueue](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, purifierQueue).rfind("0,", 0), 0u) << "the purifier emptied: " << Pref(m.dump, purifierQueue);
             // Counted against what the bag held before (a barrel hooked from the drift can
             // bring water and cans of its own).
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kWater), CountIn(Pref(m.before->dump, "bag"), kWater))
                 << "one taken out, one drunk: " << Pref(m.dump, "bag");
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kCup), CountIn(Pref(m.before->dump, "bag"), kCup) + 1)
                 << "the cup comes back";
             EXPECT_GE(PrefInt(m.dump, "tp"), std::min(100, PrefInt(m.before->dump, "tp") + 20)) << "the water counts";
             EXPECT_EQ(Pref(m.dump, "noviceStep"), "0,4,1,2,5,6,7");
             EXPECT_FALSE(IsOpen(m.dump, "bag"));
             EXPECT_FALSE(IsOpen(m.dump, "com"));
             ExpectHud(m, true);
         }},
    };
    Play("water", waterRun, kPlayStep);
    if (HasFatalFailure() || IsSkipped()) return;

    // The night's sitting: the evening waited for on the clock (the day's light lasts
    // 300 s), the spear lesson it brings, its shark fought off.
    const nlohmann::json eveningEnd = last->dump; // the water sitting's end
    bag = BagModel(eveningEnd);
    bag.Add(kSpear, Kind::single);
    const std::string spearKey = bag.Key(kSpear);
    bag.Add(kMeat, Kind::other);
    const int meatCell = bag.SlotOf(kMeat);
    // The night falls at 300 s on the clock; the wait ends two seconds into it (the clock
    // stands on the start screen, the first second of the sitting).
    const int nightIn = 300 + 2 - PrefInt(eveningEnd, "time");
    const Moment* quitting = nullptr;
    const std::vector<Milestone> nightRun = {
        {"night",
         // Waited for on the clock, to the first seconds of the night. The creatures' draws
         // are fixed first (the third console line): the lesson's shark comes from a side
         // drawn at random, and the walk and the blows below are for the side this seed
         // gives.
         "wait 1\ntap-widget BtnContinue\nconsole creature-seed 2\nwait " + std::to_string(nightIn) + "\n",
         [](const Moment& m) {
             EXPECT_EQ(m.dump["hub"]["banner"], "night");
             EXPECT_GE(PrefInt(m.dump, "time"), 300);
             EXPECT_GE(m.dump["hud"]["level"].get<int>(), 3) << "the spear lesson's level";
             EXPECT_TRUE(m.dump["guide"]["showSpear"].get<bool>()) << m.dump["guide"].dump();
             EXPECT_TRUE(m.dump["creatures"]["sharkScheduled"].get<bool>()) << "the lesson's shark on its way";
             EXPECT_LT(PrefInt(m.dump, "vp"), 100) << "food drains";
             EXPECT_LT(MeanBrightness(m.picture, 0, 120), 60.0) << "a dark sky";
         }},
        {"spear",
         // The crafting button the lesson's hand points at, the spear it offers, made.
         "tap-widget BtnBlue\nwait 0.5\ntap-widget Blue_3002\nwait 0.2\n" + Craft(1) + "tap-widget BtnBack\nwait 0.5\n",
         [](const Moment& m) {
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kSpear), 1) << Pref(m.dump, "bag");
             EXPECT_EQ(Pref(m.dump, "noviceStep"), "0,4,1,2,5,6,7,3") << "the spear lesson learnt";
             ExpectHud(m, true);
         }},
        {"shark",
         // The spear taken with its number key; the lesson's shark sets off 20 s after the
         // lesson began (as the night fell) and bites at the raft some 16 s later, for 10 s.
         PressKey(spearKey) + "wait 28\n",
         [](const Moment& m) {
             const nlohmann::json& shark = m.dump["creatures"]["shark"];
             EXPECT_FALSE(shark["idle"].get<bool>()) << "on its way or biting: " << shark.dump();
             EXPECT_EQ(shark["hp"], shark["maxHP"]);
             EXPECT_EQ(m.dump["hub"]["hand"]["object"], "Spear");
             ExpectHud(m, true);
         }},
        {"fought",
         // Turned onto the shark, a few steps towards it and blows 1.2 s apart. The
         // console's `aim` stands in for the mouse: where the shark bites is known only in
         // the middle of this sitting, and a script is written before its run starts (a
         // sitting left during the bite loses the attack).
         "console aim shark\nkey w down\nwait 0.8\nkey w up\nwait 0.3\n"
         "console aim shark\ntap 400 240\nwait 1.2\nconsole aim shark\ntap 400 240\nwait 1.2\n"
         "console aim shark\ntap 400 240\nwait 1.2\nconsole aim shark\ntap 400 240\nwait 1.2\n",
         [](const Moment& m) {
             const nlohmann::json& shark = m.dump["creatures"]["shark"];
             EXPECT_LE(shark["hp"].get<int>(), 0) << "three blows of 20 against 60: " << shark.dump();
             EXPECT_GE(m.dump["hub"]["hand"]["strikes"].get<int>(), 3);
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kMeat), CountIn(Pref(m.before->dump, "bag"), kMeat) + 1)
                 << "meat: " << Pref(m.dump, "bag");
             EXPECT_EQ(NumbersOf(m.dump, kFloorSid), NumbersOf(m.before->dump, kFloorSid)) << "no tile lost to the bite";
             ExpectHud(m, true);
         }},
        {"ate",
         // The steps towards the shark end off the raft's edge: back onto it, swimming
         // backwards and a jump (Space) up its edge; then the meat eaten from the bag.
         "key s down\nwait 0.5\nkey space down\nwait 0.1\nkey space up\nwait 1\nkey s up\nwait 0.5\n" + fromBag(meatCell),
         [&quitting](const Moment& m) {
             EXPECT_EQ(CountIn(Pref(m.dump, "bag"), kMeat), CountIn(Pref(m.before->dump, "bag"), kMeat) - 1)
                 << Pref(m.dump, "bag");
             EXPECT_GE(PrefInt(m.dump, "vp"), PrefInt(m.before->dump, "vp") + 7) << "the meat feeds";
             EXPECT_EQ(m.dump["hub"]["banner"], "night");
             EXPECT_GT(SpotOf(m.dump["guide"]["player"]).y, 0.5) << "on the raft again";
             EXPECT_FALSE(IsOpen(m.dump, "drowning-bar"));
             ExpectHud(m, true);
             quitting = &m;
         }},
    };
    Play("night", nightRun, kWaitStep);
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_NE(quitting, nullptr);
    const nlohmann::json atQuit = quitting->dump;

    const std::vector<Milestone> secondRun = {
        {"again", "wait 1\n",
         [&atQuit, chestKey, purifierQueue](const Moment& m) {
             // The start screen again, the raft rebuilt behind it.
             EXPECT_TRUE(IsOpen(m.dump, "start"));
             // The clock as stored at quitting: no second lost since the night run's last
             // dump, and no more than its closing frames (the last picture is written while
             // frames run on, as long as the machine takes) could add at the coarse step.
             EXPECT_GE(PrefInt(m.dump, "time"), PrefInt(atQuit, "time"));
             EXPECT_LE(PrefInt(m.dump, "time"), PrefInt(atQuit, "time") + 15);
             for (const char* v : {"vp", "tp", "hp"})
                 EXPECT_GE(PrefInt(m.dump, v, 100), PrefInt(atQuit, v, 100) - 1) << v << " as stored at quitting";
             for (const std::string& k : {std::string("bag"), chestKey, purifierQueue, std::string("noviceStep")})
                 EXPECT_EQ(Pref(m.dump, k), Pref(atQuit, k)) << k;
             for (int sid : {kFloorSid, kPurifierSid, kChestSid}) {
                 const auto nos = NumbersOf(m.dump, sid);
                 EXPECT_EQ(nos, NumbersOf(atQuit, sid)) << sid;
                 for (int no : nos) EXPECT_EQ(Pref(m.dump, std::to_string(no) + "stct"), Pref(atQuit, std::to_string(no) + "stct"));
             }
         }},
        {"resumed", "tap-widget BtnContinue\nwait 0.5\n",
         [&atQuit](const Moment& m) {
             EXPECT_EQ(Pref(m.dump, "bag"), Pref(atQuit, "bag"));
             EXPECT_EQ(Pref(m.dump, "playerPos"), Pref(atQuit, "playerPos"));
             EXPECT_EQ(PrefInt(m.dump, "xp"), PrefInt(atQuit, "xp"));
             // The clock and the vitals go on from what the start screen found stored (the
             // clock stands still there): half a second of play ticks once at most.
             const nlohmann::json& stored = m.before->dump;
             EXPECT_GE(PrefInt(m.dump, "time"), PrefInt(stored, "time"));
             EXPECT_LE(PrefInt(m.dump, "time"), PrefInt(stored, "time") + 2);
             for (const char* v : {"vp", "tp", "hp"}) {
                 EXPECT_LE(PrefInt(m.dump, v, 100), PrefInt(stored, v, 100)) << v;
                 EXPECT_GE(PrefInt(m.dump, v, 100), PrefInt(stored, v, 100) - 1) << v;
             }
             EXPECT_LT(MeanBrightness(m.picture, 0, 120), 60.0) << "still night: a dark sky";
             ExpectHud(m, true);
         }},
        {"raft-found",
         // The spear comes back in hand; build mode (B) wants the hook, taken with key 1.
         "key 1 down\nkey 1 up\nwait 0.5\n" + std::string(kEnterBuild) + "console raft\n",
         [](const Moment& m) {
             const auto tiles = NumbersOf(m.dump, kFloorSid);
             ASSERT_FALSE(tiles.empty());
             const auto at = ScreenOf(*m.output, tiles[0]);
             ASSERT_TRUE(at) << *m.output;
             EXPECT_GT(PatchShare(m.picture, at->first, at->second, &Wood), 0.4)
                 << "the tile at " << at->first << "," << at->second;
         }},
    };
    Play("second", secondRun, kPlayStep);
}

} // namespace
