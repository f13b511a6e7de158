// The first-play guide played through the real binary by a new player's input alone: the
// start screen's new-game button, the opening's three lessons (the W key, a look drag, the
// left button held to throw the hook at the guide's crate), the starter pack's overlay, the
// crafting lessons on the crafting screen (rope, tin can, purifier), placing the purifier
// in build mode's guided sequence, the second tin can, the cup taken with its number key,
// the walk to the arrow at the sea's edge, the scoop; then, in a second sitting, the walk to
// the purifier, its production screen opened with the use key (E), drinkable water ordered
// where the screen's hand points, its 40 s waited out, the water taken out of the queue's
// slot, the screen closed with Escape, and the first drink. Each milestone's state dump
// shows the prompt a player reads and the guide's steps as stored.
//
// The turns and walks are worked out from the raft's layout: the castaway starts at
// (0.5, 1.13) after the move lesson, the guide's crate floats at (-7.5, 3.4), the floor
// tile goes to (-1.5, 4.5), the purifier to (-2, 4), the arrow to the sea to (-2, 0); a
// drag turns 0.6 degrees a pixel and the castaway walks 2 units a second.
#include "support/run_process.h"
#include "support/slot_list.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using slot_list::CountIn;
using state_dump::Pref;

namespace fs = std::filesystem;

nlohmann::json Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nlohmann::json();
    return nlohmann::json::parse(in);
}

int PrefInt(const nlohmann::json& dump, const std::string& key, int fallback = -1) {
    const auto& p = dump["prefs"];
    return p.contains(key) && p[key]["value"].is_number() ? p[key]["value"].get<int>() : fallback;
}

bool Has(const nlohmann::json& list, const std::string& what) {
    return list.is_array() && std::find(list.begin(), list.end(), what) != list.end();
}

std::vector<int> Steps(const nlohmann::json& dump) {
    return dump["guide"]["steps"].is_array() ? dump["guide"]["steps"].get<std::vector<int>>() : std::vector<int>{};
}

bool HasStep(const nlohmann::json& dump, int step) {
    const auto s = Steps(dump);
    return std::find(s.begin(), s.end(), step) != s.end();
}

const nlohmann::json* ScreenOf(const nlohmann::json& dump, const std::string& name) {
    for (const auto& s : dump["screens"])
        if (s["name"] == name) return &s;
    return nullptr;
}

bool ScreenHasWidget(const nlohmann::json& dump, const std::string& screen, const std::string& widget) {
    const nlohmann::json* s = ScreenOf(dump, screen);
    if (!s) return false;
    for (const auto& w : (*s)["ui"])
        if (w["name"] == widget) return true;
    return false;
}

const nlohmann::json& Guide(const nlohmann::json& dump) { return dump["hud"]["guide"]; }

// The milestones, in playing order: the input that reaches each, then a state dump.
struct Milestone {
    const char* name;
    const char* input;
};
const Milestone kGuide[] = {
    {"start", "wait 1\n"},
    {"move", "tap-widget BtnNewGame\nwait 5\n"},
    {"look", "key w down\nwait 0.3\nkey w up\nwait 2.5\n"},
    // About 77 degrees to the left, towards the crate.
    {"hook", "drag 400 240 272 240 1\nwait 2.5\n"},
    // Held a second to throw, held again to reel the crate in.
    {"caught", "press 400 240\nwait 1\nrelease\nwait 1.5\npress 400 240\nwait 3\nrelease\nwait 1\n"},
    {"overlay-done", "tap-widget UIMask\nwait 0.2\ntap-widget UIMask\nwait 0.2\ntap-widget UIMask\nwait 0.2\n"},
    {"crafting", "tap-widget BtnBlue\nwait 0.3\n"},
    {"rope1", "tap-widget Blue_1010\ntap-widget BtnCraft\nwait 0.7\n"},
    {"rope3", "tap-widget BtnCraft\nwait 0.7\ntap-widget BtnCraft\nwait 0.7\n"},
    {"story1", "tap-widget BtnBack\nwait 0.3\n"},
    {"story2", "tap-widget StoryBg\nwait 0.2\n"},
    {"purifier-task", "tap-widget StoryBg\nwait 0.2\n"},
    {"crafting2", "tap-widget BtnBlue\nwait 0.3\n"},
    {"can1", "tap-widget Blue_1008\ntap-widget BtnCraft\nwait 0.7\n"},
    {"purifier", "tap-widget Blue_4002\ntap-widget BtnCraft\nwait 0.7\n"},
    {"build-prompt", "tap-widget BtnBack\nwait 0.3\n"},
    {"build", "tap-widget BtnBuild\nwait 2\n"},
    {"floor", "tap-widget Btn_6\nwait 0.3\ntap-widget BtnSettle\nwait 0.3\n"},
    // The bag from the build screen, the purifier in it (bag cell 10), its build button.
    {"purifier-in-hand", "tap-widget BtnBag\nwait 0.5\ntap-widget BagCell10\nwait 0.4\ntap-widget InfoBtnMid\nwait 0.4\n"},
    {"placed", "tap-widget BtnSettle\nwait 0.4\n"},
    {"story3", "tap-widget BtnBack\nwait 1.5\ntap-widget StoryBg\nwait 0.2\n"},
    {"can-task", "tap-widget StoryBg\nwait 0.2\n"},
    {"can2", "tap-widget BtnBlue\nwait 0.3\ntap-widget Blue_1008\ntap-widget BtnCraft\nwait 0.7\n"},
    {"cup-hand", "tap-widget BtnBack\nwait 0.5\n"},
    {"cup", "key 2 down\nkey 2 up\nwait 0.5\n"},
    // About 41 degrees to the left and two units on, to the arrow at the sea's edge.
    {"at-sea", "drag 400 240 331 240 1\nwait 0.3\nkey w down\nwait 1\nkey w up\nwait 0.5\n"},
    {"fetched", "tap 400 240\nwait 1.5\n"},
};
// The second sitting: the game quit with sea water in the bag and the purifier on the
// raft; continued, the purifier rebuilt from the save is the one the arrow points at.
const Milestone kSecondSitting[] = {
    {"resumed", "wait 1\ntap-widget BtnContinue\nwait 3\n"},
    // The castaway faces forward again: about 9 degrees to the left and three units on to
    // the purifier; then a look down at it.
    {"at-purifier", "drag 400 240 384 240 0.5\nwait 0.3\nkey w down\nwait 1.5\nkey w up\nwait 0.3\n"
                    "drag 400 240 400 330 0.5\nwait 1.2\n"},
    {"com", "key e down\nkey e up\nwait 0.3\n"},
    {"made", "tap-widget Compound_2001\nwait 0.3\n"},
    {"ready", "wait 41\n"},
    {"taken", "tap-widget ReadyUI\nwait 0.3\n"},
    {"closed", "key escape down\nkey escape up\nwait 0.5\n"},
    {"drunk", "key 2 down\nkey 2 up\nwait 0.3\nkey f down\nkey f up\nwait 0.5\n"},
};

class GuideFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir("saltwake-guide");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    // One run of the real binary on this test's save through `milestones`.
    template <std::size_t N>
    void Play(const std::string& run, const Milestone (&milestones)[N]) {
        std::string script;
        for (const Milestone& m : milestones)
            script += std::string("# ") + m.name + "\n" + m.input + "dump-state " + dir + "/" + m.name + ".json\n";
        std::ofstream(dir + "/" + run + ".txt") << script << "quit\n";
        ProcessResult r =
            RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", dir + "/data", "--script", dir + "/" + run + ".txt"});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        for (const Milestone& m : milestones) ASSERT_FALSE(At(m.name).is_null()) << "no state dump for " << m.name;
    }
    const nlohmann::json& At(const std::string& name) {
        auto it = dumps.find(name);
        if (it == dumps.end()) it = dumps.emplace(name, Load(dir + "/" + name + ".json")).first;
        return it->second;
    }
    std::string dir;
    std::map<std::string, nlohmann::json> dumps;
};

TEST_F(GuideFlowTest, ANewPlayerFollowsTheGuideFromTheFirstPlankToTheFirstDrink) {
    Play("first", kGuide);
    if (HasFatalFailure()) return;
    Play("second", kSecondSitting);
    if (HasFatalFailure()) return;

    {
        SCOPED_TRACE("the start screen");
        const auto& d = At("start");
        EXPECT_TRUE(ScreenHasWidget(d, "start", "Hand")) << "a hand on new game";
        EXPECT_TRUE(d["guide"]["first"].get<bool>());
    }
    {
        SCOPED_TRACE("the opening's lessons");
        const auto& move = At("move");
        EXPECT_EQ(Guide(move)["lesson"], "move");
        // Played with the mouse and keys: the lessons name them.
        EXPECT_EQ(Guide(move)["message"], "按 W/A/S/D 进行移动，注意别下海哦");
        EXPECT_TRUE(Guide(move)["dark"].get<bool>());
        EXPECT_TRUE(Has(Guide(move)["hands"], "MoveHand@Anchor_BL")) << Guide(move).dump();
        EXPECT_EQ(PrefInt(move, "time"), -1) << "the game proper waits for the opening";
        const auto& look = At("look");
        EXPECT_EQ(Guide(look)["lesson"], "look");
        EXPECT_EQ(Guide(look)["message"], "按住鼠标拖动画面可以调整视角，去看看一望无际的大海吧");
        const auto& hook = At("hook");
        EXPECT_EQ(Guide(hook)["lesson"], "hook");
        EXPECT_EQ(Guide(hook)["message"], "按住 鼠标左键，扔出钩子，去钩回来一些必需品吧");
        EXPECT_TRUE(Has(Guide(hook)["hands"], "CollectHand@Anchor_BR"));
        EXPECT_EQ(PrefInt(hook, "time"), -1);
    }
    {
        SCOPED_TRACE("the crate and the starter pack");
        const auto& d = At("caught");
        EXPECT_FALSE(d["guide"]["first"].get<bool>()) << "the opening ended";
        EXPECT_EQ(PrefInt(d, "isFirst"), 0);
        EXPECT_GE(PrefInt(d, "time"), 1) << "the tick runs";
        EXPECT_FALSE(Has(d["hub"]["open"], "guide"));
        EXPECT_FALSE(Guide(d)["dark"].get<bool>());
        EXPECT_EQ(PrefInt(d, "IsFirstBox"), 1) << d["ocean"].dump();
        for (int iid : {1001, 1002, 1003}) EXPECT_EQ(CountIn(Pref(d, "bag"), iid), 30) << iid;
        EXPECT_EQ(Guide(d)["overlay"], "留意你的饱食、饮水和健康。");
        const auto& after = At("overlay-done");
        EXPECT_EQ(Guide(after)["overlay"], "");
        EXPECT_TRUE(Has(Guide(after)["hands"], "BtnHand@BtnBlue")) << Guide(after).dump();
        EXPECT_EQ(Guide(after)["message"], "在这里你可以建造你需要的道具。");
    }
    {
        SCOPED_TRACE("the rope lesson");
        EXPECT_TRUE(ScreenHasWidget(At("crafting"), "crafting", "GuideHand_1010")) << At("crafting")["screens"].dump();
        EXPECT_EQ(Guide(At("crafting"))["message"], "") << "the button's words go with its hand";
        EXPECT_TRUE(Steps(At("rope1")).empty()) << "the first rope into an empty bag teaches nothing yet";
        EXPECT_EQ(Steps(At("rope3")), std::vector<int>{0});
        EXPECT_TRUE(ScreenHasWidget(At("rope3"), "crafting", "GuideHand_1008")) << "on to the tin can";
        EXPECT_EQ(Guide(At("story1"))["story"], "很好! 现在我们要建一个净水器。");
        EXPECT_EQ(Guide(At("story2"))["story"], "去制作一个空罐头。");
        const auto& task = At("purifier-task");
        EXPECT_EQ(Guide(task)["story"], "");
        EXPECT_EQ(Guide(task)["taskName"], "净水器");
        EXPECT_EQ(Guide(task)["taskCounts"], nlohmann::json({"30/5", "3/2", "0/1"}));
    }
    {
        SCOPED_TRACE("the tin can and the purifier");
        EXPECT_TRUE(ScreenHasWidget(At("crafting2"), "crafting", "GuideHand_1008"));
        EXPECT_EQ(Steps(At("can1")), (std::vector<int>{0, 4}));
        const auto& d = At("purifier");
        EXPECT_EQ(Steps(d), (std::vector<int>{0, 4, 1}));
        EXPECT_EQ(CountIn(Pref(d, "bag"), 4002), 1);
        EXPECT_FALSE(Guide(d).contains("taskName")) << "the purifier's task closed once it could be made";
        const auto& prompt = At("build-prompt");
        EXPECT_TRUE(Has(Guide(prompt)["hands"], "BtnHand@BtnBuild")) << Guide(prompt).dump();
        EXPECT_EQ(Guide(prompt)["message"], "在这里你可以造你的筏子。");
    }
    {
        SCOPED_TRACE("placing the purifier");
        EXPECT_TRUE(At("build")["build"]["view"].get<bool>());
        EXPECT_EQ(Pref(At("floor"), "1stct").rfind("6,", 0), 0u) << "a floor tile first";
        const auto& hand = At("purifier-in-hand")["build"]["hand"];
        EXPECT_EQ(hand["sid"], 24) << At("purifier-in-hand")["build"].dump();
        const auto& d = At("placed");
        EXPECT_EQ(Pref(d, "2stct").rfind("24,", 0), 0u) << Pref(d, "2stct");
        EXPECT_EQ(Steps(d), (std::vector<int>{0, 4, 1, 2}));
        EXPECT_EQ(Guide(d)["story"], "太好了! 现在你有了一个水提纯器。");
        EXPECT_TRUE(d["guide"]["purifier"].is_array()) << "the guide's purifier";
        EXPECT_EQ(Guide(At("story3"))["story"], "再造一个空罐子，我就告诉你怎么净化水。");
        const auto& task = At("can-task");
        EXPECT_EQ(Guide(task)["taskName"], "空罐头");
        EXPECT_EQ(Guide(task)["taskCounts"], nlohmann::json({"0/1"}));
    }
    {
        SCOPED_TRACE("the second tin can and the cup");
        const auto& d = At("can2");
        EXPECT_EQ(Steps(d), (std::vector<int>{0, 4, 1, 2, 5}));
        EXPECT_FALSE(Guide(d).contains("taskName")) << "the tin-can task is done";
        EXPECT_TRUE(Has(Guide(At("cup-hand"))["hands"], "CupHand@Slot1")) << Guide(At("cup-hand")).dump();
        const auto& cup = At("cup");
        EXPECT_EQ(cup["hub"]["tool"]["iid"], 1008);
        EXPECT_TRUE(Guide(cup)["hands"].empty()) << "taking the cup removes its hand";
        ASSERT_EQ(cup["guide"]["arrows"].size(), 1u) << cup["guide"].dump();
        EXPECT_EQ(cup["guide"]["arrows"][0]["step"], 6);
    }
    {
        SCOPED_TRACE("fetching sea water");
        const auto& d = At("at-sea");
        EXPECT_TRUE(d["guide"]["arrows"].empty()) << "the arrow went when reached: " << d["guide"].dump();
        EXPECT_TRUE(d["guide"]["fakeWater"].get<bool>());
        EXPECT_TRUE(Has(Guide(d)["hands"], "WaterHand@Anchor_BR")) << Guide(d).dump();
        const auto& f = At("fetched");
        EXPECT_TRUE(HasStep(f, 6));
        EXPECT_EQ(CountIn(Pref(f, "bag"), 2000), 1) << Pref(f, "bag");
        EXPECT_TRUE(Guide(f)["hands"].empty());
        ASSERT_EQ(f["guide"]["arrows"].size(), 1u) << f["guide"].dump();
        EXPECT_EQ(f["guide"]["arrows"][0]["step"], 7);
        EXPECT_EQ(f["guide"]["arrows"][0]["position"], f["guide"]["purifier"]) << "over the purifier";
    }
    {
        SCOPED_TRACE("the next sitting");
        const auto& d = At("resumed");
        EXPECT_GE(PrefInt(d, "time"), PrefInt(At("fetched"), "time")) << "ticking play again";
        ASSERT_EQ(d["guide"]["arrows"].size(), 1u) << "the purifier's arrow again: " << d["guide"].dump();
        EXPECT_EQ(d["guide"]["arrows"][0]["step"], 7);
        EXPECT_EQ(d["guide"]["purifier"], At("fetched")["guide"]["purifier"]) << "the purifier rebuilt from the save";
    }
    {
        SCOPED_TRACE("purifying and the first drink");
        const auto& d = At("at-purifier");
        EXPECT_TRUE(d["guide"]["arrows"].empty()) << "reached: " << d["guide"].dump();
        EXPECT_TRUE(Has(d["hub"]["open"], "use")) << "looking at the purifier";
        EXPECT_TRUE(Has(Guide(d)["hands"], "ComHand@Anchor_BR")) << Guide(d).dump();
        const auto& com = At("com");
        EXPECT_TRUE(Has(com["hub"]["open"], "com")) << "the use key opens the purifier's screen: " << com["hub"].dump();
        EXPECT_TRUE(ScreenHasWidget(com, "com", "Hand")) << "the screen points at drinkable water";
        const auto& made = At("made");
        EXPECT_FALSE(HasStep(made, 7)) << "queueing drinkable water teaches nothing yet";
        EXPECT_EQ(made["crafting"]["queues"]["2"]["record"].get<std::string>().rfind("2001,", 0), 0u)
            << made["crafting"].dump();
        EXPECT_EQ(CountIn(Pref(made, "bag"), 2000), 0) << "the sea water poured in";
        EXPECT_EQ(CountIn(Pref(made, "bag"), 1001), CountIn(Pref(com, "bag"), 1001) - 1) << "a plank burnt";
        EXPECT_FALSE(ScreenHasWidget(made, "com", "Hand")) << "the hand goes once ordered";
        EXPECT_TRUE(ScreenHasWidget(At("ready"), "com", "ReadyUI")) << "done after its 40 s";
        const auto& t = At("taken");
        EXPECT_TRUE(HasStep(t, 7));
        EXPECT_EQ(CountIn(Pref(t, "bag"), 2001), 1);
        EXPECT_TRUE(Guide(t)["hands"].empty()) << Guide(t).dump();
        EXPECT_EQ(t["crafting"]["queues"]["2"]["record"].get<std::string>().rfind("0,", 0), 0u) << "the slot emptied";
        const auto& closed = At("closed");
        EXPECT_FALSE(Has(closed["hub"]["open"], "com")) << "Escape closes the screen";
        EXPECT_TRUE(closed["hud"]["visible"].get<bool>());
        const auto& drunk = At("drunk");
        EXPECT_GT(PrefInt(drunk, "tp"), PrefInt(closed, "tp"));
        EXPECT_EQ(CountIn(Pref(drunk, "bag"), 2001), 0);
        EXPECT_EQ(CountIn(Pref(drunk, "bag"), 1008), 1) << "the cup comes back";
        // Every step the guide taught, stored in the order it was learnt.
        EXPECT_EQ(Pref(drunk, "noviceStep"), "0,4,1,2,5,6,7");
        EXPECT_EQ(PrefInt(drunk, "isNovice"), 1) << "the spear and the sea chart are still to come";
    }
}

// The opening's words follow the player's device: the bound keys, a mouse drag and the
// main action's binding on a keyboard (in either language, after a rebinding), the stick,
// the screen and the throw button once a finger touches, the pad's sticks and trigger on a
// pad; the look lesson also ends on a turn by the pad's right stick.
const Milestone kDevices[] = {
    {"keys", "wait 1\ntap-widget BtnNewGame\nwait 5\n"},
    {"keys-en", "console lang en\nwait 0.2\n"},
    {"rebound", "console bind moveForward i\nwait 0.2\n"},
    // A finger on the stick's centre (it does not move it).
    {"finger", "finger-tap 110 370\nwait 0.3\n"},
    {"pad", "pad rightx 0.6\nwait 0.2\npad rightx 0\nwait 0.2\n"},
    {"look", "key i down\nwait 0.3\nkey i up\nwait 2.5\n"},
    {"look-zh", "console lang zh\nwait 0.2\n"},
    {"looked", "pad rightx 0.6\nwait 0.5\npad rightx 0\nwait 0.3\n"},
    {"hook", "console lang en\nwait 2.5\n"},
    {"hook-keys", "key i down\nwait 0.1\nkey i up\nwait 0.2\n"},
    {"hook-finger", "finger-tap 110 370\nwait 0.3\n"},
};

TEST_F(GuideFlowTest, TheOpeningLessonsNameTheKeysOnTheDesktopAndTheStickOnTouch) {
    Play("devices", kDevices);
    if (HasFatalFailure()) return;
    auto lesson = [&](const char* name) { return Guide(At(name))["lesson"].get<std::string>(); };
    auto message = [&](const char* name) { return Guide(At(name))["message"].get<std::string>(); };
    EXPECT_EQ(lesson("keys"), "move");
    EXPECT_EQ(message("keys"), "按 W/A/S/D 进行移动，注意别下海哦");
    EXPECT_EQ(message("keys-en"), "Press W/A/S/D to move, and mind you don't fall into the sea");
    EXPECT_EQ(message("rebound"), "Press I/A/S/D to move, and mind you don't fall into the sea");
    EXPECT_EQ(lesson("finger"), "move") << "touching the stick is not moving it";
    EXPECT_EQ(message("finger"), "Slide the stick to move, and mind you don't fall into the sea");
    EXPECT_EQ(lesson("pad"), "move") << "looking is not walking";
    EXPECT_EQ(message("pad"), "Push the left stick to move, and mind you don't fall into the sea");
    EXPECT_EQ(lesson("look"), "look") << "the rebound key walked";
    EXPECT_EQ(message("look"), "Drag with the mouse to look around the endless sea");
    EXPECT_EQ(message("look-zh"), "按住鼠标拖动画面可以调整视角，去看看一望无际的大海吧");
    EXPECT_EQ(lesson("looked"), "") << "the pad's turn ends the look lesson";
    EXPECT_EQ(lesson("hook"), "hook");
    EXPECT_EQ(message("hook"), "Hold RT to cast the hook and pull in what you need");
    EXPECT_EQ(message("hook-keys"), "Hold Mouse Left to cast the hook and pull in what you need");
    EXPECT_EQ(message("hook-finger"), "Hold the throw button to cast the hook and pull in what you need");
}
} // namespace
