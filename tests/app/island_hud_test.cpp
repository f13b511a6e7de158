// The island HUD through the real binary, headless, read from the dump's "hud" as a
// player would see it: the vitals and clock, the warnings and their rings, a tool taken
// from the quick bar and the ones refused on an island, the tool worn to nothing, the bag
// panel, the boat turning the main button into the hand that opens the sea chart (the HUD
// hidden under it and back when it closes), the pause key, and the raft's HUD hiding under
// the chart too.
#include "support/game_folder.h"
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class IslandHudTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    ProcessResult Run(const std::string& name, const std::string& script, std::vector<std::string> extra) {
        return dir.Run(name, script, extra);
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }
    GameFolder dir{"saltwake-islandhud"};
};

TEST_F(IslandHudTest, VitalsWarningsToolsAndTheBag) {
    ProcessResult r = Run("hud",
                          "wait 1.5\nconsole vitals 10 50 60\nwait 1.1\n" + Dump("hungry") +
                              "console vitals 50 10 60\nwait 1.1\n" + Dump("thirsty") +
                              "console vitals 10 10 60\nwait 1.1\n" + Dump("pain") +
                              "console vitals 80 80 80\nwait 1.1\n" + Dump("fine") +
                              "console give 3000 1\nconsole give 3003 1\nconsole use 3000\nwait 0.1\n" + Dump("hook") +
                              "console use 3003\nwait 0.1\n" + Dump("axe") +
                              "console use-tool 500\nwait 0.1\n" + Dump("broken") +
                              "key tab down\nwait-frames 2\nkey tab up\nwait 0.2\n" + Dump("bag") + "key tab down\nwait-frames 2\nkey tab up\nwait 0.2\n" + Dump("bagShut") + "quit\n",
                          {"--scene", "island-01"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    struct Case {
        const char* dump;
        const char* warning;
        bool vpRing, tpRing;
    };
    for (const Case& c : {Case{"hungry", "我太饿了 !", true, false}, Case{"thirsty", "我太渴了 !", false, true},
                          Case{"pain", "我很痛苦 !", true, true}, Case{"fine", "", false, false}}) {
        SCOPED_TRACE(c.dump);
        const nlohmann::json hud = Read(c.dump)["hud"];
        ASSERT_TRUE(hud.is_object());
        EXPECT_EQ(hud["island"], true);
        EXPECT_EQ(hud["warning"], c.warning);
        EXPECT_EQ(hud["vpRing"], c.vpRing);
        EXPECT_EQ(hud["tpRing"], c.tpRing);
        EXPECT_TRUE(hud["visible"].get<bool>());
    }
    // The bars and numbers are the survivor's, drained once a second at the full rate.
    const nlohmann::json fine = Read("fine");
    const double vp = fine["prefs"]["vp"]["value"].get<double>();
    EXPECT_EQ(fine["hud"]["vp"]["value"], std::to_string(static_cast<int>(std::ceil(vp))));
    EXPECT_NEAR(fine["hud"]["vp"]["fill"].get<double>(), vp / 100.0, 0.011);
    EXPECT_EQ(fine["hud"]["clock"].get<std::string>().size(), 5u);
    EXPECT_EQ(fine["hud"]["day"].get<std::string>().find(" 天") != std::string::npos, true);

    // The hook is refused with its message and changes nothing; the axe goes into the hand.
    const nlohmann::json hook = Read("hook");
    EXPECT_EQ(hook["hud"]["lastHint"], "不能在岛上使用 !");
    EXPECT_EQ(hook["hud"]["tool"]["iid"], 0);
    EXPECT_EQ(hook["island"]["tool"], 0);
    EXPECT_EQ(hook["hud"]["btnMainIcon"], "TY_shou");
    const nlohmann::json axe = Read("axe");
    EXPECT_EQ(axe["island"]["tool"], 3003);
    EXPECT_EQ(axe["hud"]["tool"]["iid"], 3003);
    EXPECT_EQ(axe["hud"]["btnMain"], "usetool");
    EXPECT_NE(axe["hud"]["btnMainIcon"], "TY_shou");
    EXPECT_GT(axe["hud"]["durable"].get<double>(), 0.99);
    // Worn to nothing: the bare hand, its icon, empty rings, and the axe gone from the bag.
    const nlohmann::json broken = Read("broken");
    EXPECT_EQ(broken["hud"]["tool"]["iid"], 0);
    EXPECT_EQ(broken["island"]["tool"], 0);
    EXPECT_EQ(broken["hud"]["btnMainIcon"], "TY_shou");
    EXPECT_EQ(broken["hud"]["durable"], 0.0);
    EXPECT_FALSE(broken["hud"]["holo"].get<bool>());
    for (const auto& s : broken["hud"]["quickBar"])
        if (!s.is_null()) {
            EXPECT_NE(s["iid"], 3003);
        }
    // Tab opens the bag panel and closes it again.
    EXPECT_TRUE(Read("bag")["hud"]["bag"].get<bool>());
    EXPECT_FALSE(Read("bagShut")["hud"]["bag"].get<bool>());
}

TEST_F(IslandHudTest, TheBoatOpensTheChartOverAHiddenHudAndEscapePauses) {
    ProcessResult r = Run("boat",
                          "wait 1.5\nconsole goto boat\nwait 1.2\n" + Dump("atBoat") + "console strike\nwait 0.3\n" +
                              Dump("chart") + "console chart back\nwait 0.3\n" + Dump("closed") +
                              "key escape down\nwait-frames 2\nkey escape up\nwait 0.3\n" + Dump("paused") + "quit\n",
                          {"--scene", "island-01", "--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json at = Read("atBoat");
    EXPECT_EQ(at["hud"]["btnMain"], "open");
    EXPECT_EQ(at["hud"]["btnMainIcon"], "TY_shou");
    EXPECT_TRUE(at["hud"]["holo"].get<bool>());
    const nlohmann::json chart = Read("chart");
    ASSERT_TRUE(chart["island"].contains("chart")) << chart["island"].dump();
    EXPECT_FALSE(chart["hud"]["visible"].get<bool>()) << "the HUD hides under the chart";
    // The chart's first opening greets the castaway (and records the guide's step).
    EXPECT_EQ(chart["island"]["chart"]["message"], "Congratulations, you can look for resources in a wider world.");
    const nlohmann::json closed = Read("closed");
    EXPECT_FALSE(closed["island"].contains("chart"));
    EXPECT_TRUE(closed["hud"]["visible"].get<bool>());
    EXPECT_EQ(closed["scene"], "Island_01");
    // Escape with nothing open pauses the island as it does the raft.
    bool pause = false;
    const nlohmann::json paused = Read("paused");
    for (const auto& s : paused["screens"]) pause = pause || s["name"] == "pause";
    EXPECT_TRUE(pause) << paused["screens"].dump();
    // Refusals and the HUD read in English with --lang en.
    r = Run("en", "wait 1.5\nconsole vitals 10 50 60\nwait 1.1\n" + Dump("en") + "quit\n", {"--scene", "island-01", "--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Read("en")["hud"]["warning"], "I'm too hungry !");
    r = Run("sail", "wait 0.5\nquit\n", {"--scene", "island-01", "--lang", "en", "--exec", "sail 5"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("The raft's level is not enough! Needs level 3."), std::string::npos) << r.output;
}

TEST_F(IslandHudTest, TheRaftHudHidesUnderTheChartAndComesBack) {
    ProcessResult r = Run("raft",
                          "wait 0.5\n" + Dump("before") + "console chart\nwait 0.3\n" + Dump("chart") +
                              "console chart back\nwait 0.3\n" + Dump("after") + "quit\n",
                          {"--exec", "guide-done", "--exec", "continue"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Read("before")["hud"]["visible"].get<bool>());
    const nlohmann::json chart = Read("chart");
    ASSERT_TRUE(chart["island"].contains("chart"));
    EXPECT_FALSE(chart["hud"]["visible"].get<bool>());
    EXPECT_TRUE(Read("after")["hud"]["visible"].get<bool>());
    EXPECT_FALSE(Read("after")["island"].contains("chart"));
    // A chart still open when the game ends goes with its scene and touches no HUD that
    // is going too (the sanitizers end the run with an error if it does).
    for (const char* scene : {"raft", "island"}) {
        SCOPED_TRACE(scene);
        std::vector<std::string> flags = {"--exec", "guide-done", "--exec", "continue"};
        if (std::string(scene) == "island") flags = {"--scene", "island-01"};
        r = Run(std::string("quit-") + scene, "wait 1.5\nconsole chart\nwait 0.3\nquit\n", flags);
        EXPECT_EQ(r.exitCode, 0) << r.output;
    }
}

} // namespace
