// The real binary, headless: the sailing raft made from its parts at the shipway and kept
// on it across a restart; the sea chart's refusals and costs; a voyage to island 1 and its
// landing; felling a tree and breaking a rock for their yield; resource counts within the
// rows; a beast that chases, is lured beyond its range, turns back and heals; drowning on
// an island; the way home with the bag and the clock; a kill during a voyage.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/slot_list.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using slot_list::CountIn;
using state_dump::Load;
using state_dump::Pref;
using state_dump::PrefNumber;

bool HasObject(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.contains("name") && node["name"] == name) return true;
    if (node.is_object() && node.contains("children"))
        for (const auto& c : node["children"])
            if (HasObject(c, name)) return true;
    if (node.is_array())
        for (const auto& c : node)
            if (HasObject(c, name)) return true;
    return false;
}

class IslandRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    // One run from the raft's play (the guide done) with a script; extra flags after.
    ProcessResult Run(const std::string& name, const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> flags;
        // Play on the raft, unless the run starts in another scene.
        if (std::find(extra.begin(), extra.end(), "--scene") == extra.end())
            flags = {"--exec", "guide-done", "--exec", "continue"};
        flags.insert(flags.end(), extra.begin(), extra.end());
        return dir.Run(name, script, flags);
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }

    // The shipway beside three new floor tiles, the four parts' materials, the level for island 1.
    static std::string Shipway() {
        return "wait 0.5\nconsole give 4011 1\nconsole give 1001 70\nconsole give 1010 40\nconsole give 1007 20\n"
               "console give 1009 5\nconsole give 1003 24\n"
               "console build 6 4.5 0.5\nconsole build 6 4.5 -1.5\nconsole build 6 4.5 2.5\nconsole build 114 9 1\n";
    }

    GameFolder dir{"saltwake-island"};
};

TEST_F(IslandRunTest, FourPartsMakeTheRaftThatStaysOnTheShipway) {
    ProcessResult r = Run("parts", Shipway() + Dump("none") +
                                       "console part 5000\nconsole part 5001\nconsole part 5002\n" + Dump("three") +
                                       "console part 5003\nconsole craft-raft\n" + Dump("crafted") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(HasObject(Read("none")["objects"], "SailingRaft"));
    const nlohmann::json three = Read("three");
    EXPECT_EQ(three["island"]["parts"], nlohmann::json({5000, 5001, 5002}));
    EXPECT_EQ(three["island"]["raftLevel"], 0);
    const nlohmann::json crafted = Read("crafted");
    EXPECT_EQ(crafted["island"]["raftLevel"], 1);
    EXPECT_EQ(Pref(crafted, "raft_Level"), "1");
    EXPECT_TRUE(HasObject(crafted["objects"], "SailingRaft"));
    // The materials were paid: 20 + 10 planks of the 70 given, less the three tiles' price.
    EXPECT_EQ(CountIn(Pref(crafted, "bag"), 1009), 0);

    // A part cannot be made twice, nor the raft crafted again; after a restart the raft
    // still stands on the shipway.
    r = Run("again", "wait 0.5\n" + Dump("again") + "quit\n", {"--exec", "part 5000"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("made already"), std::string::npos) << r.output;
    r = Run("reload", "wait 0.5\n" + Dump("reload") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json reload = Read("reload");
    EXPECT_TRUE(HasObject(reload["objects"], "SailingRaft"));
    EXPECT_EQ(reload["island"]["raftLevel"], 1);
}

TEST_F(IslandRunTest, TheChartRefusesByLevelAndTheTripSpendsItsPower) {
    ProcessResult r = Run("setup", Shipway() +
                                       "console part 5000\nconsole part 5001\nconsole part 5002\nconsole part 5003\n"
                                       "console craft-raft\nconsole xp 400\n" + Dump("ready") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const double power = PrefNumber(Read("ready"), "power", 100);
    // Island 3 wants a level-2 raft: refused with its message, nothing spent.
    r = Run("three", "wait 0.5\nquit\n", {"--exec", "sail 3"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("筏子的等级是不够的! 需要 2 级."), std::string::npos) << r.output;
    // Island 1 costs 10 and lands on Island_01 after the trip and the cover screen.
    r = Run("one", "console sail 1\nwait 0.5\n" + Dump("sailing") + "wait 8\n" + Dump("landed") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json sailing = Read("sailing");
    EXPECT_EQ(sailing["scene"], "Start");
    ASSERT_TRUE(sailing["island"].contains("voyage"));
    EXPECT_EQ(sailing["island"]["voyage"]["to"], 1);
    EXPECT_NEAR(PrefNumber(sailing, "power", 100), power - 10, 1.0);
    const nlohmann::json landed = Read("landed");
    EXPECT_EQ(landed["scene"], "Island_01");
    EXPECT_EQ(landed["island"]["current"], 1);
    EXPECT_GT(landed["island"]["ticks"].get<int>(), 0);
    EXPECT_NEAR(PrefNumber(landed, "power", 100), power - 10, 1.0);
}

TEST_F(IslandRunTest, AnIslandDayFellsATreeBreaksARockAndSailsHomeWithTheBag) {
    // Straight to island 1 (the shortcut lands as the chart would), with the axe and the pickaxe.
    const std::string strokes = "console strike\nwait 1.2\nconsole strike\nwait 1.2\nconsole strike\nwait 1.2\n"
                                "console strike\nwait 1.5\n";
    ProcessResult r = Run("day", "wait 2\n" + Dump("landed") +
                                     "console give 3003 1\nconsole give 3005 1\nconsole use 3003\nconsole goto tree\n"
                                     "wait 0.2\n" + strokes + Dump("felled") + "wait 4\n" + Dump("gone") +
                                     "console use 3005\nconsole goto rock\nwait 0.2\n" + strokes + Dump("mined") +
                                     "console home\nwait 8\n" + Dump("home") + "quit\n",
                          {"--scene", "island-01"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json landed = Read("landed");
    ASSERT_EQ(landed["scene"], "Island_01");
    // Every kind placed within its row's bounds (island 1: trees 4-6, rocks 2-3, soil 2-3, carrots 1-2).
    const std::vector<std::tuple<const char*, int, int>> rows = {{"7006", 4, 6}, {"7007", 2, 3}, {"7010", 2, 3}, {"7011", 1, 2}};
    for (const auto& [iid, lo, hi] : rows) {
        const int placed = landed["island"]["resources"][iid]["placed"];
        EXPECT_GE(placed, lo) << iid;
        EXPECT_LE(placed, hi) << iid;
    }
    EXPECT_EQ(landed["island"]["resources"]["7008"]["placed"], 0); // no iron row for island 1
    const int planks0 = CountIn(Pref(landed, "bag"), 1001);
    const nlohmann::json felled = Read("felled");
    const int planks = CountIn(Pref(felled, "bag"), 1001) - planks0;
    EXPECT_GE(planks, 2);
    EXPECT_LE(planks, 3);
    const int trees = landed["island"]["resources"]["7006"]["placed"];
    EXPECT_EQ(Read("gone")["island"]["resources"]["7006"]["left"], trees - 1);
    const nlohmann::json mined = Read("mined");
    const int stone = CountIn(Pref(mined, "bag"), 1004) - CountIn(Pref(felled, "bag"), 1004);
    EXPECT_GE(stone, 2);
    EXPECT_LE(stone, 3);
    // Home again: the raft scene, the bag and the clock carried over.
    const nlohmann::json home = Read("home");
    EXPECT_EQ(home["scene"], "Start");
    EXPECT_EQ(home["island"]["current"], 0);
    EXPECT_EQ(CountIn(Pref(home, "bag"), 1001), CountIn(Pref(mined, "bag"), 1001));
    EXPECT_EQ(CountIn(Pref(home, "bag"), 1004), CountIn(Pref(mined, "bag"), 1004));
    EXPECT_GE(PrefNumber(home, "time", 0), PrefNumber(mined, "time", 0));
    EXPECT_GT(PrefNumber(mined, "time", 0), PrefNumber(landed, "time", 0));
}

TEST_F(IslandRunTest, ABeastChasesIsLuredAwayTurnsBackAndHeals) {
    // Island 3 has two wolves and a bear at least (min 1 … but its dens are three wolves
    // and two bears); the castaway strikes the nearest beast, then runs to the boat.
    ProcessResult r = Run("beast", "wait 2\nconsole give 3002 1\nconsole use 3002\nconsole goto beast 1.6\nwait 0.2\n"
                                   "console strike\nwait 0.8\n" + Dump("struck") +
                                   "console goto boat\nwait 2\n" + Dump("chasing") + "wait 9\n" + Dump("back") +
                                   "wait 3\n" + Dump("healing") + "quit\n",
                          {"--scene", "island-03"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto wounded = [](const nlohmann::json& d) {
        for (const auto& b : d["island"]["beasts"])
            if (b["hp"] < b["maxHP"]) return b;
        return nlohmann::json();
    };
    const nlohmann::json struck = wounded(Read("struck"));
    ASSERT_FALSE(struck.is_null()) << Read("struck")["island"].dump();
    const nlohmann::json chasing = wounded(Read("chasing"));
    ASSERT_FALSE(chasing.is_null());
    EXPECT_EQ(chasing["state"], "run");
    const nlohmann::json back = wounded(Read("back"));
    ASSERT_FALSE(back.is_null());
    EXPECT_EQ(back["state"], "walk");
    // Within its patrol ground again.
    const auto p = back["position"], s = back["start"];
    EXPECT_LT(std::hypot(p[0].get<double>() - s[0].get<double>(), p[2].get<double>() - s[2].get<double>()), 8.0);
    // One point a second while it patrols: three seconds, three points (give or take the edge).
    const nlohmann::json healing = wounded(Read("healing"));
    const int gained = (healing.is_null() ? back["maxHP"].get<int>() : healing["hp"].get<int>()) - back["hp"].get<int>();
    EXPECT_GE(gained, 2);
    EXPECT_LE(gained, 4);
}

TEST_F(IslandRunTest, UnderWaterTenSecondsCostNothingAndThenHealthDrains) {
    std::string script = "wait 2\nconsole vitals 100 100 100\nkey s down\n";
    for (int i = 1; i <= 18; ++i) script += "wait 1\n" + Dump("t" + std::to_string(i));
    script += "key s up\nquit\n";
    ProcessResult r = Run("drown", script, {"--scene", "island-01"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    bool drained = false, sawBar = false;
    for (int i = 1; i <= 18; ++i) {
        const nlohmann::json d = Read("t" + std::to_string(i));
        const double hp = PrefNumber(d, "hp", 100);
        const double bar = d["island"]["hud"]["drownBar"];
        if (bar < 1.0) sawBar = true;
        // While the bar has something left (under ten seconds in the sea) health holds.
        if (bar > 0.05) {
            EXPECT_EQ(hp, 100) << i;
        }
        if (hp < 100) {
            drained = true;
            EXPECT_TRUE(d["island"]["drowning"].get<bool>()) << i;
            EXPECT_EQ(bar, 0.0) << i;
        }
    }
    EXPECT_TRUE(sawBar);
    EXPECT_TRUE(drained);
}

TEST_F(IslandRunTest, AKillDuringTheVoyageLosesNothing) {
    ProcessResult r = Run("setup", Shipway() +
                                       "console part 5000\nconsole part 5001\nconsole part 5002\nconsole part 5003\n"
                                       "console craft-raft\nconsole xp 400\nconsole give 2009 3\n" + Dump("ready") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json ready = Read("ready");
    const std::string file = dir.File("kill.txt");
    const std::string sailing = dir.File("sailing.json");
    std::ofstream(file) << "console sail 1\nwait 0.5\ndump-state " << sailing << "\nwait 60\n";
    const bool killed = RunProcessUntilKilled(
        SALTWAKE_EXE, {"--headless", "--script", file, "--data-dir", dir.Data(), "--exec", "guide-done", "--exec", "continue"},
        [&] { return fs::exists(sailing) && fs::file_size(sailing) > 0; }, 120000);
    ASSERT_TRUE(killed);
    ASSERT_TRUE(Load(sailing)["island"].contains("voyage"));
    r = Run("after", "wait 0.5\n" + Dump("after") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json after = Read("after");
    EXPECT_EQ(after["scene"], "Start");
    EXPECT_EQ(Pref(after, "bag"), Pref(ready, "bag"));
    EXPECT_EQ(Pref(after, "raft_Level"), "1");
    EXPECT_EQ(Pref(after, "raft"), Pref(ready, "raft"));
    EXPECT_TRUE(HasObject(after["objects"], "SailingRaft"));
    // The power was spent once, when the trip began.
    EXPECT_NEAR(PrefNumber(after, "power", 100), PrefNumber(ready, "power", 100) - 10, 1.0);
}

} // namespace
