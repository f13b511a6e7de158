// The real binary, headless: the window losing its focus pauses play as the pause screen
// does (game time stands, ten frames a second), regaining it shows the pause screen still
// up, resuming lets time run again; with the setting off a minimised window does not
// pause; the pad's start button pauses too.
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

nlohmann::json Load(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

int Time(const nlohmann::json& d) { return d["prefs"].contains("time") ? d["prefs"]["time"]["value"].get<int>() : 0; }
bool Paused(const nlohmann::json& d) {
    for (const auto& s : d["hub"]["open"])
        if (s == "pause") return true;
    return false;
}

TEST(FocusPauseTest, LosingTheFocusPausesAndRegainingItShowsThePauseScreen) {
    const std::string dir = MakeTempDir("saltwake-focus");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir + "/focus.txt";
    std::ofstream(script) << "wait 2\n"
                             "window focus-lost\nwait 0.1\n"
                             "dump-state " << dir << "/lost.json\n"
                             "wait 3\n"
                             "dump-state " << dir << "/away.json\n"
                             "window focus-gained\nwait 0.5\n"
                             "dump-state " << dir << "/back.json\n"
                             "console resume\nwait 2.5\n"
                             "dump-state " << dir << "/resumed.json\n"
                             "console control focus-pause off\n"
                             "window minimise\nwait 1\n"
                             "dump-state " << dir << "/minimised.json\n"
                             "window restore\n"
                             "pad start down\nwait-frames 2\npad start up\nwait 0.2\n"
                             "dump-state " << dir << "/start.json\n"
                             "quit\n";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--script", script, "--data-dir", dir + "/data", "--exec",
                                                "guide-done", "--exec", "continue"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json lost = Load(dir + "/lost.json"), away = Load(dir + "/away.json"),
                         back = Load(dir + "/back.json"), resumed = Load(dir + "/resumed.json"),
                         minimised = Load(dir + "/minimised.json"), start = Load(dir + "/start.json");
    EXPECT_TRUE(Paused(lost));
    EXPECT_FALSE(lost["input"]["focused"].get<bool>());
    EXPECT_TRUE(lost["input"]["slowFrames"].get<bool>());
    EXPECT_EQ(Time(away), Time(lost)) << "game time stands while away";
    EXPECT_TRUE(Paused(back)) << "coming back shows the pause screen, play waits for the player";
    EXPECT_TRUE(back["input"]["focused"].get<bool>());
    EXPECT_TRUE(back["input"]["slowFrames"].get<bool>()) << "paused: still ten frames a second";
    EXPECT_FALSE(Paused(resumed));
    EXPECT_FALSE(resumed["input"]["slowFrames"].get<bool>());
    EXPECT_GE(Time(resumed), Time(back) + 2);
    EXPECT_FALSE(Paused(minimised)) << "the setting is off";
    EXPECT_TRUE(minimised["input"]["slowFrames"].get<bool>()) << "but a minimised window draws slowly";
    EXPECT_GT(Time(minimised), Time(resumed));
    EXPECT_EQ(minimised["prefs"]["focusPause"]["value"], 0);
    EXPECT_TRUE(Paused(start)) << "the pad's start button pauses";
    fs::remove_all(dir);
}

} // namespace
