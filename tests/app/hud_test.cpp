// The raft HUD read as a player reads it, through the real binary: what arrives in the bag,
// the info panel's delete, drink and tool paths, the clock, the hunger warning and the
// language. Each case plays a script and reads the state dump's "hud" object.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>


namespace {

using state_dump::BagCount;

class HudTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    // Plays `body` after a new game has entered play (or, with `resume`, right after the
    // saved game is continued); dumps are written where the body says.
    void Play(const std::string& body, const std::vector<std::string>& extra = {}, bool resume = false) {
        const std::string start =
            resume ? "console guide-done\nconsole continue\n" : "console guide-done\nconsole new-game\nwait 5\n";
        ProcessResult r = dir.Run("play", start + body + "quit\n", extra);
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    nlohmann::json Dump(const std::string& name) { return state_dump::Load(dir.File(name)); }
    std::string D(const std::string& name) { return "dump-state " + dir.File(name) + "\n"; }
    GameFolder dir{"saltwake-hud"};
};

TEST_F(HudTest, HookedPlanksReachTheBagWithABannerAndAFullBagSaysSo) {
    Play("console catch 1001 5\nwait-frames 2\n" + D("caught.json") + "console give 4001 20\n" +
         "console catch 1002 1\nwait-frames 2\n" + D("full.json"));
    nlohmann::json caught = Dump("caught.json");
    EXPECT_EQ(BagCount(caught, 1001), 5);
    ASSERT_EQ(caught["hud"]["banners"].size(), 1u) << caught["hud"].dump();
    EXPECT_EQ(caught["hud"]["banners"][0], "木板 x5");
    EXPECT_EQ(caught["hud"]["ratingDelay"], 150.0) << "the stand-in plugin answers \"0\": the default delay stays";
    nlohmann::json full = Dump("full.json");
    EXPECT_EQ(BagCount(full, 1002), 0);
    EXPECT_EQ(full["hud"]["hint"], "库存满了！");
    EXPECT_EQ(full["hud"]["banners"].size(), 1u) << "no banner for what did not fit";
}

TEST_F(HudTest, ConfirmingADeletionRemovesTheTrashedSlotNotTheTappedOne) {
    // Slot 1 holds A (water), slot 2 holds B (potatoes); tap A, trash B, confirm.
    Play("console give 2001 2\nconsole give 2002 3\ntap-widget Slot1\nwait-frames 2\n" + D("tapped.json") +
         "console trash 2\nwait-frames 2\n" + D("asked.json") + "tap-widget InfoBtnLeft\nwait-frames 2\n" +
         D("deleted.json"));
    nlohmann::json tapped = Dump("tapped.json");
    ASSERT_EQ(tapped["hud"]["quickBar"][1]["iid"], 2001);
    ASSERT_EQ(tapped["hud"]["quickBar"][2]["iid"], 2002);
    EXPECT_EQ(tapped["hud"]["info"]["right"], "喝");
    nlohmann::json asked = Dump("asked.json");
    EXPECT_EQ(asked["hud"]["info"]["title"], "警告");
    EXPECT_EQ(asked["hud"]["info"]["left"], "是");
    nlohmann::json deleted = Dump("deleted.json");
    EXPECT_EQ(BagCount(deleted, 2002), 0) << "B is gone";
    EXPECT_EQ(BagCount(deleted, 2001), 2) << "A stays";
    EXPECT_TRUE(deleted["hud"]["info"].is_null());
}

TEST_F(HudTest, DrinkingWaterGivesACupAndOtherDrinksTheBarrel) {
    Play("console give 2001 1\nconsole give 2018 1\ntap-widget Slot1\nwait-frames 2\ntap-widget InfoBtnRight\n"
         "wait-frames 2\n" + D("water.json") + "tap-widget Slot2\nwait-frames 2\ntap-widget InfoBtnRight\nwait-frames 2\n" +
         D("wine.json"));
    nlohmann::json water = Dump("water.json");
    EXPECT_EQ(BagCount(water, 2001), 0);
    EXPECT_EQ(BagCount(water, 1008), 1);
    nlohmann::json wine = Dump("wine.json");
    EXPECT_EQ(BagCount(wine, 2018), 0);
    EXPECT_EQ(BagCount(wine, 2017), 1);
    EXPECT_EQ(BagCount(wine, 1008), 1);
}

TEST_F(HudTest, TheLastDurabilityPointPutsTheHookBackInHand) {
    Play("console give 3002 1\ntap-widget Slot1\nwait-frames 2\n" + D("spear.json") + "console use-tool 39\n" +
         D("worn.json") + "console use-tool 1\nwait-frames 2\n" + D("broken.json"));
    nlohmann::json spear = Dump("spear.json");
    EXPECT_EQ(spear["hud"]["tool"]["iid"], 3002);
    EXPECT_EQ(spear["hud"]["btnMain"], "usetool");
    EXPECT_TRUE(spear["hud"]["info"].is_null()) << "a tool in the quick bar goes to the hand, no panel";
    nlohmann::json worn = Dump("worn.json");
    EXPECT_EQ(worn["hud"]["tool"]["hp"], 1);
    EXPECT_NEAR(worn["hud"]["durable"].get<double>(), 1.0 / 40.0, 1e-4);
    nlohmann::json broken = Dump("broken.json");
    EXPECT_EQ(broken["hud"]["tool"]["iid"], 3000);
    EXPECT_EQ(broken["hud"]["btnMain"], "collect");
    EXPECT_EQ(BagCount(broken, 3002), 0);
}

TEST_F(HudTest, TheClockReadsTheGameTimeByDayAndNight) {
    // The saved time of a new game, then the saved game continued: no tick runs before the
    // console's ticks, so each dump is at a known time.
    Play(D("start.json"));
    const int t0 = Dump("start.json")["prefs"]["time"]["value"].get<int>();
    ASSERT_LT(t0, 299);
    struct Case {
        int time;
        const char* clock;
    };
    const Case cases[] = {{299, "17:58"}, {300, "18:00"}, {419, "05:54"}, {420, "06:00"}};
    std::string body;
    int at = t0;
    for (const Case& c : cases) {
        body += "console clock " + std::to_string(c.time - at) + "\n" + D("t" + std::to_string(c.time) + ".json");
        at = c.time;
    }
    Play(body, {}, true);
    for (const Case& c : cases) {
        nlohmann::json j = Dump("t" + std::to_string(c.time) + ".json");
        ASSERT_EQ(j["prefs"]["time"]["value"].get<int>(), c.time);
        EXPECT_EQ(j["hud"]["clock"], c.clock) << c.time;
    }
}

TEST_F(HudTest, TheDayCounterReadsTheDayNumberAndANewGameBeginsOnDayZero) {
    // The day number counts whole days played (the first day is day 0; day 1 begins at
    // 420 s, the day the first creature may come); the counter shows it before " 天".
    Play(D("start.json"));
    const nlohmann::json start = Dump("start.json");
    EXPECT_EQ(start["hud"]["day"], "0 天");
    const int t0 = start["prefs"]["time"]["value"].get<int>();
    Play("console clock " + std::to_string(419 - t0) + "\n" + D("last.json") + "console clock 1\n" + D("next.json") +
             "console clock 840\n" + D("third.json"),
         {}, true);
    EXPECT_EQ(Dump("last.json")["hud"]["day"], "0 天") << "419 s is still the first day";
    EXPECT_EQ(Dump("next.json")["hud"]["day"], "1 天");
    EXPECT_EQ(Dump("third.json")["hud"]["day"], "3 天");
}

TEST_F(HudTest, HungerWarningBelowTwentyAndItsRingGoAtTwenty) {
    Play("console vitals 19 50 50\n" + D("hungry.json") + "console vitals 20 50 50\n" + D("fed.json") +
         "console vitals 19 19 50\n" + D("pain.json") + "console vitals 30 19 50\n" + D("thirsty.json"));
    nlohmann::json hungry = Dump("hungry.json");
    EXPECT_EQ(hungry["hud"]["warning"], "我太饿了 !");
    EXPECT_TRUE(hungry["hud"]["vpRing"]);
    EXPECT_TRUE(hungry["hud"]["vp"]["refill"]);
    EXPECT_EQ(hungry["hud"]["vp"]["value"], "19");
    nlohmann::json fed = Dump("fed.json");
    EXPECT_EQ(fed["hud"]["warning"], "");
    EXPECT_FALSE(fed["hud"]["vpRing"]);
    EXPECT_TRUE(fed["hud"]["vp"]["refill"]) << "50 or less keeps the refill button";
    EXPECT_EQ(Dump("pain.json")["hud"]["warning"], "我很痛苦 !");
    // Food back while water is still short: the warning and the food ring stay.
    nlohmann::json thirsty = Dump("thirsty.json");
    EXPECT_NE(thirsty["hud"]["warning"], "");
    EXPECT_TRUE(thirsty["hud"]["vpRing"]);
    EXPECT_TRUE(thirsty["hud"]["tpRing"]);
}

TEST_F(HudTest, EnglishShowsTheSameHudInEnglishAndTheConsoleSwitchesBack) {
    Play("console vitals 19 50 50\n" + D("en.json") + "console lang zh\nwait-frames 2\n" + D("zh.json"),
         {"--lang", "en"});
    nlohmann::json en = Dump("en.json");
    EXPECT_EQ(en["hud"]["lang"], "en");
    EXPECT_EQ(en["hud"]["warning"], "I'm too hungry !");
    EXPECT_EQ(en["hud"]["levelLabel"], "Lv.1");
    EXPECT_EQ(en["hud"]["day"].get<std::string>().rfind("Day ", 0), 0u) << en["hud"]["day"];
    EXPECT_EQ(en["hud"]["quickBar"][0]["name"], "Hook");
    nlohmann::json zh = Dump("zh.json");
    EXPECT_EQ(zh["hud"]["lang"], "zh");
    EXPECT_EQ(zh["hud"]["levelLabel"], "等级.1");
    EXPECT_EQ(zh["hud"]["warning"], "我太饿了 !");
    EXPECT_EQ(zh["prefs"]["lang"]["value"], "zh") << "the console's choice is stored";
}

} // namespace
