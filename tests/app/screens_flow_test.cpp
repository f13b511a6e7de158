// The small screens played through the real binary: a fresh start opens the start screen,
// its buttons and the new-game question work by name, Escape pauses and resumes play, and
// settings survive a new game.
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

nlohmann::json Load(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

int PrefInt(const nlohmann::json& dump, const std::string& key) {
    const auto& p = dump["prefs"];
    if (!p.contains(key)) return -9999;
    return p[key]["value"].get<int>();
}

const nlohmann::json* ScreenOf(const nlohmann::json& dump, const std::string& name) {
    for (const auto& s : dump["screens"])
        if (s["name"] == name) return &s;
    return nullptr;
}

bool HasWidget(const nlohmann::json& screen, const std::string& name) {
    for (const auto& w : screen["ui"])
        if (w["name"] == name) return true;
    return false;
}

bool IsOpen(const nlohmann::json& dump, const std::string& name) {
    const auto& open = dump["hub"]["open"];
    return std::find(open.begin(), open.end(), name) != open.end();
}

ProcessResult Play(const std::string& dir, const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--data-dir", dir + "/data", "--script", script};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProcess(SALTWAKE_EXE, args);
}

TEST(ScreensFlowTest, FreshStartShowsTheStartScreenAndNewGameReachesTheOpening) {
    const std::string dir = MakeTempDir("saltwake-start");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir + "/s.txt";
    std::ofstream(script) << "wait 1\n"
                             "dump-state " << dir << "/start.json\n"
                             "tap-widget BtnNewGame\n"
                             "wait 0.5\n"
                             "dump-state " << dir << "/loading.json\n"
                             "wait 5\n"
                             "dump-state " << dir << "/play.json\n"
                             "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json start = Load(dir + "/start.json");
    const nlohmann::json* s = ScreenOf(start, "start");
    ASSERT_NE(s, nullptr) << start["screens"].dump();
    EXPECT_EQ((*s)["title"], "木筏求生");
    EXPECT_TRUE(HasWidget(*s, "BtnNewGame"));
    EXPECT_FALSE(HasWidget(*s, "BtnContinue")) << "nothing to continue on a fresh start";
    EXPECT_TRUE(HasWidget(*s, "Hand")) << "the first play points at new game";
    EXPECT_FALSE(start["hud"]["visible"].get<bool>());

    nlohmann::json loading = Load(dir + "/loading.json");
    EXPECT_NE(ScreenOf(loading, "fake-loading"), nullptr) << loading["screens"].dump();
    EXPECT_EQ(ScreenOf(loading, "start"), nullptr);

    nlohmann::json play = Load(dir + "/play.json");
    EXPECT_EQ(ScreenOf(play, "start"), nullptr) << play["screens"].dump();
    EXPECT_EQ(ScreenOf(play, "fake-loading"), nullptr);
    EXPECT_TRUE(play["hud"]["visible"].get<bool>());
    EXPECT_TRUE(IsOpen(play, "guide")) << "the opening lesson runs";
    EXPECT_EQ(PrefInt(play, "play"), 1);
}

TEST(ScreensFlowTest, ContinueEntersTickingPlayAndEscapePausesAndResumes) {
    const std::string dir = MakeTempDir("saltwake-continue");
    ASSERT_FALSE(dir.empty());
    // A saved game past the opening.
    ProcessResult made = RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", dir + "/data", "--exec", "guide-done",
                                                   "--exec", "continue", "--exec", "xp 5", "--seconds", "4"});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    const std::string script = dir + "/s.txt";
    std::ofstream(script) << "wait 1\n"
                             "dump-state " << dir << "/start.json\n"
                             "tap-widget BtnNewGame\n"
                             "wait 0.2\n"
                             "dump-state " << dir << "/ask.json\n"
                             "wait 1.2\n"
                             "tap-widget BtnNo\n"
                             "wait 0.2\n"
                             "tap-widget BtnContinue\n"
                             "wait 5\n"
                             "dump-state " << dir << "/play.json\n"
                             "key escape down\nwait-frames 1\nkey escape up\n"
                             "wait 3\n"
                             "dump-state " << dir << "/paused.json\n"
                             "key escape down\nwait-frames 1\nkey escape up\n"
                             "wait 3\n"
                             "dump-state " << dir << "/resumed.json\n"
                             "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json start = Load(dir + "/start.json");
    const nlohmann::json* s = ScreenOf(start, "start");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(HasWidget(*s, "BtnContinue"));
    EXPECT_FALSE(HasWidget(*s, "Hand"));

    nlohmann::json ask = Load(dir + "/ask.json");
    const nlohmann::json* d = ScreenOf(ask, "dialog");
    ASSERT_NE(d, nullptr) << ask["screens"].dump();
    EXPECT_EQ((*d)["title"], "新游戏");
    const auto& labels = (*d)["labels"];
    EXPECT_NE(std::find(labels.begin(), labels.end(), "    真的要开始新游戏吗?"), labels.end()) << labels.dump();
    EXPECT_FALSE(HasWidget(*d, "BtnYes")) << "yes shows only after a second";

    nlohmann::json play = Load(dir + "/play.json");
    EXPECT_TRUE(play["screens"].empty()) << play["screens"].dump();
    EXPECT_TRUE(play["hud"]["visible"].get<bool>());
    const int t0 = PrefInt(play, "time");
    EXPECT_GE(t0, 4 + 3) << "the tick runs after continue";
    EXPECT_TRUE(play["prefs"].contains("xp")) << "no" << " new game was started";

    nlohmann::json paused = Load(dir + "/paused.json");
    const nlohmann::json* p = ScreenOf(paused, "pause");
    ASSERT_NE(p, nullptr) << paused["screens"].dump();
    EXPECT_EQ((*p)["title"], "暂停");
    EXPECT_TRUE(HasWidget(*p, "BtnContinue"));
    EXPECT_LE(PrefInt(paused, "time"), t0 + 1) << "game time stands still while paused";

    nlohmann::json resumed = Load(dir + "/resumed.json");
    EXPECT_EQ(ScreenOf(resumed, "pause"), nullptr);
    EXPECT_FALSE(IsOpen(resumed, "pause"));
    EXPECT_GE(PrefInt(resumed, "time"), PrefInt(paused, "time") + 2);
}

TEST(ScreensFlowTest, SettingsAreStoredClampedAndKeptByANewGame) {
    const std::string dir = MakeTempDir("saltwake-settings");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir + "/s.txt";
    std::ofstream(script) << "wait 1\n"
                             "tap-widget BtnSettings\n"
                             "wait 0.2\n";
    // Field of view up from 60 past its top (100), then language to English.
    std::ofstream(script, std::ios::app) << [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += "tap-widget BtnFovUp\nwait-frames 2\n";
        return s;
    }() << "tap-widget BtnLangUp\nwait-frames 2\n"
           "dump-state " << dir << "/settings.json\n"
           "tap-widget BtnClose\nwait 0.2\n"
           "tap-widget BtnNewGame\nwait 5\n"
           "dump-state " << dir << "/after.json\n"
           "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json st = Load(dir + "/settings.json");
    const nlohmann::json* s = ScreenOf(st, "settings");
    ASSERT_NE(s, nullptr) << st["screens"].dump();
    EXPECT_EQ((*s)["title"], "Settings") << "the language switched at once";
    std::string fov;
    for (const auto& w : (*s)["ui"])
        if (w["name"] == "LabelFov") fov = w["text"];
    EXPECT_EQ(fov, "100");
    EXPECT_EQ(PrefInt(st, "settings.fov"), 100);

    nlohmann::json after = Load(dir + "/after.json");
    EXPECT_EQ(PrefInt(after, "settings.fov"), 100) << "a new game keeps the settings";
    EXPECT_EQ(after["hud"]["lang"], "en");
}

std::string PrefText(const nlohmann::json& dump, const std::string& key) {
    const auto& p = dump["prefs"];
    if (!p.contains(key)) return {};
    const auto& v = p[key]["value"];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// A saved game past the guide with one floor tile built beside the raft (structure 1).
ProcessResult MakeSaveWithATile(const std::string& dir) {
    return RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", dir + "/data", "--exec", "guide-done", "--exec",
                                     "continue", "--exec", "give 1001 2", "--exec", "give 1010 1", "--exec",
                                     "build 6 4.5 0.5", "--exec", "give 1002 7", "--seconds", "3"});
}

TEST(ScreensFlowTest, AnUntickedAgreementShowsOnlyTheReminder) {
    const std::string dir = MakeTempDir("saltwake-agreement");
    ASSERT_FALSE(dir.empty());
    // The platform asks for the agreement box; the start screen is shown again to read it.
    const std::string script = dir + "/s.txt";
    std::ofstream(script) << "console sdk state 400 1\n"
                             "console scene Start\n"
                             "wait 2\n"
                             "dump-state " << dir << "/box.json\n"
                             "tap-widget toggle\nwait 0.2\n"
                             "tap-widget BtnNewGame\nwait 0.3\n"
                             "dump-state " << dir << "/reminder.json\n"
                             "wait 1.6\n"
                             "dump-state " << dir << "/later.json\n"
                             "tap-widget toggle\nwait 0.2\n"
                             "tap-widget BtnNewGame\nwait 0.5\n"
                             "dump-state " << dir << "/ticked.json\n"
                             "quit\n";
    ProcessResult r = Play(dir, script, {"--sdk", "scripted"});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json box = Load(dir + "/box.json");
    const nlohmann::json* s = ScreenOf(box, "start");
    ASSERT_NE(s, nullptr) << box["screens"].dump();
    EXPECT_TRUE(HasWidget(*s, "toggle")) << "the platform asked for the box";
    EXPECT_FALSE(HasWidget(*s, "AgreementReminder"));

    nlohmann::json reminder = Load(dir + "/reminder.json");
    s = ScreenOf(reminder, "start");
    ASSERT_NE(s, nullptr) << "new game without the agreement does nothing: " << reminder["screens"].dump();
    EXPECT_TRUE(HasWidget(*s, "AgreementReminder"));
    EXPECT_EQ(ScreenOf(reminder, "fake-loading"), nullptr);
    EXPECT_EQ(ScreenOf(reminder, "dialog"), nullptr);
    EXPECT_EQ(PrefInt(reminder, "play"), -9999) << "no game was started";

    nlohmann::json later = Load(dir + "/later.json");
    s = ScreenOf(later, "start");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(HasWidget(*s, "AgreementReminder")) << "the reminder goes after 1.5 s";

    nlohmann::json ticked = Load(dir + "/ticked.json");
    EXPECT_NE(ScreenOf(ticked, "fake-loading"), nullptr) << "ticked again, new game goes on: " << ticked["screens"].dump();
}

TEST(ScreensFlowTest, NewGameLeavesAnEmptyRaftAndKeepsTheGuide) {
    const std::string dir = MakeTempDir("saltwake-newgame");
    ASSERT_FALSE(dir.empty());
    ProcessResult made = MakeSaveWithATile(dir);
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string script = dir + "/s.txt";
    std::ofstream(script) << "wait 1\n"
                             "dump-state " << dir << "/before.json\n"
                             "tap-widget BtnNewGame\nwait 1.3\n"
                             "tap-widget BtnYes\nwait 5\n"
                             "dump-state " << dir << "/after.json\n"
                             "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json before = Load(dir + "/before.json");
    ASSERT_EQ(PrefText(before, "1stct").rfind("6,", 0), 0u) << "the tile was built: " << PrefText(before, "1stct");
    const std::string steps = PrefText(before, "noviceStep");
    ASSERT_FALSE(steps.empty());

    nlohmann::json after = Load(dir + "/after.json");
    EXPECT_TRUE(PrefText(after, "1stct").empty()) << "the raft is empty again";
    EXPECT_EQ(PrefText(after, "bag").rfind("3000,1,", 0), 0u) << PrefText(after, "bag");
    EXPECT_EQ(PrefText(after, "bag").find("1002"), std::string::npos) << "nothing else in the bag";
    EXPECT_EQ(PrefText(after, "noviceStep"), steps) << "the guide's steps are kept";
    EXPECT_EQ(PrefInt(after, "isFirst"), 0) << "no opening again";
    EXPECT_EQ(PrefInt(after, "play"), 1);
    EXPECT_FALSE(IsOpen(after, "guide")) << "no guide prompts for a player who finished it";
    EXPECT_TRUE(after["hud"]["guide"]["hands"].empty()) << after["hud"]["guide"].dump();
}

TEST(ScreensFlowTest, DeathRestartLeavesTheHookAtHalfHealthWithTheRaftKept) {
    const std::string dir = MakeTempDir("saltwake-restart");
    ASSERT_FALSE(dir.empty());
    ProcessResult made = MakeSaveWithATile(dir);
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string script = dir + "/s.txt";
    std::ofstream(script) << "wait 1\n"
                             "tap-widget BtnContinue\nwait 4\n"
                             "console vitals 0 0 1\nwait 5\n"
                             "dump-state " << dir << "/dead.json\n"
                             "wait 1.5\n"
                             "tap-widget Countine\nwait 5\n"
                             "dump-state " << dir << "/after.json\n"
                             "quit\n";
    ProcessResult r = Play(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json dead = Load(dir + "/dead.json");
    ASSERT_NE(ScreenOf(dead, "death"), nullptr) << dead["screens"].dump();
    EXPECT_EQ(PrefInt(dead, "hp"), 0);

    nlohmann::json after = Load(dir + "/after.json");
    EXPECT_EQ(ScreenOf(after, "death"), nullptr);
    EXPECT_EQ(PrefInt(after, "hp"), 50);
    EXPECT_EQ(PrefText(after, "bag").rfind("3000,1,", 0), 0u) << PrefText(after, "bag");
    EXPECT_EQ(PrefText(after, "bag").find("1002"), std::string::npos) << "the bag is lost";
    EXPECT_EQ(PrefText(after, "1stct"), PrefText(dead, "1stct")) << "the raft is kept";
    EXPECT_EQ(PrefText(after, "1stct").rfind("6,", 0), 0u);
    EXPECT_TRUE(after["hud"]["visible"].get<bool>());
}

} // namespace
