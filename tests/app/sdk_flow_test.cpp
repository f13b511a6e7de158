// The real binary with its vendor plugins: the desktop stand-in and an all-"0" scripted
// plugin play the opening and a night with no advertisement and a clean log; scripted
// start-up, banner and small full-screen advertisements run their whole path through
// the panel; injected server times walk the special offers through both periods across
// restarts, and buying the first offer moves on to the second.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using state_dump::Load;
using state_dump::PrefInt;

// Lines the game sent to the scripted plugin that start with `prefix`.
int Sent(const nlohmann::json& dump, const std::string& prefix) {
    const auto& sent = dump["sdk"]["sent"];
    // Counts by prefix. Callers end a numbered prefix with a space, so "PluginCall 800 " does not
    // also count a longer number beginning with 800.
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const nlohmann::json& l) {
        return l.get<std::string>().rfind(prefix, 0) == 0;
    }));
}

// Warning and error lines of the run's log file.
std::vector<std::string> Troubles(const std::string& dataDir) {
    // The log sits in the data directory, and each test has a folder of its own, so lines from
    // other tests do not mix in.
    std::ifstream in(dataDir + "/saltwake.log");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.find("[warning]") != std::string::npos || line.find("[error]") != std::string::npos) out.push_back(line);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Plays the same script once for each plugin, each time in a fresh folder. The scripted run also
// switches advertisements on, so the absence of one there comes from the plugin's answers and not
// from the switch.
TEST(SdkFlowTest, AnAllOffPluginPlaysTheOpeningAndANightWithNoAdvertisementAndACleanLog) {
    for (const char* plugin : {"stand-in", "scripted"}) {
        const GameFolder dir("saltwake-sdk-off");
        ASSERT_FALSE(dir.empty());
        const std::string script = dir.File("play.txt");
        const bool scripted = std::string(plugin) == "scripted";
        // Script lines before the first wait run ahead of the first frame.
        std::ofstream(script) << (scripted ? "console sdk ads on\n" : "")
                              << "# the opening, then into the first night\n"
                                 "wait 2\n"
                                 "console guide-done\n"
                                 "console continue\n"
                                 "wait 30\n"
                                 "console clock 320\n"
                                 "wait 60\n" << dir.DumpLine("night") <<
                                 "console new-game\n"
                                 "wait 5\n" << dir.DumpLine("new") <<
                                 "quit\n";
        ProcessResult r =
            RunProcess(SALTWAKE_EXE, {"--headless", "--sdk", plugin, "--data-dir", dir.Data(), "--script", script});
        ASSERT_EQ(r.exitCode, 0) << r.output;

        nlohmann::json night = dir.Dump("night");
        EXPECT_EQ(night["sdk"]["plugin"], plugin);
        // Three separate signs that no advertisement is running: no panel, no mask, and a game not
        // paused for one.
        EXPECT_TRUE(night["sdk"]["panel"].is_null()) << plugin;
        EXPECT_FALSE(night["sdk"]["mask"].get<bool>()) << plugin;
        EXPECT_FALSE(night["sdk"]["pausedForAd"].get<bool>()) << plugin;
        EXPECT_EQ(night["hub"]["banner"], "night") << plugin;
        EXPECT_EQ(PrefInt(night, "mission_04"), 1) << "the night's analytics event, " << plugin;
        EXPECT_TRUE(night["hub"]["hints"].empty()) << night["hub"]["hints"].dump();
        if (scripted) {
            EXPECT_EQ(night["sdk"]["ads"], "advertisements: on");
            // Exactly one call of this kind is allowed, while the banner request below only has a
            // lower bound because it repeats through the night.
            EXPECT_EQ(Sent(night, "PluginCall 800 "), 1);
            EXPECT_GE(Sent(night, "getAndRe 126 "), 2) << "the banner is asked for, and never answered";
            EXPECT_EQ(Sent(night, "ShowFullScreenSmall"), 1) << "the first frame's request";
            for (const auto& l : night["sdk"]["sent"]) {
                const std::string line = l.get<std::string>();
                // Among the recorded lines, only those beginning with PluginCall are held to this
                // text. Requests with other prefixes are expected and pass by, so any
                // advertisement call would show up here as a mismatch.
                if (line.rfind("PluginCall ", 0) == 0) {
                    EXPECT_EQ(line, "PluginCall 800 strNull strNull");
                }
            }
        } else {
            EXPECT_EQ(night["sdk"]["ads"], "advertisements: off");
        }
        nlohmann::json fresh = dir.Dump("new");
        // The key was set during the night, and this dump is taken five seconds after a new game
        // was started in the same run.
        EXPECT_EQ(PrefInt(fresh, "mission_04"), 1) << "analytics keys survive a new game";
        EXPECT_EQ(PrefInt(fresh, "play"), 1);
        // Read after the process has ended, so it covers the whole run, including the new game.
        const auto troubles = Troubles(dir.Data());
        EXPECT_TRUE(troubles.empty()) << plugin << ":\n" << Joined(troubles);
    }
}

// The answers are set before the first wait, so they are in place when the first frame makes its
// request. After that the script alternates between letting a countdown run out and closing the
// panel.
TEST(SdkFlowTest, ScriptedStartUpBannerAndFullScreenRunTheirWholePath) {
    const GameFolder dir("saltwake-sdk-on");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("ads.txt");
    // The first dump is taken at 1 s and the panel closed at 6 s. The second request for a
    // full-screen advertisement comes at about 7 s, well inside the 30 s in which it must be
    // refused.
    std::ofstream(script) << "# the plugin's answers, ahead of the first frame\n"
                             "console sdk ads on\n"
                             "console sdk state FullScreenSmall 1\n"
                             "console sdk state 103 1\n"
                             "console sdk state 128 3\n"
                             "console sdk state 126 \"1,20\"\n"
                             "# a full-screen advertisement on the first frame, closed after its countdown\n"
                             "wait 1\n" << dir.DumpLine("first") <<
                             "wait 5\n"
                             "tap-widget AdClose\n"
                             "wait 1\n"
                             "console sdk showad\n"
                             "# the plugin starts up: splash and first interstitial, one after the other\n"
                             "console sdk send \"801\"\n"
                             "wait 1\n" << dir.DumpLine("splash") <<
                             "wait 5\n"
                             "tap-widget AdClose\n"
                             "wait 45\n" << dir.DumpLine("later") <<
                             "quit\n";
    ProcessResult r =
        RunProcess(SALTWAKE_EXE, {"--headless", "--sdk", "scripted", "--data-dir", dir.Data(), "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json first = dir.Dump("first");
    // Fatal because the next check reads a field of the panel, which is null when nothing is
    // shown.
    ASSERT_FALSE(first["sdk"]["panel"].is_null());
    EXPECT_EQ(first["sdk"]["panel"]["code"], "FullScreenSmall");
    EXPECT_EQ(Sent(first, "ShowFullScreenSmall"), 1);

    nlohmann::json splash = dir.Dump("splash");
    EXPECT_TRUE(splash["sdk"]["initSucceeded"].get<bool>());
    // The count is still the one from the first frame, so the second request never reached the
    // plugin.
    EXPECT_EQ(Sent(splash, "ShowFullScreenSmall"), 1) << "asked again within 30 s: refused";
    // This and the next four checks want each start-up message sent exactly once; a repeated
    // start-up would show as a 2.
    EXPECT_EQ(Sent(splash, "PluginCall 103 "), 1);
    EXPECT_EQ(Sent(splash, "PluginCall 904 "), 1);
    EXPECT_EQ(Sent(splash, "PluginCall 500 "), 1);
    EXPECT_EQ(Sent(splash, "PluginCall 128 "), 1);
    EXPECT_EQ(Sent(splash, "getGameProgress KaiPingNumber "), 1);
    EXPECT_EQ(PrefInt(splash, "KaiPingNumber"), 1);
    ASSERT_FALSE(splash["sdk"]["panel"].is_null());
    EXPECT_EQ(splash["sdk"]["panel"]["code"], "103") << "the first interstitial waits for the splash to close";

    nlohmann::json later = dir.Dump("later");
    EXPECT_TRUE(later["sdk"]["panel"].is_null());
    // The banner is answered "1,20": shown, then asked for again every 20 s of real time.
    const int banners = Sent(later, "PluginCall 126 ");
    // The script waits 58 s in all, so a banner first shown in the early seconds is asked for
    // again 20 and 40 s later, which makes three. The fourth leaves room for timing.
    EXPECT_GE(banners, 3);
    EXPECT_LE(banners, 4);
    const auto troubles = Troubles(dir.Data());
    EXPECT_TRUE(troubles.empty()) << Joined(troubles);
}

// Each row starts the game anew on the same save with another server time, so what carries over
// between rows is what the save holds.
TEST(SdkFlowTest, InjectedServerTimesWalkTheOffersThroughBothPeriodsAcrossRestarts) {
    const GameFolder dir("saltwake-sdk-offers");
    ASSERT_FALSE(dir.empty());
    // Only the distances from this time matter, and the failure messages print them.
    const long long T = 600000000;
    struct Start {
        long long server;
        int type;
        bool special01;
        bool special02;
    };
    // The order matters, since each row builds on the save the previous one left. The steps are
    // three days (259200 s) and six days (518400 s). The last row turns the server time back to
    // the start, and the offers must stay finished.
    const Start starts[] = {{T, 1, false, false},
                            {T + 259200, 2, true, false},
                            {T + 518400, 0, true, true},
                            {T, 0, true, true}};
    for (const Start& s : starts) {
        const std::string dump = dir.File("offer.json");
        ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--sdk", "scripted", "--data-dir", dir.Data(),
                                                    "--frames", "5", "--exec", "sdk time " + std::to_string(s.server),
                                                    "--dump-state", dump});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // The runs all write to the same dump name, so it is read before the next one starts.
        nlohmann::json j = Load(dump);
        EXPECT_EQ(j["sdk"]["specialType"], s.type) << s.server - T;
        // The first run stores this time, and the later ones must leave it alone whatever the
        // server says.
        EXPECT_EQ(PrefInt(j, "firstOpenTime"), T) << s.server - T;
        // This key holds a time, so only its presence is compared, while the second key is a plain
        // flag that has to be 1.
        EXPECT_EQ(PrefInt(j, "special_01") != -9999, s.special01) << s.server - T;
        EXPECT_EQ(PrefInt(j, "special_02") == 1, s.special02) << s.server - T;
        if (s.special01) {
            // The end of the first period, three days after the first opening. It has to stay at
            // that value in the later rows, even when the server time is six days on or back at
            // the start.
            EXPECT_EQ(PrefInt(j, "special_01"), T + 259200);
        }
    }
}

// The guide is finished, play entered and the server time set by flags. The script then buys the
// first offer and waits 1.5 s, long enough for the tick that moves on to the second.
TEST(SdkFlowTest, BuyingTheFirstOfferBringsTheSecondAtTheNextTick) {
    const GameFolder dir("saltwake-sdk-buy");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("buy.txt");
    std::ofstream(script) << "wait 1\n"
                             "console sdk buy special_01\n"
                             "wait 1.5\n" << dir.DumpLine("bought") <<
                             "quit\n";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--sdk", "scripted", "--data-dir", dir.Data(), "--exec",
                                                "guide-done", "--exec", "continue", "--exec", "sdk time 600000000",
                                                "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json j = dir.Dump("bought");
    EXPECT_EQ(j["sdk"]["specialType"], 2);
    // The second period is 259200 s long, so this allows just under ten seconds to have run off
    // since the purchase.
    EXPECT_GT(j["sdk"]["specialTime"].get<int>(), 259190);
    EXPECT_EQ(PrefInt(j, "UserCoins"), 150);
    // The purchase has to mark the first offer as over, as the end of its period does in the test
    // above.
    EXPECT_NE(PrefInt(j, "special_01"), -9999);
    // The seven lines fit in the bag, so they went straight into it.
    const std::string bag = j["prefs"]["bag"]["value"].get<std::string>();
    // Amounts are added up per item, so a stack spread over slots still compares by its total: 60
    // and 39 of item 1001 make 99.
    std::map<int, int> held; // the stored bag: "iid,num" per slot, "," for an empty one
    std::vector<std::string> fields;
    std::stringstream ss(bag);
    for (std::string f; std::getline(ss, f, ',');) fields.push_back(f);
    // Fields are taken in pairs, and the bound drops an unpaired last one. An empty slot leaves an
    // empty id and is skipped, since std::stoi throws on an empty string.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        if (!fields[i].empty()) held[std::stoi(fields[i])] += std::stoi(fields[i + 1]);
    const std::map<int, int> offer = {{4001, 2}, {4012, 3}, {4003, 1}, {3001, 1}, {1001, 99}, {1002, 99}, {1003, 50}};
    // Indexing the map gives 0 for an item that is missing, so the check reports it with the bag
    // text. Other items in the bag are not looked at.
    for (const auto& [iid, num] : offer) EXPECT_EQ(held[iid], num) << iid << " in " << bag;
}

} // namespace
