// The window framework in the real binary (scene "ui-windows"): the back key goes to the
// newest live dialog, a dialog's hide waits out its zoom in real time while game time is
// stopped, and a delayed show called twice shows only the second window.
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

nlohmann::json Load(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

std::vector<int> Ids(const nlohmann::json& a) { return a.get<std::vector<int>>(); }

TEST(WindowFlowTest, BackKeyRealTimeHideAndTheDelayedShowThroughTheBinary) {
    const std::string dir = MakeTempDir("saltwake-windows");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir + "/windows.txt";
    std::ofstream(script) << "wait 0.5\n"
                             "console timescale 0\n"
                             "console window show 5\n" // settings
                             "console window show 8\n" // rating
                             "console window show 6\n" // pause, the newest
                             "wait 0.5\n"
                             "dump-state " << dir << "/three.json\n"
                             "key escape down\n"
                             "wait-frames 1\n"
                             "key escape up\n"
                             "wait 0.1\n"
                             "dump-state " << dir << "/closing.json\n"
                             "wait 0.2\n"
                             "dump-state " << dir << "/closed.json\n"
                             "console window delay 7 0.5\n" // daily bonus ...
                             "wait 0.2\n"
                             "console window delay 9 0.5\n" // ... replaced by exit
                             "wait 0.4\n"
                             "dump-state " << dir << "/early.json\n"
                             "wait 0.3\n"
                             "dump-state " << dir << "/delayed.json\n"
                             "wait 1\n"
                             "dump-state " << dir << "/later.json\n"
                             "quit\n";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--scene", "ui-windows", "--data-dir", dir + "/data",
                                                "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const auto three = Load(dir + "/three.json")["windows"];
    EXPECT_EQ(three["current"], 1) << "the main menu";
    EXPECT_EQ(Ids(three["shown"]), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(three["dialogs"]), (std::vector<int>{5, 8, 6}));

    // The back key closed the pause dialog, the newest; the menu beneath did not react
    // (it would have asked to quit), and the hide waits 0.22 s with game time stopped.
    const auto closing = Load(dir + "/closing.json");
    EXPECT_EQ(closing["windows"]["dialogs"], nlohmann::json({5, 8}));
    EXPECT_EQ(Ids(closing["windows"]["active"]), (std::vector<int>{1, 2, 5, 6, 8})) << "pause hid before its zoom-out";
    const auto closed = Load(dir + "/closed.json")["windows"];
    EXPECT_EQ(Ids(closed["active"]), (std::vector<int>{1, 2, 5, 8}));
    EXPECT_EQ(closed["current"], 1);

    EXPECT_EQ(Ids(Load(dir + "/early.json")["windows"]["dialogs"]), (std::vector<int>{5, 8}));
    EXPECT_EQ(Ids(Load(dir + "/delayed.json")["windows"]["dialogs"]), (std::vector<int>{5, 8, 9}));
    const auto later = Load(dir + "/later.json")["windows"];
    EXPECT_EQ(Ids(later["dialogs"]), (std::vector<int>{5, 8, 9})) << "the first delayed show came anyway";
    EXPECT_EQ(Ids(later["active"]), (std::vector<int>{1, 2, 5, 8, 9}));
    std::filesystem::remove_all(dir);
}

} // namespace
