// The saltwake binary's command line, driven end to end.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using state_dump::Load;

// Starts the built binary as a child process with different flags and judges it from outside: by
// exit code, by captured output and by the files it leaves behind. A clean run gives 0, a refused
// flag, scene or console line gives 2, and a run that ends before its screenshot gives 1. Where
// the output says too little, the run is asked for a state dump, which is parsed as JSON once the
// process has succeeded. The fixture is built anew for each test, so the folder member is too, and
// a test that needs old files has to plant them before it starts the binary.
class CommandLineTest : public ::testing::Test {
protected:
    // The folder member is constructed before SetUp runs. A fatal failure here makes gtest skip
    // the test body, so no binary is started with paths built on an empty folder name.
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    GameFolder dir{"saltwake-cli"};
};

TEST_F(CommandLineTest, HeadlessRunMakesTheStoreAndExitsCleanly) {
    // The path is two levels deep and the test creates neither directory itself.
    std::string data = dir.File("fresh/data");
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "60", "--data-dir", data});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::exists(data + "/prefs.db"));
    // Masking with perms::all drops the set-id and sticky bits, so the nine access bits alone are
    // compared. They must be exactly 0700: a directory readable by group or others, such as 0755,
    // fails.
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(CommandLineTest, BadFlagsPrintUsageAndExit2) {
    // Each inner list is one complete argument list. A flag standing alone tests a missing value,
    // which is a different path from a value that is present but refused.
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"}, {"--frames"}, {"--frames", "0"}, {"--frames", "ten"},
        {"--seconds", "-1"}, {"--seconds", "nan"}, {"--data-dir", ""}, {"--sdk"}, {"--sdk", "vendor"},
        {"--step"}, {"--step", "0"}, {"--step", "0.5"}, {"--step", "nan"}, {"--step", "fast"},
        // Window sizes: zero, negative, huge and malformed.
        {"--window"}, {"--window", "0x480"}, {"--window", "800x0"}, {"--window", "-800x480"},
        {"--window", "800x-480"}, {"--window", "100000x480"}, {"--window", "800x99999999999"},
        {"--window", "8193x480"}, {"--window", "15x480"}, {"--window", "800"}, {"--window", "800x"},
        {"--window", "x480"}, {"--window", "800x480x2"}, {"--window", "800 x 480"}, {"--window", "+800x480"},
        {"--window", "800.5x480"}, {"--window", "wide"},
        // Full screen has no screen to fill in a run without a window.
        {"--fullscreen", "--headless"}, {"--screenshot", "x.png", "--fullscreen"},
        // Languages the text table has: zh and en only.
        {"--lang"}, {"--lang", "fr"}, {"--lang", "EN"}, {"--lang", "zh-CN"},
    };
    for (const auto& args : cases) {
        ProcessResult r = RunProcess(SALTWAKE_EXE, args);
        // A bare flag has no second element, so the size is checked before args[1] is read. The
        // failure message then reads, for example, "--step 0.5" or just "--step".
        const std::string shown = args.size() > 1 ? args[0] + " " + args[1] : args[0];
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_NE(r.output.find("usage: saltwake"), std::string::npos) << r.output;
        // Known flags are refused for their value, not taken for unknown ones.
        if (args[0] != "--no-such-flag") {
            EXPECT_EQ(r.output.find("unknown flag"), std::string::npos) << r.output;
        }
    }
}

TEST_F(CommandLineTest, AHeadlessRunLaysTheScreenOutForTheWindowSizeAskedFor) {
    struct Case {
        const char* window;
        double width, height; // UI units: 800 x 480 fitted into the window
    };
    // The scale is the smaller of width / 800 and height / 480, and the window divided by it gives
    // the UI size. For 1024x600 that is min(1.28, 1.25) = 1.25, giving 819.2 x 480. For 600x800 it
    // is min(0.75, 1.67) = 0.75, giving 800 x 1066.67. The null window passes no flag and expects
    // the default 800 x 480.
    const Case cases[] = {{nullptr, 800, 480}, {"1024x600", 819.2, 480}, {"600x800", 800, 1066.67}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window ? c.window : "default");
        // The cases share this dump path and the data folder. The fatal exit code check before
        // Load stops the test there, so a failed run is not judged by the dump of the case before
        // it.
        const std::string dump = dir.File("state.json");
        std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir", dir.path(), "--exec", "guide-done",
                                         "--exec", "continue", "--dump-state", dump};
        if (c.window) args.insert(args.end(), {"--window", c.window});
        ProcessResult r = RunProcess(SALTWAKE_EXE, args);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        nlohmann::json j = Load(dump);
        // The look surface covers the whole screen; the jump button keeps to its corner.
        bool surface = false, jump = false;
        // The expectations sit inside name matches, so a missing widget would skip them silently.
        // The two flags turn that into a failure after the loop.
        for (const auto& w : j["ui"]["widgets"]) {
            const auto& rect = w["rect"];
            if (w["name"] == "ViewSurface") {
                surface = true;
                EXPECT_NEAR(rect[2].get<double>(), c.width, 0.01);
                EXPECT_NEAR(rect[3].get<double>(), c.height, 0.01);
            } else if (w["name"] == "JumpButton") {
                jump = true;
                // A rect is x, y, width, height, so x + width is the button's right edge, held 50
                // units from the screen's right; the next check holds its lower edge 60 units from
                // the bottom. At 1024x600 the edges are 769.2 and 420.
                EXPECT_NEAR(rect[0].get<double>() + rect[2].get<double>(), c.width - 50, 0.01);
                EXPECT_NEAR(rect[1].get<double>() + rect[3].get<double>(), c.height - 60, 0.01);
            }
        }
        EXPECT_TRUE(surface && jump) << j["ui"].dump();
    }
}

TEST_F(CommandLineTest, FailingExecLineExits2WithItsError) {
    // The first line is a valid command, so the failure has to come from the second, and an
    // earlier success must not hide it in the exit code.
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "5", "--data-dir", dir.path(),
                                                "--exec", "help", "--exec", "no-such-command"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown command: no-such-command"), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, DumpStateHasSceneStoreAndObjects) {
    std::string dump = dir.File("state.json");
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--seconds", "2", "--data-dir", dir.path(),
                                                "--dump-state", dump});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json j = Load(dump);
    // On a non-const JSON object, operator[] adds a null for a missing key, so an absent section
    // fails these type checks instead of being undefined behaviour.
    EXPECT_TRUE(j["scene"].is_string());
    EXPECT_TRUE(j["prefs"].is_object());
    ASSERT_TRUE(j["objects"].is_array());
    // Each stored entry is an object that carries its type beside its value. The key is streamed
    // so that a failure names the entry.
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
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--seconds", "30", "--data-dir", dir.path(),
                                                "--exec", "timescale 0", "--exec", "help timescale"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("timescale"), std::string::npos) << r.output;
    // A second, separate run: a scene name that does not exist must end the program with 2 and be
    // quoted back in the message.
    ProcessResult bad = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "3", "--data-dir", dir.path(), "--scene", "nowhere"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("there is no scene \"nowhere\""), std::string::npos) << bad.output;
}

TEST_F(CommandLineTest, ADamagedSaveIsMovedAsideAndThePlayerIsToldOnce) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the binary opens it.
    std::ofstream(dir.File("prefs.db")) << "not a save at all" << std::string(4096, 'x');
    const std::string dump = dir.File("state.json");
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "5", "--data-dir", dir.path(), "--dump-state", dump});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json j = Load(dump);
    // The count is a fatal check, since the next line reads element 0.
    ASSERT_EQ(j["hub"]["hints"].size(), 1u) << j["hub"].dump();
    EXPECT_EQ(j["hub"]["hints"][0], "存档已损坏，已另存备份并开始新的游戏。");
    // rfind with position 0 works as a starts-with test. What follows the dash is left open, and
    // exactly one such file must exist, so the damaged save is neither dropped nor copied twice.
    int kept = 0;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
}

TEST_F(CommandLineTest, AScreenshotRunCutShortBeforeItsPictureFails) {
    const std::string script = dir.File("long.txt");
    // The script would wait 60 seconds, but the three-frame limit ends the run first, so the end
    // of the script is not reached.
    std::ofstream(script) << "wait 60\nquit\n";
    const std::string shot = dir.File("shot.png");
    std::ofstream(shot) << "an old picture";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--data-dir", dir.path(), "--script", script, "--screenshot", shot,
                                                "--frames", "3", "--scene", "ui-gallery"});
    // This has to come before the exit code check: without a usable display or GL the run fails
    // for a reason that has nothing to do with the screenshot.
    if (r.output.find("no display") != std::string::npos || r.output.find("GL 3.3") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL here: " << r.output;
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("before the screenshot"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(shot)); // the old file does not pass for this run's picture
}

TEST_F(CommandLineTest, VersionAndHelp) {
    ProcessResult v = RunProcess(SALTWAKE_EXE, {"--version"});
    EXPECT_EQ(v.exitCode, 0);
    // The output must begin with the program name and a space; the version text after it is not
    // pinned, so a version change does not break the test.
    EXPECT_EQ(v.output.rfind("saltwake ", 0), 0u);
    ProcessResult h = RunProcess(SALTWAKE_EXE, {"--help"});
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.output.find("--dump-state FILE"), std::string::npos);
}

} // namespace
