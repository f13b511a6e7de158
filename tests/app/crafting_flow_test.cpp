// Production queues and crop plots played by the real binary: time spent away from the
// raft finishes work, a full queue takes nothing, a carrot grows and is reaped, and a
// damaged record is left alone.
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

nlohmann::json Load(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

std::string Pref(const nlohmann::json& dump, const std::string& key) {
    const auto& p = dump["prefs"];
    if (!p.contains(key)) return "<none>";
    const auto& v = p[key]["value"];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

ProcessResult Play(const std::string& dir, const std::string& body) {
    const std::string script = dir + "/play.txt";
    std::ofstream(script) << "console new-game\nwait 6\n" << body << "quit\n";
    return RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", dir + "/data", "--exec", "guide-done", "--script", script});
}

TEST(CraftingFlowTest, TimeOnAnIslandFinishesWaterAndMovesTheNextRecipeOn) {
    const std::string dir = MakeTempDir("saltwake-queue");
    ASSERT_FALSE(dir.empty());
    ProcessResult r = Play(dir, "console prefs-set 1stct string 24,0,0,0,0\n"
                                "console prefs-set 1queue string 2001,0,0,0,0,45\n"
                                "console prefs-set maxNo int 1\n"
                                "console away 100\n"
                                "wait 0.5\n"
                                "dump-state " + dir + "/water.json\n"
                                "console prefs-set 2stct string 34,1,0,0,0\n"
                                "console prefs-set 2queue string 2002,2004,0,0,0,5\n"
                                "console prefs-set maxNo int 2\n"
                                "console away 20\n"
                                "wait 0.5\n"
                                "dump-state " + dir + "/cook.json\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json water = Load(dir + "/water.json");
    EXPECT_EQ(Pref(water, "1queue"), "2001,0,0,0,0,0");
    EXPECT_EQ(water["crafting"]["queues"]["1"]["state"], "done");
    const nlohmann::json cook = Load(dir + "/cook.json");
    EXPECT_EQ(Pref(cook, "2queue"), "2002,2004,0,0,1,15");
    EXPECT_EQ(cook["crafting"]["queues"]["2"]["state"], "running");
    std::filesystem::remove_all(dir);
}

TEST(CraftingFlowTest, FourFinishedProductsRefuseAFifthAndConsumeNothing) {
    const std::string dir = MakeTempDir("saltwake-full");
    ASSERT_FALSE(dir.empty());
    ProcessResult r = Play(dir, "console prefs-set 1stct string 24,0,0,0,0\n"
                                "console prefs-set maxNo int 1\n"
                                "console away 0\n"
                                "wait 0.5\n"
                                "console give 2000 5\n"
                                "console give 1001 5\n"
                                "console make 1 2001\nconsole make 1 2001\nconsole make 1 2001\nconsole make 1 2001\n"
                                "wait 165\n"
                                "dump-state " + dir + "/four.json\n"
                                "console make 1 2001\n"
                                "dump-state " + dir + "/five.json\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json four = Load(dir + "/four.json"), five = Load(dir + "/five.json");
    EXPECT_EQ(Pref(four, "1queue"), "2001,2001,2001,2001,3,0");
    EXPECT_EQ(Pref(five, "1queue"), "2001,2001,2001,2001,3,0");
    EXPECT_EQ(Pref(four, "bag"), Pref(five, "bag")) << "the refused order took nothing";
    EXPECT_NE(r.output.find("队伍排满了！"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

TEST(CraftingFlowTest, ACarrotGrowsIsReapedByATapAndARipePlotSurvivesAReload) {
    const std::string dir = MakeTempDir("saltwake-plot");
    ASSERT_FALSE(dir.empty());
    ProcessResult r = Play(dir, "console prefs-set 3stct string 94,2,0,0,0\n"
                                "console prefs-set 4stct string 94,3,0,0,0\n"
                                "console prefs-set 4plantation string 2011,0\n"
                                "console prefs-set 5stct string 94,4,0,0,0\n"
                                "console prefs-set 5plantation string 2011,-7\n"
                                "console prefs-set maxNo int 5\n"
                                "console away 0\n"
                                "wait 0.5\n"
                                "console give 2010 1\n"
                                "console plant 3 2010\n"
                                "wait 1\n"
                                "dump-state " + dir + "/tick.json\n"
                                "console reap 4\n"
                                "dump-state " + dir + "/reaped.json\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json tick = Load(dir + "/tick.json");
    const auto& plot = tick["crafting"]["plots"]["3"];
    EXPECT_EQ(plot["seed"], 2010);
    EXPECT_EQ(plot["state"], "running");
    EXPECT_EQ(plot["left"].get<int>() + 1, plot["total"].get<int>()) << plot.dump();
    EXPECT_EQ(Pref(tick, "3plantation"), "2010," + std::to_string(plot["left"].get<int>()));
    // The ripe potato reloaded keeps its growing time for the crop screen.
    EXPECT_EQ(tick["crafting"]["plots"]["4"]["state"], "done");
    EXPECT_GT(tick["crafting"]["plots"]["4"]["total"].get<int>(), 0);
    // The damaged record: left as it is, the plot empty.
    EXPECT_EQ(tick["crafting"]["plots"]["5"]["state"], "idle");
    EXPECT_EQ(Pref(tick, "5plantation"), "2011,-7");
    EXPECT_NE(r.output.find("5plantation skipped"), std::string::npos) << r.output;

    const nlohmann::json reaped = Load(dir + "/reaped.json");
    EXPECT_EQ(Pref(reaped, "4plantation"), "<none>");
    EXPECT_EQ(reaped["crafting"]["plots"]["4"]["state"], "idle");
    EXPECT_NE(Pref(reaped, "bag").find("2011,3"), std::string::npos) << Pref(reaped, "bag");
    std::filesystem::remove_all(dir);
}

} // namespace
