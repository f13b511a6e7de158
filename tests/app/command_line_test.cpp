// The saltwake binary's command line, driven end to end.
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { dir = MakeTempDir("saltwake-cli"); ASSERT_FALSE(dir.empty()); }
    void TearDown() override { fs::remove_all(dir); }
    std::string dir;
};

TEST_F(CommandLineTest, HeadlessRunMakesTheStoreAndExitsCleanly) {
    std::string data = dir + "/fresh/data";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "60", "--data-dir", data});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::exists(data + "/prefs.db"));
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(CommandLineTest, BadFlagsPrintUsageAndExit2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"}, {"--frames"}, {"--frames", "0"}, {"--frames", "ten"},
        {"--seconds", "-1"}, {"--seconds", "nan"}, {"--data-dir", ""}, {"--sdk"}, {"--sdk", "vendor"},
    };
    for (const auto& args : cases) {
        ProcessResult r = RunProcess(SALTWAKE_EXE, args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.output.find("usage: saltwake"), std::string::npos) << r.output;
    }
}

TEST_F(CommandLineTest, FailingExecLineExits2WithItsError) {
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "5", "--data-dir", dir,
                                                "--exec", "help", "--exec", "no-such-command"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown command: no-such-command"), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, DumpStateHasSceneStoreAndObjects) {
    std::string dump = dir + "/state.json";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--seconds", "2", "--data-dir", dir,
                                                "--dump-state", dump});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dump);
    nlohmann::json j = nlohmann::json::parse(in);
    EXPECT_TRUE(j["scene"].is_string());
    EXPECT_TRUE(j["prefs"].is_object());
    ASSERT_TRUE(j["objects"].is_array());
    for (const auto& [key, v] : j["prefs"].items()) {
        EXPECT_TRUE(v["type"] == "int" || v["type"] == "float" || v["type"] == "string") << key;
        EXPECT_TRUE(v.contains("value")) << key;
    }
    for (const auto& o : j["objects"]) {
        for (const char* field : {"name", "tag", "layer", "active", "position", "children"})
            EXPECT_TRUE(o.contains(field)) << field;
    }
}

TEST_F(CommandLineTest, SecondsRunToTheEndEvenWithTimeStopped) {
    // Console lines run in order after the first frame; a stopped clock must not stall --seconds.
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--seconds", "30", "--data-dir", dir,
                                                "--exec", "timescale 0", "--exec", "help timescale"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("timescale"), std::string::npos) << r.output;
    ProcessResult bad = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "3", "--data-dir", dir, "--scene", "nowhere"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("there is no scene \"nowhere\""), std::string::npos) << bad.output;
}

TEST_F(CommandLineTest, ADamagedSaveIsMovedAsideAndThePlayerIsToldOnce) {
    std::ofstream(dir + "/prefs.db") << "not a save at all" << std::string(4096, 'x');
    const std::string dump = dir + "/state.json";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "5", "--data-dir", dir, "--dump-state", dump});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dump);
    nlohmann::json j = nlohmann::json::parse(in);
    ASSERT_EQ(j["hub"]["hints"].size(), 1u) << j["hub"].dump();
    EXPECT_EQ(j["hub"]["hints"][0], "存档已损坏，已另存备份并开始新的游戏。");
    int kept = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
}

TEST_F(CommandLineTest, AScreenshotRunCutShortBeforeItsPictureFails) {
    const std::string script = dir + "/long.txt";
    std::ofstream(script) << "wait 60\nquit\n";
    const std::string shot = dir + "/shot.png";
    std::ofstream(shot) << "an old picture";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--data-dir", dir, "--script", script, "--screenshot", shot,
                                                "--frames", "3", "--scene", "ui-gallery"});
    if (r.output.find("no display") != std::string::npos || r.output.find("GL 3.3") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL here: " << r.output;
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("before the screenshot"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(shot)); // the old file does not pass for this run's picture
}

TEST_F(CommandLineTest, VersionAndHelp) {
    ProcessResult v = RunProcess(SALTWAKE_EXE, {"--version"});
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_EQ(v.output.rfind("saltwake ", 0), 0u);
    ProcessResult h = RunProcess(SALTWAKE_EXE, {"--help"});
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.output.find("--dump-state FILE"), std::string::npos);
}

} // namespace
