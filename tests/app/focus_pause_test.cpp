// The real binary, headless: the window losing its focus pauses play as the pause screen
// does (game time stands, ten frames a second), regaining it shows the pause screen still
// up, resuming lets time run again; with the setting off a minimised window does not
// pause; the pad's start button pauses too.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>


namespace {

using state_dump::IsOpen;

// Game time in whole seconds, 0 before any is stored.
int Time(const nlohmann::json& d) { return state_dump::PrefInt(d, "time", 0); }

TEST(FocusPauseTest, LosingTheFocusPausesAndRegainingItShowsThePauseScreen) {
    const GameFolder dir("saltwake-focus");
    ASSERT_FALSE(dir.empty());
    ProcessResult r = dir.Run("focus",
                              "wait 2\n"
                              "window focus-lost\nwait 0.1\n" + dir.DumpLine("lost") +
                              "wait 3\n" + dir.DumpLine("away") +
                              "window focus-gained\nwait 0.5\n" + dir.DumpLine("back") +
                              "console resume\nwait 2.5\n" + dir.DumpLine("resumed") +
                              "console control focus-pause off\n"
                              "window minimise\nwait 1\n" + dir.DumpLine("minimised") +
                              "window restore\n"
                              "pad start down\nwait-frames 2\npad start up\nwait 0.2\n" + dir.DumpLine("start") +
                              "quit\n",
                              {"--exec", "guide-done", "--exec", "continue"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json lost = dir.Dump("lost"), away = dir.Dump("away"),
                         back = dir.Dump("back"), resumed = dir.Dump("resumed"),
                         minimised = dir.Dump("minimised"), start = dir.Dump("start");
    EXPECT_TRUE(IsOpen(lost, "pause"));
    EXPECT_FALSE(lost["input"]["focused"].get<bool>());
    EXPECT_TRUE(lost["input"]["slowFrames"].get<bool>());
    EXPECT_EQ(Time(away), Time(lost)) << "game time stands while away";
    EXPECT_TRUE(IsOpen(back, "pause")) << "coming back shows the pause screen, play waits for the player";
    EXPECT_TRUE(back["input"]["focused"].get<bool>());
    EXPECT_TRUE(back["input"]["slowFrames"].get<bool>()) << "paused: still ten frames a second";
    EXPECT_FALSE(IsOpen(resumed, "pause"));
    EXPECT_FALSE(resumed["input"]["slowFrames"].get<bool>());
    EXPECT_GE(Time(resumed), Time(back) + 2);
    EXPECT_FALSE(IsOpen(minimised, "pause")) << "the setting is off";
    EXPECT_TRUE(minimised["input"]["slowFrames"].get<bool>()) << "but a minimised window draws slowly";
    EXPECT_GT(Time(minimised), Time(resumed));
    EXPECT_EQ(minimised["prefs"]["focusPause"]["value"], 0);
    EXPECT_TRUE(IsOpen(start, "pause")) << "the pad's start button pauses";
}

} // namespace
