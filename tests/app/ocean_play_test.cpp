// The sea played through the real binary, headless: debris drifts by and the field stays
// the same size over an hour; the left mouse button charges and throws the hook by how long
// it is held; a throw reeled through loose planks and a net's catch brings all of it in;
// the rod lands nothing before the bite and a fish during it; spear taps closer than 1.1 s
// swing once; a cup aimed at the sea fills every cup and records the guide's water step.
#include "engine/prefs/sqlite_pref_store.h"
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using state_dump::BagCounts;
using state_dump::PrefInt;

// Every object of the dumped scene tree.
int Objects(const nlohmann::json& list) {
    int n = 0;
    for (const auto& o : list) n += 1 + Objects(o["children"]);
    return n;
}

class OceanPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        fs::create_directories(dir.Data());
    }
    // Stored values in place before the game starts, as an earlier game left them.
    void Seed(const std::map<std::string, int>& ints, const std::map<std::string, std::string>& texts = {}) {
        eng::SqlitePrefStore store(dir.Data());
        for (const auto& [k, v] : ints) store.SetInt(k, v);
        for (const auto& [k, v] : texts) store.SetString(k, v);
        store.Flush();
    }
    // A castaway past the opening who has had the starter pack.
    void PastTheOpening(const std::map<std::string, std::string>& texts = {}) {
        Seed({{"isFirst", 0}, {"isNovice", 0}, {"IsFirstBox", 1}}, texts);
    }
    ProcessResult Play(const std::string& script, std::vector<std::string> extra = {}) {
        return dir.Run("script", script, extra);
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }

    GameFolder dir{"saltwake-ocean"};
};

TEST_F(OceanPlayTest, DebrisDriftsByAndTheFieldStaysTheSameSizeForAnHour) {
    // Fed now and then, so that the castaway lives through the hour.
    // A calm sea: from the fifth day an octopus would come and, never fought off here, kill
    // the castaway (and the death screen stops time).
    std::string script = "console creatures calm\nconsole guide-done\nconsole continue\nwait 600\n" + Dump("ten-minutes");
    for (int i = 0; i < 5; ++i) script += "console vitals 100 100 100\nwait 600\n";
    ProcessResult r = Play(script + Dump("an-hour") + "quit\n", {"--step", "0.1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json early = Read("ten-minutes")["ocean"], late = Read("an-hour")["ocean"];
    for (const nlohmann::json* o : {&early, &late}) {
        const auto& pieces = (*o)["pieces"];
        EXPECT_GE(pieces.size(), 15u);
        EXPECT_LE(pieces.size(), 60u);
        // Some of it drifts past within sight of the boat.
        const auto near = std::count_if(pieces.begin(), pieces.end(), [](const nlohmann::json& p) {
            const float x = p["position"][0], z = p["position"][2];
            return p["where"] == "drifting" && std::abs(x) < 12.0f && std::abs(z) < 10.0f;
        });
        EXPECT_GE(near, 3);
    }
    // The pool made most of its pieces in the first minutes and has mostly reused them
    // since (the later stages' stone and coal need models of their own); the scene holds
    // about as many objects as it did then.
    EXPECT_LE(late["made"].get<int>(), early["made"].get<int>() * 3 / 2);
    EXPECT_LE(Objects(Read("an-hour")["objects"]), Objects(Read("ten-minutes")["objects"]) + 40);
    EXPECT_GT(late["spawner"]["position"][0].get<float>(), 1700.0f) << "one parent drifted the whole field";
}

TEST_F(OceanPlayTest, HoldingTheLeftButtonLongerThrowsFartherAndABriefClickThrowsNothing) {
    PastTheOpening();
    ProcessResult r = Play("console continue\n"
                           "wait 1\n"
                           "press 400 240\n"
                           "wait 0.5\n"
                           "release\n"
                           "wait-frames 2\n" +
                               Dump("half") +
                               "wait 2\n"
                               "press 400 240\n" // reel it in
                               "wait 3\n"
                               "release\n"
                               "wait 0.5\n"
                               "press 400 240\n"
                               "wait 1\n"
                               "release\n"
                               "wait-frames 2\n" +
                               Dump("full") +
                               "wait 2\n"
                               "press 400 240\n"
                               "wait 4\n"
                               "release\n"
                               "wait 0.5\n"
                               "press 400 240\n"
                               "wait 0.2\n"
                               "release\n"
                               "wait-frames 2\n" +
                               Dump("brief") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json half = Read("half")["ocean"]["hook"], full = Read("full")["ocean"]["hook"];
    const nlohmann::json brief = Read("brief");
    ASSERT_TRUE(half["out"].get<bool>());
    EXPECT_NEAR(half["distance"].get<float>(), 4.0f, 0.2f);
    ASSERT_TRUE(full["out"].get<bool>());
    EXPECT_NEAR(full["distance"].get<float>(), 8.0f, 0.01f);
    EXPECT_FALSE(brief["ocean"]["hook"]["out"].get<bool>());
    EXPECT_EQ(brief["hub"]["main"], "collect");
    EXPECT_EQ(brief["ocean"]["hook"]["throws"].get<int>(), 3) << "three releases, two hooks thrown";
}

TEST_F(OceanPlayTest, AThrowReeledThroughPlanksAndANetBringsAllOfItIn) {
    // An item net off the boat's front, where the castaway looks.
    Seed({{"isFirst", 0}, {"isNovice", 0}, {"IsFirstBox", 1}, {"maxNo", 1}}, {{"1stct", "124,0.5,0,4.5,0"}});
    ProcessResult r = Play("console continue\n"
                           "wait 1\n"
                           "console debris 1003 0.3 4.6\n"
                           "console debris 1003 0.7 4.6\n"
                           "wait 0.5\n" +
                               Dump("before") +
                               // Upstream of the hook's way back by their drift until it gets there.
                               "console debris 1001 -0.5 9.5\n"
                               "console debris 1001 -0.6 8.0\n"
                               "console throw 1\n"
                               "wait 1.5\n"
                               "press 400 240\n"
                               "wait 3\n"
                               "release\n"
                               "wait 0.5\n" +
                               Dump("after") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json before = Read("before"), after = Read("after");
    ASSERT_EQ(before["ocean"]["nets"].size(), 1u);
    ASSERT_GE(before["ocean"]["nets"][0]["held"].get<int>(), 2);
    const std::vector<int> caught = after["ocean"]["hook"]["lastCatch"].get<std::vector<int>>();
    EXPECT_GE(std::count(caught.begin(), caught.end(), 1001), 2) << after["ocean"]["hook"].dump();
    EXPECT_GE(std::count(caught.begin(), caught.end(), 1003), 2) << after["ocean"]["hook"].dump();
    EXPECT_FALSE(after["ocean"]["hook"]["out"].get<bool>());
    EXPECT_EQ(PrefInt(after, "xp", 0) - PrefInt(before, "xp", 0), static_cast<int>(caught.size())) << "one COLLECT point per piece";
    const auto bag = BagCounts(after);
    EXPECT_GE(bag.count(1001) ? bag.at(1001) : 0, 4);
    EXPECT_GE(bag.count(1003) ? bag.at(1003) : 0, 4);
}

TEST_F(OceanPlayTest, TheRodLandsNothingBeforeTheBiteAndAFishDuringIt) {
    PastTheOpening();
    ProcessResult r = Play("console continue\n"
                           "console give 3004 1\n"
                           "wait 1\n"
                           "console tool 3004\n"
                           "wait 1\n"
                           "console throw 1\n"
                           "wait 1.5\n" +
                               Dump("floating") +
                               "wait 7.7\n" // about nine seconds on the water
                               "tap 400 240\n"
                               "wait 1\n" +
                               Dump("early") +
                               "console throw 1\n"
                               "wait 15\n" // about fifteen seconds on the water
                               "tap 400 240\n"
                               "wait 1\n" +
                               Dump("landed") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json floating = Read("floating"), early = Read("early"), landed = Read("landed");
    ASSERT_TRUE(floating["ocean"]["float"]["out"].get<bool>());
    EXPECT_EQ(floating["ocean"]["float"]["mode"], "flotage");
    EXPECT_TRUE(floating["ocean"]["float"]["line"].get<bool>());
    EXPECT_EQ(floating["hub"]["main"], "close");
    EXPECT_FALSE(early["ocean"]["float"]["out"].get<bool>());
    EXPECT_EQ(BagCounts(early).count(2003), 0u);
    EXPECT_EQ(early["hub"]["main"], "fish");
    EXPECT_EQ(BagCounts(landed)[2003], 1);
    EXPECT_EQ(PrefInt(landed, "xp", 0) - PrefInt(early, "xp", 0), 3) << "the experience of a fish";
    EXPECT_EQ(landed["hub"]["tool"]["hp"].get<int>(), 29) << "the rod wore once";
}

TEST_F(OceanPlayTest, SpearTapsASecondApartSwingOnceAndOnePointTwoApartTwice) {
    PastTheOpening();
    ProcessResult r = Play("console continue\n"
                           "console give 3002 1\n"
                           "wait 1\n"
                           "console tool 3002\n"
                           "wait 2\n"
                           "tap 400 240\n"
                           "wait 1.0\n"
                           "tap 400 240\n"
                           "wait 0.2\n" +
                               Dump("second") +
                               "wait 2\n"
                               "tap 400 240\n"
                               "wait 1.2\n"
                               "tap 400 240\n"
                               "wait 0.2\n" +
                               Dump("more") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json second = Read("second")["hub"], more = Read("more")["hub"];
    EXPECT_EQ(second["main"], "usetool");
    EXPECT_EQ(second["hand"]["object"], "Spear");
    EXPECT_EQ(second["hand"]["swings"].get<int>(), 1);
    EXPECT_EQ(more["hand"]["swings"].get<int>(), 3);
}

TEST_F(OceanPlayTest, ACupAimedAtTheSeaFillsEveryCupAndRecordsTheWaterStep) {
    // The guide's first six steps are done; fetching water is the seventh.
    Seed({{"isFirst", 0}, {"isNovice", 1}, {"IsFirstBox", 1}}, {{"noviceStep", "0,1,2,3,4,5"}});
    ProcessResult r = Play("console continue\n"
                           "console give 1008 1\n"
                           "console give 1008 1\n"
                           "wait 1\n"
                           "console tool 1008\n"
                           "key w down\n"
                           "wait 1.3\n"
                           "key w up\n"
                           "drag 400 150 400 450 0.5\n"
                           "wait 1\n"
                           "tap 400 240\n"
                           "wait 1\n" +
                               Dump("filled") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json filled = Read("filled");
    const auto bag = BagCounts(filled);
    EXPECT_EQ(bag.count(1008), 0u);
    EXPECT_EQ(bag.count(2000) ? bag.at(2000) : 0, 2);
    EXPECT_EQ(filled["prefs"]["noviceStep"]["value"], "0,1,2,3,4,5,6");
    EXPECT_TRUE(filled["hub"]["hand"]["water"].get<bool>());
    EXPECT_EQ(filled["hub"]["icon"], "Icon_SaltWater");
}

} // namespace
