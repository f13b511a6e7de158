// A whole new game played headless by the real binary: no food or water for 1,700
// seconds, death on the 1,400th tick, and a restart that keeps what was built and learned,
// comes back at half health and tells the player once what the death cost.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using state_dump::PrefInt;

TEST(DeathFlowTest, StarvingNewGameDiesAndRestartKeepsStructuresAndExperience) {
    const GameFolder dir("saltwake-death");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("death.txt");
    std::ofstream(script) << "# a new game left to starve\n"
                             "console new-game\n"
                             "wait 5\n"
                             "console xp 30\n"
                             "console prefs xp\n"
                             "wait 1695\n" << dir.DumpLine("dead") <<
                             "console restart\n"
                             "wait 6\n" << dir.DumpLine("after") <<
                             "console scene Start\n"
                             "wait 3\n" << dir.DumpLine("again") <<
                             "quit\n";
    // Steps of 1/16 s (exact in binary, so whole-second ticks fall where they would at
    // 1/60 s) keep a 1,700 s game inside the test's time under the sanitizers.
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--step", "0.0625", "--data-dir", dir.Data(),
                                                "--exec", "guide-done", "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json dead = dir.Dump("dead");
    EXPECT_EQ(dead["scene"], "Start");
    EXPECT_EQ(PrefInt(dead, "hp"), 0);
    EXPECT_EQ(PrefInt(dead, "vp"), 0);
    EXPECT_EQ(PrefInt(dead, "tp"), 0);
    EXPECT_EQ(PrefInt(dead, "time"), 1400);  // the tick that found HP at 0, then time stood still
    EXPECT_EQ(PrefInt(dead, "lastHomeTime"), 1400);
    EXPECT_EQ(PrefInt(dead, "xp"), 30);
    EXPECT_TRUE(dead["prefs"].contains("playerPos"));
    const auto& open = dead["hub"]["open"];
    EXPECT_NE(std::find(open.begin(), open.end(), "death"), open.end()) << open.dump();

    nlohmann::json after = dir.Dump("after");
    EXPECT_EQ(after["scene"], "Start");
    EXPECT_EQ(PrefInt(after, "vp"), 100);
    EXPECT_EQ(PrefInt(after, "tp"), 100);
    EXPECT_EQ(PrefInt(after, "hp"), 50);  // half health, and full food and water drain none of it
    EXPECT_EQ(PrefInt(after, "xp"), 30);
    EXPECT_GT(PrefInt(after, "time"), 1400);
    EXPECT_EQ(after["prefs"]["bag"]["value"].get<std::string>().rfind("3000,1,", 0), 0u);
    EXPECT_EQ(PrefInt(after, "play"), 2);
    const auto& afterOpen = after["hub"]["open"];
    EXPECT_EQ(std::find(afterOpen.begin(), afterOpen.end(), "death"), afterOpen.end()) << afterOpen.dump();
    // Play entered after the restart tells the player what the death cost, once.
    const std::string hint = "因为死亡，你失去了一些东西。";
    const auto& hints = after["hub"]["hints"];
    EXPECT_EQ(std::count(hints.begin(), hints.end(), hint), 1) << hints.dump();

    // Entering the raft scene once more says nothing new.
    nlohmann::json again = dir.Dump("again");
    EXPECT_EQ(again["scene"], "Start");
    const auto& hintsAgain = again["hub"]["hints"];
    EXPECT_EQ(std::count(hintsAgain.begin(), hintsAgain.end(), hint), 1) << hintsAgain.dump();
}

} // namespace
