// The shop, the coin packs and the daily bonus in the real binary, across restarts: the
// whole wallet spent on one item that waits in the store bag, the free pack's hour, the
// two-video pack's counter, and seven days of daily bonus with the week starting again.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using state_dump::PrefInt;

bool Hinted(const nlohmann::json& dump, const std::string& text) {
    for (const auto& h : dump["hub"]["hints"])
        if (h.get<std::string>() == text) return true;
    return false;
}

class ShopFlowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(mDir.empty()); }
    // One run of the game on the same save with a script; extra flags after.
    void Play(const std::string& name, const std::string& lines, std::vector<std::string> extra = {}) {
        ProcessResult r = mDir.Run(name, lines + "quit\n", extra);
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    std::string Dump(const std::string& name) { return mDir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) { return mDir.Dump(name); }
    GameFolder mDir{"saltwake-shop"};
};

TEST_F(ShopFlowTest, TheWholeWalletBuysTheHammerAndTheFreePackWaitsAnHourAcrossRestarts) {
    std::string fill;
    for (int i = 0; i < 21; ++i) fill += "console give 1004 30\n"; // the bag full of stone
    Play("buy", "wait 0.5\nconsole guide-done\nconsole continue\nwait 0.5\n" + fill +
                    "console coins 50\n"
                    "console shop open\n"
                    "wait 0.2\n"
                    "console shop tab 2\n"
                    "console shop slot 6\n" // the hammer, 50 coins
                    "wait 0.2\n" +
                    Dump("bought") +
                    "console shop slot 6\n" // no coins left: back to the coin tab
                    "wait 0.1\n" +
                    Dump("short") +
                    "wait 2.6\n" // one hint at a time: the first has faded
                    "console shop pack 3\n"
                    "wait 2.7\n"
                    "console shop pack 3\n"
                    "wait 1.5\n" +
                    Dump("free"));
    const auto bought = Read("bought");
    EXPECT_EQ(bought["shop"]["coins"], 0);
    EXPECT_EQ(bought["shop"]["storeBag"], nlohmann::json::parse("[[3001,1]]")) << "the full bag leaves it in the store bag";
    EXPECT_TRUE(Hinted(bought, "购买成功 !"));
    const auto shortOf = Read("short");
    EXPECT_EQ(shortOf["shop"]["store"]["tab"], 0);
    EXPECT_EQ(shortOf["shop"]["storeBag"].size(), 1u);
    const auto free = Read("free");
    EXPECT_EQ(free["shop"]["coins"], 40);
    EXPECT_TRUE(Hinted(free, "领取成功 !"));
    EXPECT_TRUE(Hinted(free, "过一会再来吧 !"));
    EXPECT_EQ(free["shop"]["store"]["freePack"].get<std::string>().rfind("请在00:59:5", 0), 0u) << free["shop"]["store"];
    EXPECT_EQ(PrefInt(free, "UserCoins"), 40);

    // Seconds short of the hour after a restart: still waiting; at the hour it is free.
    Play("early", "wait 0.2\nconsole localtime 3545\nconsole shop open\nwait 0.3\nconsole shop pack 3\nwait 0.2\n" + Dump("early"));
    const auto early = Read("early");
    EXPECT_EQ(early["shop"]["coins"], 40);
    // The wait runs on the wall clock: the seconds left shrink by however long the runs took.
    EXPECT_EQ(early["shop"]["store"]["freePack"].get<std::string>().rfind("请在00:00:", 0), 0u) << early["shop"]["store"];
    EXPECT_EQ(early["shop"]["storeBag"], nlohmann::json::parse("[[3001,1]]")) << "the hammer is still waiting";
    Play("hour", "wait 0.2\nconsole localtime 3600\nconsole shop open\nwait 0.3\n" + Dump("open") +
                     "console shop pack 3\nwait 0.2\n" + Dump("hour"));
    EXPECT_EQ(Read("open")["shop"]["store"]["freePack"], "免费领取");
    EXPECT_EQ(Read("hour")["shop"]["coins"], 80);
}

TEST_F(ShopFlowTest, TwoVideosPayFiveHundredAndTheCounterSurvivesARestart) {
    const std::string sdk = "console sdk ads on\nconsole sdk state 50 1\n";
    Play("first", "wait 0.2\n" + sdk + "console shop open\nwait 0.2\nconsole shop pack 5\nwait 0.1\nconsole sdk send \"50\"\nwait 0.2\n" +
                      Dump("first"),
         {"--sdk", "scripted"});
    const auto first = Read("first");
    EXPECT_EQ(first["shop"]["gold500"], 1);
    EXPECT_EQ(first["shop"]["coins"], 0);
    Play("second", "wait 0.2\n" + sdk + "console shop open\nwait 0.2\n" + Dump("again") +
                       "console shop pack 5\nwait 0.1\nconsole sdk send \"50\"\nwait 0.2\n" + Dump("second"),
         {"--sdk", "scripted"});
    EXPECT_EQ(Read("again")["shop"]["gold500"], 1) << "counted across the restart";
    const auto second = Read("second");
    EXPECT_EQ(second["shop"]["coins"], 500);
    EXPECT_EQ(second["shop"]["gold500"], 0);
    EXPECT_EQ(PrefInt(second, "Gold500"), 0);
    EXPECT_TRUE(Hinted(second, "领取成功 !"));
}

TEST_F(ShopFlowTest, SevenDaysOfDailyBonusThenTheWeekAndAMissedDayStartAgain) {
    // Each day: open, check, collect, and the next day. Days 1-4 in one run, the rest after a restart.
    auto days = [&](int from, int to) {
        std::string s = "wait 0.2\nconsole localtime " + std::to_string(from * 86400) + "\n";
        for (int d = from; d < to; ++d) {
            s += "console daily open\nwait 0.2\n" + Dump("day" + std::to_string(d)) + "console daily get\nwait 1\n" +
                 "console daily open\nwait 0.2\n" + Dump("done" + std::to_string(d)) + "console daily close\nwait 0.7\n" +
                 "console localtime 86400\n";
        }
        return s;
    };
    Play("week1", days(0, 4));
    Play("week2", days(4, 8));
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const auto open = Read("day" + std::to_string(d));
        EXPECT_EQ(open["shop"]["daily"]["bonus"], d % 7);
        EXPECT_EQ(open["shop"]["daily"]["current"], d % 7);
        EXPECT_EQ(open["shop"]["daily"]["ticked"].size(), static_cast<std::size_t>(d % 7));
        EXPECT_TRUE(open["shop"]["daily"]["collect"].get<bool>());
        const auto done = Read("done" + std::to_string(d));
        EXPECT_EQ(done["shop"]["daily"]["bonus"], -1);
        EXPECT_FALSE(done["shop"]["daily"]["collect"].get<bool>());
        EXPECT_EQ(done["shop"]["daily"]["ticked"].size(), static_cast<std::size_t>(d % 7 + 1));
        EXPECT_EQ(done["shop"]["bonusCount"], d);
    }
    // Day 5 gave 100 coins; the others their items (the bag takes them).
    EXPECT_EQ(Read("done7")["shop"]["coins"], 100);

    // Two days later (one missed): day 1 again.
    Play("missed", "wait 0.2\nconsole localtime " + std::to_string(9 * 86400) + "\nconsole daily open\nwait 0.2\n" + Dump("missed"));
    const auto missed = Read("missed");
    EXPECT_EQ(missed["shop"]["daily"]["bonus"], 0);
    EXPECT_TRUE(missed["shop"]["daily"]["ticked"].empty());
}

} // namespace
