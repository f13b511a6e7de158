// The small screens played through the real binary: a fresh start opens the start screen,
// its buttons and the new-game question work by name, Escape pauses and resumes play, and
// settings survive a new game.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using state_dump::HasWidget;
using state_dump::IsOpen;
using state_dump::PrefInt;
using state_dump::Screen;

// Starts the game headless on the folder's data directory, hands it the script and returns its
// exit code and output. The tests here write the script first, call this, assert a zero exit, and
// then read the dumps that the script's DumpLine steps asked for. Extra flags go after the fixed
// ones, which is how the agreement test picks the scripted plugin.
ProcessResult Play(const GameFolder& dir, const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--data-dir", dir.Data(), "--script", script};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProcess(SALTWAKE_EXE, args);
}

// One run is dumped three times: a second after launch, half a second after New Game is tapped,
// and five seconds after that. The middle dump has to fall while the loading screen is still up.
TEST(ScreensFlowTest, FreshStartShowsTheStartScreenAndNewGameReachesTheOpening) {
    const GameFolder dir("saltwake-start");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("s.txt");
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before Play starts the process that reads it. A named stream still open at that
    // point could leave text in its buffer.
    std::ofstream(script) << "wait 1\n" << dir.DumpLine("start") <<
                             "tap-widget BtnNewGame\n"
                             "wait 0.5\n" << dir.DumpLine("loading") <<
                             "wait 5\n" << dir.DumpLine("play") <<
                             "quit\n";
    ProcessResult r = Play(dir, script);
    // Fatal on purpose: after a failed run the dumps below may not exist, and the run's output is
    // the useful message.
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json start = dir.Dump("start");
    const nlohmann::json* s = Screen(start, "start");
    // Checked fatally because the pointer is dereferenced on the next lines. The message prints
    // the screens that were up instead.
    ASSERT_NE(s, nullptr) << start["screens"].dump();
    EXPECT_EQ((*s)["title"], "木筏求生");
    EXPECT_TRUE(HasWidget(*s, "BtnNewGame"));
    EXPECT_FALSE(HasWidget(*s, "BtnContinue")) << "nothing to continue on a fresh start";
    EXPECT_TRUE(HasWidget(*s, "Hand")) << "the first play points at new game";
    EXPECT_FALSE(start["hud"]["visible"].get<bool>());

    nlohmann::json loading = dir.Dump("loading");
    EXPECT_NE(Screen(loading, "fake-loading"), nullptr) << loading["screens"].dump();
    EXPECT_EQ(Screen(loading, "start"), nullptr);

    nlohmann::json play = dir.Dump("play");
    EXPECT_EQ(Screen(play, "start"), nullptr) << play["screens"].dump();
    EXPECT_EQ(Screen(play, "fake-loading"), nullptr);
    // Together with the false value in the start dump, this shows that the HUD appears with play
    // and not before it.
    EXPECT_TRUE(play["hud"]["visible"].get<bool>());
    EXPECT_TRUE(IsOpen(play, "guide")) << "the opening lesson runs";
    EXPECT_EQ(PrefInt(play, "play"), 1);
}

// The save comes from a separate earlier run, so the start screen has a game to continue. The
// script first opens the new-game question and refuses it, which also proves that No leaves the
// save alone, and then continues, pauses and resumes.
TEST(ScreensFlowTest, ContinueEntersTickingPlayAndEscapePausesAndResumes) {
    const GameFolder dir("saltwake-continue");
    ASSERT_FALSE(dir.empty());
    // A saved game past the opening.
    ProcessResult made = dir.SavePastTheOpening();
    ASSERT_EQ(made.exitCode, 0) << made.output;

    const std::string script = dir.File("s.txt");
    // The ask dump is taken 0.2 s after the tap, before the yes button may show. Another 1.2 s
    // brings the question to 1.4 s, and then No is tapped. Escape goes down and up a frame apart,
    // so press and release do not fall into the same frame.
    std::ofstream(script) << "wait 1\n" << dir.DumpLine("start") <<
                             "tap-widget BtnNewGame\n"
                             "wait 0.2\n" << dir.DumpLine("ask") <<
                             "wait 1.2\n"
                             "tap-widget BtnNo\n"
                             "wait 0.2\n"
                             "tap-widget BtnContinue\n"
                             "wait 5\n" << dir.DumpLine("play") <<
                             "key escape down\nwait-frames 1\nkey escape up\n"
                             "wait 3\n" << dir.DumpLine("paused") <<
                             "key escape down\nwait-frames 1\nkey escape up\n"
                             "wait 3\n" << dir.DumpLine("resumed") <<
                             "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json start = dir.Dump("start");
    const nlohmann::json* s = Screen(start, "start");
    ASSERT_NE(s, nullptr);
    // The reverse of the fresh start: with a save present there is a Continue button and no hand
    // pointing at New Game.
    EXPECT_TRUE(HasWidget(*s, "BtnContinue"));
    EXPECT_FALSE(HasWidget(*s, "Hand"));

    nlohmann::json ask = dir.Dump("ask");
    const nlohmann::json* d = Screen(ask, "dialog");
    ASSERT_NE(d, nullptr) << ask["screens"].dump();
    EXPECT_EQ((*d)["title"], "新游戏");
    const auto& labels = (*d)["labels"];
    // The match is on the whole label, so the four leading spaces are part of the expected text.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "    真的要开始新游戏吗?"), labels.end()) << labels.dump();
    EXPECT_FALSE(HasWidget(*d, "BtnYes")) << "yes shows only after a second";

    nlohmann::json play = dir.Dump("play");
    // An empty list covers the start screen, the question, the loading screen and the pause screen
    // in one check.
    EXPECT_TRUE(play["screens"].empty()) << play["screens"].dump();
    EXPECT_TRUE(play["hud"]["visible"].get<bool>());
    // The baseline for the two later clock checks. If it reads 8, the paused dump may show 9 at
    // most although three seconds were waited, and after a resume from 9 the last dump must show
    // 11 or more.
    const int t0 = PrefInt(play, "time");
    EXPECT_GE(t0, 4 + 3) << "the tick runs after continue";
    // Only the key's presence matters here, so the preferences are asked directly and the value is
    // not compared.
    EXPECT_TRUE(play["prefs"].contains("xp")) << "no" << " new game was started";

    nlohmann::json paused = dir.Dump("paused");
    const nlohmann::json* p = Screen(paused, "pause");
    ASSERT_NE(p, nullptr) << paused["screens"].dump();
    EXPECT_EQ((*p)["title"], "暂停");
    EXPECT_TRUE(HasWidget(*p, "BtnContinue"));
    // The one unit of slack allows for a tick between the play dump and the moment Escape takes
    // effect.
    EXPECT_LE(PrefInt(paused, "time"), t0 + 1) << "game time stands still while paused";

    nlohmann::json resumed = dir.Dump("resumed");
    EXPECT_EQ(Screen(resumed, "pause"), nullptr);
    EXPECT_FALSE(IsOpen(resumed, "pause"));
    // Measured from the paused dump and not from t0, so the time has to be gained after the second
    // Escape.
    EXPECT_GE(PrefInt(resumed, "time"), PrefInt(paused, "time") + 2);
}

// Covers two rules in one run: the field of view stops at its top, and a new game leaves both the
// field of view and the language as they were set.
TEST(ScreensFlowTest, SettingsAreStoredClampedAndKeptByANewGame) {
    const GameFolder dir("saltwake-settings");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("s.txt");
    std::ofstream(script) << "wait 1\n"
                             "tap-widget BtnSettings\n"
                             "wait 0.2\n";
    // Field of view up from 60 past its top (100), then language to English.
    std::ofstream(script, std::ios::app) << [] {
        // This text is added to the same script. Append mode keeps the three lines the first
        // stream wrote and closed; opening without it would cut them off, and the settings screen
        // would never be opened.
        std::string s;
        // Ten taps are meant to overshoot, so that an exact 100 in the checks comes from the
        // limit. The two frames after each tap keep the taps apart.
        for (int i = 0; i < 10; ++i) s += "tap-widget BtnFovUp\nwait-frames 2\n";
        return s;
    }() << "tap-widget BtnLangUp\nwait-frames 2\n" << dir.DumpLine("settings") <<
           "tap-widget BtnClose\nwait 0.2\n"
           "tap-widget BtnNewGame\nwait 5\n" << dir.DumpLine("after") <<
           "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json st = dir.Dump("settings");
    const nlohmann::json* s = Screen(st, "settings");
    ASSERT_NE(s, nullptr) << st["screens"].dump();
    EXPECT_EQ((*s)["title"], "Settings") << "the language switched at once";
    std::string fov;
    // If no widget has this name, fov stays empty and the comparison with 100 fails, so a renamed
    // label cannot pass unnoticed.
    for (const auto& w : (*s)["ui"])
        if (w["name"] == "LabelFov") fov = w["text"];
    EXPECT_EQ(fov, "100");
    // The label shows what the player sees and the preference what is stored. Both are checked,
    // since a limit applied to just one of them would leave the two apart.
    EXPECT_EQ(PrefInt(st, "settings.fov"), 100);

    nlohmann::json after = dir.Dump("after");
    // The folder was fresh, so New Game starts without the yes or no question and the script has
    // nothing to answer before this dump.
    EXPECT_EQ(PrefInt(after, "settings.fov"), 100) << "a new game keeps the settings";
    EXPECT_EQ(after["hud"]["lang"], "en");
}

// Gives a stored preference as text: a string comes back bare, anything else as its JSON form, so
// the number 7 becomes "7". A missing key gives an empty string, the same as a stored empty one.
// The key is looked for first because indexing a const JSON object with a missing key is not
// allowed.
std::string PrefText(const nlohmann::json& dump, const std::string& key) {
    const auto& p = dump["prefs"];
    if (!p.contains(key)) return {};
    const auto& v = p[key]["value"];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// A saved game past the guide with one floor tile built beside the raft (structure 1).
ProcessResult MakeSaveWithATile(const GameFolder& dir) {
    // The commands are listed in the order the save needs: the guide is finished and play entered
    // before the items are given, and the items come before the build. Item 1002 is given last as
    // a marker: the tests look for it in the bag text to learn whether the old bag is gone.
    return RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", dir.Data(), "--exec", "guide-done", "--exec",
                                     "continue", "--exec", "give 1001 2", "--exec", "give 1010 1", "--exec",
                                     "build 6 4.5 0.5", "--exec", "give 1002 7", "--seconds", "3"});
}

TEST(ScreensFlowTest, AnUntickedAgreementShowsOnlyTheReminder) {
    const GameFolder dir("saltwake-agreement");
    ASSERT_FALSE(dir.empty());
    // The platform asks for the agreement box; the start screen is shown again to read it.
    const std::string script = dir.File("s.txt");
    // The box starts ticked, so the first toggle tap clears it and the second ticks it again. The
    // reminder dump falls 0.3 s after New Game and the later dump 1.9 s after it, on either side
    // of the 1.5 s the reminder lasts.
    std::ofstream(script) << "console sdk state 400 1\n"
                             "console scene Start\n"
                             "wait 2\n" << dir.DumpLine("box") <<
                             "tap-widget toggle\nwait 0.2\n"
                             "tap-widget BtnNewGame\nwait 0.3\n" << dir.DumpLine("reminder") <<
                             "wait 1.6\n" << dir.DumpLine("later") <<
                             "tap-widget toggle\nwait 0.2\n"
                             "tap-widget BtnNewGame\nwait 0.5\n" << dir.DumpLine("ticked") <<
                             "quit\n";
    ProcessResult r = Play(dir, script, {"--sdk", "scripted"});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json box = dir.Dump("box");
    const nlohmann::json* s = Screen(box, "start");
    ASSERT_NE(s, nullptr) << box["screens"].dump();
    EXPECT_TRUE(HasWidget(*s, "toggle")) << "the platform asked for the box";
    EXPECT_FALSE(HasWidget(*s, "AgreementReminder"));

    nlohmann::json reminder = dir.Dump("reminder");
    // The same pointer is aimed at each new dump in turn and checked again before use.
    s = Screen(reminder, "start");
    ASSERT_NE(s, nullptr) << "new game without the agreement does nothing: " << reminder["screens"].dump();
    EXPECT_TRUE(HasWidget(*s, "AgreementReminder"));
    // Together with the dialog check this shows the tap was refused outright: neither a new game
    // nor its question has begun.
    EXPECT_EQ(Screen(reminder, "fake-loading"), nullptr);
    EXPECT_EQ(Screen(reminder, "dialog"), nullptr);
    // These tests read -9999 as a key that has no stored value.
    EXPECT_EQ(PrefInt(reminder, "play"), -9999) << "no game was started";

    nlohmann::json later = dir.Dump("later");
    s = Screen(later, "start");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(HasWidget(*s, "AgreementReminder")) << "the reminder goes after 1.5 s";

    nlohmann::json ticked = dir.Dump("ticked");
    // Without this step the test would also pass if New Game had stopped working altogether.
    EXPECT_NE(Screen(ticked, "fake-loading"), nullptr) << "ticked again, new game goes on: " << ticked["screens"].dump();
}

// A new game over an old save has to clear the raft and the bag but keep what the guide has
// recorded. Each claim is checked against a dump taken from the same run before the tap.
TEST(ScreensFlowTest, NewGameLeavesAnEmptyRaftAndKeepsTheGuide) {
    const GameFolder dir("saltwake-newgame");
    ASSERT_FALSE(dir.empty());
    ProcessResult made = MakeSaveWithATile(dir);
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string script = dir.File("s.txt");
    // BtnYes shows only after a second, so the script waits 1.3 s before tapping it.
    std::ofstream(script) << "wait 1\n" << dir.DumpLine("before") <<
                             "tap-widget BtnNewGame\nwait 1.3\n"
                             "tap-widget BtnYes\nwait 5\n" << dir.DumpLine("after") <<
                             "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json before = dir.Dump("before");
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. It is fatal because an empty raft afterwards proves nothing if no tile was
    // there before.
    ASSERT_EQ(PrefText(before, "1stct").rfind("6,", 0), 0u) << "the tile was built: " << PrefText(before, "1stct");
    const std::string steps = PrefText(before, "noviceStep");
    // A missing key also reads as empty, so without this check two missing values would later
    // compare as equal.
    ASSERT_FALSE(steps.empty());

    nlohmann::json after = dir.Dump("after");
    EXPECT_TRUE(PrefText(after, "1stct").empty()) << "the raft is empty again";
    EXPECT_EQ(PrefText(after, "bag").rfind("3000,1,", 0), 0u) << PrefText(after, "bag");
    EXPECT_EQ(PrefText(after, "bag").find("1002"), std::string::npos) << "nothing else in the bag";
    EXPECT_EQ(PrefText(after, "noviceStep"), steps) << "the guide's steps are kept";
    // The pair shows a game that counts as started but does not count as the first one.
    EXPECT_EQ(PrefInt(after, "isFirst"), 0) << "no opening again";
    EXPECT_EQ(PrefInt(after, "play"), 1);
    EXPECT_FALSE(IsOpen(after, "guide")) << "no guide prompts for a player who finished it";
    EXPECT_TRUE(after["hud"]["guide"]["hands"].empty()) << after["hud"]["guide"].dump();
}

// Death costs the bag and half the health but not the raft. The dead dump is both the proof that
// the player died and the reference for the raft.
TEST(ScreensFlowTest, DeathRestartLeavesTheHookAtHalfHealthWithTheRaftKept) {
    const GameFolder dir("saltwake-restart");
    ASSERT_FALSE(dir.empty());
    ProcessResult made = MakeSaveWithATile(dir);
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string script = dir.File("s.txt");
    std::ofstream(script) << "wait 1\n"
                             "tap-widget BtnContinue\nwait 4\n"
                             "console vitals 0 0 1\nwait 5\n" << dir.DumpLine("dead") <<
                             "wait 1.5\n"
                             "tap-widget Countine\nwait 5\n" << dir.DumpLine("after") <<
                             "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json dead = dir.Dump("dead");
    ASSERT_NE(Screen(dead, "death"), nullptr) << dead["screens"].dump();
    EXPECT_EQ(PrefInt(dead, "hp"), 0);

    nlohmann::json after = dir.Dump("after");
    EXPECT_EQ(Screen(after, "death"), nullptr);
    EXPECT_EQ(PrefInt(after, "hp"), 50);
    EXPECT_EQ(PrefText(after, "bag").rfind("3000,1,", 0), 0u) << PrefText(after, "bag");
    EXPECT_EQ(PrefText(after, "bag").find("1002"), std::string::npos) << "the bag is lost";
    // Compared with the raft at the time of death and not with a fixed text. The next check makes
    // sure the two are not equal merely by being empty.
    EXPECT_EQ(PrefText(after, "1stct"), PrefText(dead, "1stct")) << "the raft is kept";
    EXPECT_EQ(PrefText(after, "1stct").rfind("6,", 0), 0u);
    EXPECT_TRUE(after["hud"]["visible"].get<bool>());
}

} // namespace
