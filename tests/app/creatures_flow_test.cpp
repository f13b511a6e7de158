// The shark and the octopus played by the real binary: a shark sent at the raft smashes
// the wall in its way and bites away the outermost tile with its record, and the next
// time it is beaten with the spear before its bite ends, leaving the tile and giving meat;
// the octopus strikes a castaway within 6 units once per idle cycle and its kill gives an
// octopus foot; a castaway swimming out keeps swimming and drowning with the octopus under
// him.
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json Load(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

bool Has(const nlohmann::json& dump, const std::string& key) { return dump["prefs"].contains(key); }

double Number(const nlohmann::json& dump, const std::string& key, double fallback) {
    const auto& p = dump["prefs"];
    return p.contains(key) ? p[key]["value"].get<double>() : fallback;
}

std::map<int, int> Bag(const nlohmann::json& dump) {
    std::map<int, int> out;
    if (!Has(dump, "bag")) return out;
    std::stringstream ss(dump["prefs"]["bag"]["value"].get<std::string>());
    std::string iid, num;
    while (std::getline(ss, iid, ',') && std::getline(ss, num, ','))
        if (!iid.empty() && !num.empty()) out[std::stoi(iid)] += std::stoi(num);
    return out;
}

double SavedZ(const nlohmann::json& dump) {
    std::stringstream ss(dump["prefs"]["playerPos"]["value"].get<std::string>());
    double x, y, z;
    char c;
    ss >> x >> c >> y >> c >> z;
    return z;
}

class CreaturesFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir("saltwake-creatures");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    // A new game past the opening with a row of four tiles east of the boat (save
    // numbers 1, 3, 5, 7 from x = 4.5 to 10.5), then `body`.
    ProcessResult Play(const std::string& body) {
        std::ofstream(dir + "/play.txt") << "console creature-seed 3\nconsole new-game\nwait 6\n"
                                            "console give 1001 40\nconsole give 1010 40\nconsole give 1002 10\n"
                                            "console give 3002 1\n"
                                            "console build 6 4.5 0.5\nconsole build 6 6.5 0.5\n"
                                            "console build 6 8.5 0.5\nconsole build 6 10.5 0.5\n"
                                         << body << "quit\n";
        return RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", dir + "/data", "--exec", "guide-done", "--script",
                                         dir + "/play.txt"});
    }
    std::string Dump(const std::string& name) const { return "dump-state " + dir + "/" + name + ".json\n"; }
    nlohmann::json Read(const std::string& name) const { return Load(dir + "/" + name + ".json"); }
    // Three spear strikes aimed at the creature, 1.2 s apart.
    static std::string Strikes(const std::string& who, int n) {
        std::string s = "console tool 3002\nwait 0.6\n";
        for (int i = 0; i < n; ++i) s += "console aim " + who + "\nconsole swing\nwait 1.2\n";
        return s;
    }

    std::string dir;
};

// This seed's shark starts its patrol near (40, 10): its line to a castaway at (4.5, 0.5)
// crosses the raft's east edge at z = 2.4, where a tile (No 9) stands with a wall (No 11)
// on its east side.
const std::string kEastEdge = "console build 6 10.5 2.5\nconsole build 36 11.5 2.5 1\n"
                              "console teleport 4.5 0.3 0.5\nconsole attack shark\n";

TEST_F(CreaturesFlowTest, TheSharkSmashesTheWallInItsWayAndBitesAwayTheOutermostTile) {
    ProcessResult r = Play(kEastEdge + "wait 16.5\n" + Dump("rearing") + "wait 14\n" + Dump("bitten"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json rearing = Read("rearing"), bitten = Read("bitten");
    ASSERT_TRUE(Has(rearing, "9stct") && Has(rearing, "7stct"));
    EXPECT_FALSE(Has(rearing, "11stct")) << "the wall in its way is smashed";
    ASSERT_TRUE(rearing["creatures"]["shark"].contains("target")) << rearing["creatures"].dump();
    EXPECT_EQ(rearing["creatures"]["shark"]["target"]["no"], 9);
    EXPECT_EQ(rearing["hub"]["hints"], nlohmann::json::array({"鲨鱼来了 !"})) << "the hint four seconds into the attack";
    EXPECT_FALSE(Has(bitten, "9stct")) << "the outermost tile on its line and its record are gone";
    for (const char* k : {"1stct", "3stct", "5stct", "7stct"}) EXPECT_TRUE(Has(bitten, k)) << k;
    EXPECT_EQ(bitten["creatures"]["shark"]["idle"], true);
    EXPECT_EQ(bitten["creatures"]["warning"], "");
}

TEST_F(CreaturesFlowTest, StruckWithTheSpearWhileItBitesTheSharkLeavesTheTileAndMeat) {
    ProcessResult r = Play(kEastEdge + "wait 17.5\n" + Dump("biting") + "console teleport 10.3 0.3 2.2\n" +
                           Strikes("shark", 3) + Dump("beaten") + "wait 12\n" + Dump("after") +
                           "console attack shark\n" + Dump("again"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json biting = Read("biting"), beaten = Read("beaten"), after = Read("after");
    EXPECT_EQ(biting["creatures"]["shark"]["state"], "bite") << biting["creatures"].dump();
    EXPECT_EQ(biting["creatures"]["warning"], "鲨鱼攻击了！");
    // The life bar is the HUD's (its events are checked in the game tests); shown when the dump has it.
    if (biting["creatures"].contains("lifeBars")) {
        EXPECT_EQ(biting["creatures"]["lifeBars"][0]["shown"], true);
    }
    EXPECT_LE(beaten["creatures"]["shark"]["hp"].get<int>(), 0) << "three blows of 20 against 60";
    EXPECT_EQ(Bag(beaten)[2005], 1) << "one piece of meat";
    if (beaten["creatures"].contains("lifeBars")) {
        EXPECT_EQ(beaten["creatures"]["lifeBars"][0]["shown"], false);
    }
    EXPECT_TRUE(Has(after, "9stct")) << "well past its bite time the tile is still there";
    EXPECT_GT(Number(after, "xp", 0), Number(biting, "xp", 0));
    EXPECT_EQ(Read("again")["creatures"]["shark"]["hp"], 60) << "the next attack comes with full hit points";
}

TEST_F(CreaturesFlowTest, TheOctopusStrikesWithinSixUnitsOncePerIdleCycleAndItsKillGivesAFoot) {
    ProcessResult r = Play("console teleport 10.5 0.3 0.5\n"
                           "console vitals 100 100 100\n"
                           "console octopus\n"
                           "wait 8\n" + Dump("up") +
                           "wait 10\n" + Dump("striking") + Strikes("octopus", 4) + "wait 3\n" + Dump("killed"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json up = Read("up"), striking = Read("striking"), killed = Read("killed");
    const auto& o = striking["creatures"]["octopus"];
    EXPECT_EQ(o["state"], "attack") << striking["creatures"].dump();
    EXPECT_EQ(o["position"][0], 12.5) << "in the open water next to the castaway";
    EXPECT_EQ(striking["creatures"]["warning"], "章鱼在攻击!");
    // Blows at 2.4 s idle + 0.9 s attack: two or three in the ten seconds, 5 HP each.
    const int blows = o["strikes"].get<int>() - up["creatures"]["octopus"]["strikes"].get<int>();
    EXPECT_GE(blows, 2);
    EXPECT_LE(blows, 4);
    EXPECT_NEAR(Number(up, "hp", 100) - Number(striking, "hp", 100), 5.0 * blows, 1.01);
    EXPECT_EQ(killed["creatures"]["octopus"]["state"], "dead");
    EXPECT_EQ(Bag(killed)[2013], 1) << "an octopus foot";
    for (const char* k : {"1stct", "3stct", "5stct", "7stct"}) EXPECT_TRUE(Has(killed, k)) << "killed, it tears nothing away";
    EXPECT_EQ(up["hub"]["hints"], nlohmann::json::array({"章鱼来了 !"}));
}

TEST_F(CreaturesFlowTest, TheOctopusLifeBarHidesFiveUnitsAwayAndShowsAtThree) {
    // The octopus rises 2 units east of a castaway at x = 10.5 and stays; the castaway then
    // stands about 5 and 3 units from the point over it, aims and lifts the captured mouse's
    // view onto that point (it sits high over the body).
    auto look = [&](const char* x, const std::string& name) {
        return std::string("console teleport ") + x + " 0.3 0.5\nconsole aim octopus\nmouse-motion 0 -200\nwait-frames 3\n" +
               Dump(name);
    };
    ProcessResult r = Play("console teleport 10.5 0.3 0.5\nconsole vitals 100 100 100\nconsole octopus\nwait 8\n"
                           "tap 400 240\nwait-frames 2\n" + look("7.8", "far") + look("9.8", "near"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto bar = [](const nlohmann::json& dump) {
        // The octopus's is the nearer bar (the day's shark has one too, far off).
        nlohmann::json best;
        for (const auto& b : dump["hud"]["lifeBars"])
            if (best.is_null() || b["distance"] < best["distance"]) best = b;
        return best;
    };
    auto inView = [](const nlohmann::json& b) {
        const auto& v = b["viewport"];
        return v[0] > 0 && v[0] < 1 && v[1] > 0 && v[1] < 1 && v[2] > 0;
    };
    const nlohmann::json far = bar(Read("far")), near = bar(Read("near"));
    ASSERT_FALSE(far.is_null()) << Read("far")["hud"].dump();
    EXPECT_NEAR(far["distance"].get<double>(), 5.0, 0.3);
    EXPECT_TRUE(inView(far)) << far;
    EXPECT_FALSE(far["shown"]) << "beyond 4 units the bar hides";
    EXPECT_NEAR(near["distance"].get<double>(), 3.0, 0.45);
    EXPECT_TRUE(inView(near)) << near;
    EXPECT_TRUE(near["shown"]) << "within 4 units, in front and in view, it shows";
}

TEST_F(CreaturesFlowTest, ASwimmerKeepsSwimmingAndDrowningWithTheOctopusUnderHim) {
    // Off the boat's front into the sea, the octopus rising where he swims.
    ProcessResult r = Play("console teleport 0.5 0.7 0.5\n"
                           "console vitals 100 100 100\n"
                           "key w down\nwait 5\n"
                           "console octopus\n"
                           "wait 3\n" + Dump("swimming") +
                           "wait 16\nkey w up\n" + Dump("drowning"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json swimming = Read("swimming"), drowning = Read("drowning");
    EXPECT_GT(SavedZ(drowning), SavedZ(swimming) + 10.0) << "still swimming out";
    const double lost = Number(swimming, "hp", 100) - Number(drowning, "hp", 100);
    const int blows = drowning["creatures"]["octopus"]["strikes"].get<int>();
    EXPECT_GE(lost, 0.25 * 8 + 5.0 * blows - 1.0) << "drowning drains on top of the blows";
    EXPECT_EQ(drowning["creatures"]["octopus"]["state"], "attack");
}

} // namespace
