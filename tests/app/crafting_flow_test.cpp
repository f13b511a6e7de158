// Production queues and crop plots played by the real binary: time spent away from the
// raft finishes work, a full queue takes nothing, a carrot grows and is reaped, and a
// damaged record is left alone.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using state_dump::Load;

// A stored value as text, "<none>" when it is not stored.
std::string Pref(const nlohmann::json& dump, const std::string& key) { return state_dump::Pref(dump, key, "<none>"); }

// Wraps the body between a new game with six seconds to settle and the final quit. The pieces are
// joined as plain text, so the body must end with a newline or its last command would run into
// "quit".
ProcessResult Play(const GameFolder& dir, const std::string& body) {
    return dir.Run("play", "console new-game\nwait 6\n" + body + "quit\n", {"--exec", "guide-done"});
}

TEST(CraftingFlowTest, TimeOnAnIslandFinishesWaterAndMovesTheNextRecipeOn) {
    const GameFolder dir("saltwake-queue");
    ASSERT_FALSE(dir.empty());
    // A queue record holds four recipe slots, the index of the slot being made, and the seconds
    // left on it. First, 45 seconds left minus 100 away stops at 0. Then 5 left minus 20 away
    // finishes slot 0 with 15 seconds over; slot 1 takes those and ends with 15 left, which fits a
    // recipe of 30 seconds. In this file maxNo is set to the highest number among the station
    // records written, so it has to grow with them.
    ProcessResult r = Play(dir, "console prefs-set 1stct string 24,0,0,0,0\n"
                                "console prefs-set 1queue string 2001,0,0,0,0,45\n"
                                "console prefs-set maxNo int 1\n"
                                "console away 100\n"
                                "wait 0.5\n" + dir.DumpLine("water") +
                                "console prefs-set 2stct string 34,1,0,0,0\n"
                                "console prefs-set 2queue string 2002,2004,0,0,0,5\n"
                                "console prefs-set maxNo int 2\n"
                                "console away 20\n"
                                "wait 0.5\n" + dir.DumpLine("cook"));
    // The exit code is checked before the dumps are read, because a run that failed early may not
    // have written them.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json water = dir.Dump("water");
    EXPECT_EQ(Pref(water, "1queue"), "2001,0,0,0,0,0");
    EXPECT_EQ(water["crafting"]["queues"]["1"]["state"], "done");
    const nlohmann::json cook = dir.Dump("cook");
    EXPECT_EQ(Pref(cook, "2queue"), "2002,2004,0,0,1,15");
    EXPECT_EQ(cook["crafting"]["queues"]["2"]["state"], "running");
}

TEST(CraftingFlowTest, FourFinishedProductsRefuseAFifthAndConsumeNothing) {
    const GameFolder dir("saltwake-full");
    ASSERT_FALSE(dir.empty());
    // "away 0" takes up the hand-written station record with no time passed, so the orders have a
    // station to go to. One water takes 40 seconds, as the check in the killed-game test implies,
    // so four need 160 and the wait of 165 covers them.
    ProcessResult r = Play(dir, "console prefs-set 1stct string 24,0,0,0,0\n"
                                "console prefs-set maxNo int 1\n"
                                "console away 0\n"
                                "wait 0.5\n"
                                "console give 2000 5\n"
                                "console give 1001 5\n"
                                "console make 1 2001\nconsole make 1 2001\nconsole make 1 2001\nconsole make 1 2001\n"
                                "wait 165\n" + dir.DumpLine("four") +
                                "console make 1 2001\n" + dir.DumpLine("five"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json four = dir.Dump("four"), five = dir.Dump("five");
    // Finished products keep their slots: the index rests on the last slot, 3, with 0 seconds
    // left. That is why there is no room for a fifth order even though nothing is being made.
    EXPECT_EQ(Pref(four, "1queue"), "2001,2001,2001,2001,3,0");
    EXPECT_EQ(Pref(five, "1queue"), "2001,2001,2001,2001,3,0");
    EXPECT_EQ(Pref(four, "bag"), Pref(five, "bag")) << "the refused order took nothing";
    // Ties the refusal to the full queue; an order turned down for lack of materials would also
    // have left the record and the bag unchanged.
    EXPECT_NE(r.output.find("队伍排满了！"), std::string::npos) << r.output;
}

TEST(CraftingFlowTest, ACarrotGrowsIsReapedByATapAndARipePlotSurvivesAReload) {
    const GameFolder dir("saltwake-plot");
    ASSERT_FALSE(dir.empty());
    // Three plots stand side by side: 3 is planted during the run, 4 is stored ripe with 0 seconds
    // left, and 5 holds a negative time, which is not a valid record. A plot record is an item id
    // and the seconds left; it names 2010 while growing and 2011 once ripe.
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
                                "wait 1\n" + dir.DumpLine("tick") +
                                "console reap 4\n" + dir.DumpLine("reaped"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json tick = dir.Dump("tick");
    const auto& plot = tick["crafting"]["plots"]["3"];
    EXPECT_EQ(plot["seed"], 2010);
    EXPECT_EQ(plot["state"], "running");
    // One second was waited after planting, so exactly one second of growth must show: with a
    // total of 100, left would be 99.
    EXPECT_EQ(plot["left"].get<int>() + 1, plot["total"].get<int>()) << plot.dump();
    // Stored as planted, with the second it speaks of: a plain second of growth is not written.
    EXPECT_EQ(Pref(tick, "3plantation"), "2010," + std::to_string(plot["total"].get<int>()));
    // The stored number stays at the full growing time while the live one counts down, so the
    // record alone does not tell how far the plant is. This companion key has to exist beside it.
    EXPECT_NE(Pref(tick, "3plantationAt"), "<none>");
    // The ripe potato reloaded keeps its growing time for the crop screen.
    EXPECT_EQ(tick["crafting"]["plots"]["4"]["state"], "done");
    EXPECT_GT(tick["crafting"]["plots"]["4"]["total"].get<int>(), 0);
    // The damaged record: left as it is, the plot empty.
    EXPECT_EQ(tick["crafting"]["plots"]["5"]["state"], "idle");
    EXPECT_EQ(Pref(tick, "5plantation"), "2011,-7");
    EXPECT_NE(r.output.find("5plantation skipped"), std::string::npos) << r.output;

    const nlohmann::json reaped = dir.Dump("reaped");
    EXPECT_EQ(Pref(reaped, "4plantation"), "<none>");
    EXPECT_EQ(reaped["crafting"]["plots"]["4"]["state"], "idle");
    // Reaping plot 4 puts three of item 2011 in the bag, whose stored text holds id and count
    // pairs.
    EXPECT_NE(Pref(reaped, "bag").find("2011,3"), std::string::npos) << Pref(reaped, "bag");
}

// Reads the number after the last comma, which is the seconds left in a queue record:
// "2001,2001,0,0,0,15" gives 15. Without a comma rfind returns npos, npos + 1 wraps to 0 and the
// whole text is parsed. std::stoi throws if no number is there.
int LastField(const std::string& record) { return std::stoi(record.substr(record.rfind(',') + 1)); }

TEST(CraftingFlowTest, AKilledGameResumesItsQueueAndPlotWhereTheyStoodAtTheLastSecond) {
    namespace fs = std::filesystem;
    const GameFolder dir("saltwake-queue-kill");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("kill.txt"), before = dir.File("before.json");
    // The script has no quit. The closing wait keeps the game running after the dump, so the kill
    // hits it in mid-play and the second run depends on what had been saved along the way.
    std::ofstream(script) << "console new-game\nwait 6\n"
                             "console prefs-set 1stct string 24,0,0,0,0\n"
                             "console prefs-set 3stct string 94,2,0,0,0\n"
                             "console prefs-set maxNo int 3\n"
                             "console away 0\nwait 0.5\n"
                             "console give 2000 2\nconsole give 1001 5\nconsole give 2010 1\n"
                             "console make 1 2001\nconsole make 1 2001\nconsole plant 3 2010\n"
                             "wait 25\n"
                             "dump-state " + before + "\nwait 60\n";
    // The dump is the signal to kill. The size is tested as well as the existence, because a file
    // can exist before anything has been written to it.
    const bool killed = RunProcessUntilKilled(
        SALTWAKE_EXE, {"--headless", "--data-dir", dir.Data(), "--exec", "guide-done", "--script", script},
        [&] { return fs::exists(before) && fs::file_size(before) > 0; }, 120000);
    ASSERT_TRUE(killed);
    const nlohmann::json was = Load(before);
    const std::string record = was["crafting"]["queues"]["1"]["record"];
    // The first 16 characters are the four slots and the index, "2001,2001,0,0,0,", with the
    // seconds left after them. Index 0 means that the first water is still being made, so both
    // runs' times refer to the same slot.
    ASSERT_EQ(record.substr(0, 16), "2001,2001,0,0,0,") << "the first water still being made: " << record;
    const int queueLeft = LastField(record), plotLeft = was["crafting"]["plots"]["3"]["left"].get<int>();
    // After 25 of 40 seconds about 15 should be left. Requiring fewer than 20 makes sure that a
    // queue restarted at 40 could not pass the comparison below.
    ASSERT_LT(queueLeft, 40 - 20) << "it has been running";

    // Uses "continue" where the first run used "new-game", so the saved game is taken up. The half
    // second waited is shorter than one step of the countdown.
    ProcessResult r = dir.Run("again", "wait 0.5\n" + dir.DumpLine("after") + "quit\n",
                              {"--exec", "guide-done", "--exec", "continue"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json after = dir.Dump("after");
    // The save held the second the game died in, or the one before: nothing more is lost.
    const std::string resumed = after["crafting"]["queues"]["1"]["record"];
    EXPECT_EQ(resumed.substr(0, 16), "2001,2001,0,0,0,") << resumed;
    // The upper bound rules out time handed back, the lower one more than a second lost. With 15
    // left at the dump, 14 and 15 pass.
    EXPECT_LE(LastField(resumed), queueLeft);
    EXPECT_GE(LastField(resumed), queueLeft - 1);
    EXPECT_EQ(after["crafting"]["queues"]["1"]["state"], "running");
    const int grown = after["crafting"]["plots"]["3"]["left"].get<int>();
    EXPECT_EQ(after["crafting"]["plots"]["3"]["seed"], 2010);
    EXPECT_LE(grown, plotLeft);
    EXPECT_GE(grown, plotLeft - 1);
    // And the second run stored both again at once, as they stand.
    EXPECT_EQ(Pref(after, "1queue"), resumed);
    // Unlike a plain second of growth, which leaves the stored number alone, loading writes the
    // current seconds left, so the record must match the live value and not the full growing time.
    EXPECT_EQ(Pref(after, "3plantation"), "2010," + std::to_string(grown));
}

} // namespace
