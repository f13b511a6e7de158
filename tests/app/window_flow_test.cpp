// The window framework in the real binary (scene "ui-windows"): the back key goes to the
// newest live dialog, a dialog's hide waits out its zoom in real time while game time is
// stopped, and a delayed show called twice shows only the second window.
#include "support/game_folder.h"
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::vector<int> Ids(const nlohmann::json& a) { return a.get<std::vector<int>>(); }

TEST(WindowFlowTest, BackKeyRealTimeHideAndTheDelayedShowThroughTheBinary) {
    const GameFolder dir("saltwake-windows");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("windows.txt");
    std::ofstream(script) << "wait 0.5\n"
                             "console timescale 0\n"
                             "console window show 5\n" // settings
                             "console window show 8\n" // rating
                             "console window show 6\n" // pause, the newest
                             "wait 0.5\n" << dir.DumpLine("three") <<
                             "key escape down\n"
                             "wait-frames 1\n"
                             "key escape up\n"
                             "wait 0.1\n" << dir.DumpLine("closing") <<
                             "wait 0.2\n" << dir.DumpLine("closed") <<
                             "console window delay 7 0.5\n" // daily bonus ...
                             "wait 0.2\n"
                             "console window delay 9 0.5\n" // ... replaced by exit
                             "wait 0.4\n" << dir.DumpLine("early") <<
                             "wait 0.3\n" << dir.DumpLine("delayed") <<
                             "wait 1\n" << dir.DumpLine("later") <<
                             "quit\n";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--scene", "ui-windows", "--data-dir", dir.Data(),
                                                "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const auto three = dir.Dump("three")["windows"];
    EXPECT_EQ(three["current"], 1) << "the main menu";
    EXPECT_EQ(Ids(three["shown"]), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(three["dialogs"]), (std::vector<int>{5, 8, 6}));

    // The back key closed the pause dialog, the newest; the menu beneath did not react
    // (it would have asked to quit), and the hide waits 0.22 s with game time stopped.
    const auto closing = dir.Dump("closing");
    EXPECT_EQ(closing["windows"]["dialogs"], nlohmann::json({5, 8}));
    EXPECT_EQ(Ids(closing["windows"]["active"]), (std::vector<int>{1, 2, 5, 6, 8})) << "pause hid before its zoom-out";
    const auto closed = dir.Dump("closed")["windows"];
    EXPECT_EQ(Ids(closed["active"]), (std::vector<int>{1, 2, 5, 8}));
    EXPECT_EQ(closed["current"], 1);

    EXPECT_EQ(Ids(dir.Dump("early")["windows"]["dialogs"]), (std::vector<int>{5, 8}));
    EXPECT_EQ(Ids(dir.Dump("delayed")["windows"]["dialogs"]), (std::vector<int>{5, 8, 9}));
    const auto later = dir.Dump("later")["windows"];
    EXPECT_EQ(Ids(later["dialogs"]), (std::vector<int>{5, 8, 9})) << "the first delayed show came anyway";
    EXPECT_EQ(Ids(later["active"]), (std::vector<int>{1, 2, 5, 8, 9}));
}

} // namespace
