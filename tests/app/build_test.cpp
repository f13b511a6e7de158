// The real binary, headless, building the raft through the build screen and the build
// console: floor tiles until the bag and a chest cannot pay, rebuilt from their records by
// the next run; a chest dropped on red that goes back with its contents; a kill with a
// structure in hand that loses nothing; stairs moved with the upper layer kept; doors that
// open away from whoever uses them.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/slot_list.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using slot_list::CountIn;
using state_dump::FindObject;
using state_dump::Load;
using state_dump::Pref;

// The structure records of a dump: number -> "sid,x,y,z,face".
std::map<int, std::string> Records(const nlohmann::json& dump) {
    std::map<int, std::string> out;
    static const std::regex kKey("^([1-9][0-9]*)stct$");
    for (const auto& [key, value] : dump["prefs"].items()) {
        std::smatch m;
        if (std::regex_match(key, m, kKey)) out[std::stoi(m[1])] = value["value"].get<std::string>();
    }
    return out;
}

// The positions of the structures the scene holds under its structure root, by object name.
std::multimap<std::string, std::vector<double>> Built(const nlohmann::json& dump) {
    std::multimap<std::string, std::vector<double>> out;
    const nlohmann::json* root = FindObject(dump["objects"], "AssetsTrans");
    if (!root) return out;
    for (const auto& c : (*root)["children"]) out.emplace(c["name"].get<std::string>(), c["position"].get<std::vector<double>>());
    return out;
}

class BuildRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    // One run of the game on this test's save, continuing the game at once.
    ProcessResult Run(const std::string& name, const std::string& script) {
        return dir.Run(name, script, {"--exec", "guide-done", "--exec", "continue"});
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }

    // The line `console raft` printed for structure No `no`.
    static std::string RaftLine(const std::string& output, int no) {
        std::stringstream ss(output);
        for (std::string line; std::getline(ss, line);)
            if (line.rfind(std::to_string(no) + ": ", 0) == 0) return line;
        return {};
    }
    // Where the build view shows it, from that line ("screen X,Y").
    static std::string ScreenOf(const std::string& line) {
        std::smatch m;
        static const std::regex kScreen("screen ([-0-9.]+),([-0-9.]+)");
        return std::regex_search(line, m, kScreen) ? m[1].str() + " " + m[2].str() : std::string();
    }

    GameFolder dir{"saltwake-build"};
};

// Into the build view with the B key, through the camera's move-in.
const char* kEnter = "key b down\nkey b up\nwait 1.6\n";

TEST_F(BuildRunTest, FloorTilesArePaidFromTheBagThenAChestUntilNothingIsLeftAndComeBackNextRun) {
    // A tile (No 1; nothing left to chain a second) with a chest on it (No 2) holding three
    // planks; the bag holds three planks and the rope.
    ProcessResult r = Run("build", std::string("wait 0.5\n"
                                               "console give 1001 2\nconsole give 1010 1\nconsole build 6 4.5 0.5\n"
                                               "console give 4001 1\nconsole build 14 4.5 0.5\n"
                                               "console give 1001 6\nconsole give 1010 3\nconsole chest-put 2 1001 3\n") +
                                   kEnter + "tap-widget Btn_6\nwait 0.1\n" + Dump("chosen") +
                                   "tap-widget BtnSettle\nwait 0.1\ntap-widget BtnSettle\nwait 0.1\n"
                                   "tap-widget BtnSettle\nwait 0.1\n" +
                                   Dump("paid") + "tap-widget BtnBack\nwait 0.3\n" + Dump("left") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json chosen = Read("chosen");
    ASSERT_TRUE(chosen["build"]["view"].get<bool>());
    ASSERT_TRUE(chosen["build"].contains("hand"));
    EXPECT_EQ(chosen["build"]["hand"]["sid"], 6);
    EXPECT_TRUE(chosen["build"]["hand"]["fits"].get<bool>());

    const nlohmann::json paid = Read("paid");
    EXPECT_FALSE(paid["build"].contains("hand")); // nothing left to pay the fourth with
    EXPECT_EQ(CountIn(Pref(paid, "bag"), 1001), 0);
    EXPECT_EQ(CountIn(Pref(paid, "bag"), 1010), 0);
    EXPECT_EQ(CountIn(Pref(paid, "2chest"), 1001), 0);
    std::map<int, std::string> records = Records(paid);
    int floors = 0;
    for (const auto& [no, rec] : records) floors += rec.rfind("6,", 0) == 0 ? 1 : 0;
    EXPECT_EQ(floors, 4);

    const nlohmann::json left = Read("left");
    EXPECT_FALSE(left["build"]["view"].get<bool>());
    EXPECT_EQ(Records(left), records);

    // The next run rebuilds every tile where its record puts it.
    r = Run("again", "wait 0.5\n" + Dump("again") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json again = Read("again");
    EXPECT_EQ(Records(again), records);
    const auto built = Built(again);
    EXPECT_EQ(built.count("Floor"), 4u);
    EXPECT_EQ(built.count("Chest"), 1u);
    for (const auto& [no, rec] : records) {
        std::vector<double> want(3);
        char c;
        int sid;
        std::stringstream(rec) >> sid >> c >> want[0] >> c >> want[1] >> c >> want[2];
        bool found = false;
        for (auto [it, end] = built.equal_range(sid == 6 ? "Floor" : "Chest"); it != end; ++it) {
            const auto& p = it->second;
            found = found || (std::abs(p[0] - want[0]) < 1e-3 && std::abs(p[1] - want[1]) < 1e-3 && std::abs(p[2] - want[2]) < 1e-3);
        }
        EXPECT_TRUE(found) << "No " << no << " " << rec;
    }
}

TEST_F(BuildRunTest, AChestDroppedOnRedGoesBackAndAKillWithItInHandLosesNothing) {
    // The chest with five planks in it, then where it shows in the build view.
    ProcessResult r = Run("setup", std::string("wait 0.5\n"
                                               "console give 1001 2\nconsole give 1010 1\nconsole build 6 4.5 0.5\n"
                                               "console give 4001 1\nconsole build 14 4.5 0.5\n"
                                               "console give 1001 5\nconsole chest-put 2 1001 5\n") +
                                   kEnter + "console raft\n" + Dump("setup") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string line = RaftLine(r.output, 2);
    ASSERT_NE(line.find("14 chest"), std::string::npos) << r.output;
    const std::string at = ScreenOf(line);
    ASSERT_FALSE(at.empty()) << line;
    const nlohmann::json setup = Read("setup");
    const std::string record = Pref(setup, "2stct");
    const std::string contents = Pref(setup, "2chest");
    ASSERT_EQ(CountIn(contents, 1001), 5);

    // Picked up, dragged out over the sea (red), and the build view left: it goes back.
    r = Run("red", std::string("wait 0.5\n") + kEnter + "tap " + at + "\nwait 0.1\n" + Dump("picked") + "drag " + at +
                       " 760 60 0.4\nwait 0.1\n" + Dump("red") + "tap-widget BtnBack\nwait 0.3\n" + Dump("back") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json picked = Read("picked");
    ASSERT_TRUE(picked["build"].contains("hand")) << r.output;
    EXPECT_EQ(picked["build"]["hand"]["sid"], 14);
    EXPECT_EQ(picked["build"]["hand"]["mode"], 1);
    const nlohmann::json red = Read("red");
    ASSERT_TRUE(red["build"].contains("hand"));
    EXPECT_FALSE(red["build"]["hand"]["fits"].get<bool>());
    EXPECT_NE(red["build"]["hand"]["position"], picked["build"]["hand"]["position"]);
    const nlohmann::json back = Read("back");
    EXPECT_EQ(Pref(back, "2stct"), record);
    EXPECT_EQ(Pref(back, "2chest"), contents);

    // Picked up again, and the program killed while it is in hand.
    const std::string script = dir.File("kill.txt");
    const std::string inHand = dir.File("inhand.json");
    std::ofstream(script) << "wait 0.5\n" << kEnter << "tap " << at << "\nwait 0.1\ndrag " << at
                          << " 420 300 0.3\nwait 0.1\ndump-state " << inHand << "\nwait 60\n";
    const bool killed = RunProcessUntilKilled(SALTWAKE_EXE,
                                              {"--headless", "--script", script, "--data-dir", dir.Data(), "--exec",
                                               "guide-done", "--exec", "continue"},
                                              [&] { return fs::exists(inHand) && fs::file_size(inHand) > 0; }, 120000);
    ASSERT_TRUE(killed);
    ASSERT_TRUE(Load(inHand)["build"].contains("hand"));
    r = Run("after", "wait 0.5\nconsole raft\n" + Dump("after") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json after = Read("after");
    EXPECT_EQ(Pref(after, "2stct"), record);
    EXPECT_EQ(CountIn(Pref(after, "2chest"), 1001), 5);
    EXPECT_EQ(Built(after).count("Chest"), 1u);
    EXPECT_NE(RaftLine(r.output, 2).find("at 4.5,0,0 face 0"), std::string::npos) << r.output;
}

TEST_F(BuildRunTest, MovedStairsKeepTheUpperLayer) {
    const std::string give = "console give 1001 30\nconsole give 1010 30\nconsole give 1007 30\n";
    ProcessResult r = Run("stairs", "wait 0.5\n" + give +
                                        "console build 6 4.5 0.5\nconsole build 6 4.5 2.5\n"
                                        "console build 6 6.5 0.5\nconsole build 6 6.5 2.5\n"
                                        "console build 46 4.5 0.5\n"
                                        "console build 6 4.5 -1.5 0 1\n" // on layer 1, held up by the stairs
                                        "console raft\n" +
                                        Dump("built") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("stairs open layers 0..1"), std::string::npos) << r.output;
    int stairsNo = 0;
    for (const auto& [no, rec] : Records(Read("built")))
        if (rec.rfind("46,", 0) == 0) stairsNo = no;
    ASSERT_GT(stairsNo, 0);

    r = Run("move", "wait 0.5\nconsole move " + std::to_string(stairsNo) + " 6.5 0.5\n" + kEnter +
                        "tap-widget BtnUp\nwait 0.1\n" + Dump("up") + "tap-widget BtnBack\nwait 0.3\n"
                        "console build 6 6.5 -1.5 0 1\nconsole raft\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Read("up")["build"]["layer"], 1);
    EXPECT_NE(r.output.find("stairs open layers 0..1"), std::string::npos) << r.output;
    EXPECT_NE(RaftLine(r.output, stairsNo).find("at 6.5,0,1"), std::string::npos) << r.output;

    r = Run("next", "wait 0.5\nconsole raft\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("stairs open layers 0..1"), std::string::npos) << r.output;
    EXPECT_NE(RaftLine(r.output, stairsNo).find("at 6.5,0,1"), std::string::npos) << r.output;
}

TEST_F(BuildRunTest, ADoorOpensAwayFromWhoeverUsesItFromEitherSide) {
    // Two doors on the +z edges of two tiles north of the boat: the first faces +z, the
    // second is turned round to face -z. The castaway, facing +z, walks up to the first,
    // uses it, steps across to the second and uses it from the side it does not face.
    ProcessResult r = Run("doors", "wait 0.5\nconsole give 1001 30\nconsole give 1010 30\nconsole give 1007 30\n"
                                   "console build 6 0.5 4.5\nconsole build 6 2.5 4.5\n"
                                   "console build 26 0.5 3.4\nconsole build 26 2.5 3.4 2\n"
                                   "key w down\nwait 0.9\nkey w up\nwait 0.8\nkey e down\nkey e up\nwait 1.5\n"
                                   "console raft\n"
                                   "key d down\nwait 1\nkey d up\nwait 0.8\nkey e down\nkey e up\nwait 1.5\n"
                                   "console raft\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> doors;
    std::stringstream ss(r.output);
    static const std::regex kDoorLine("^[0-9]+: 26 door .*");
    for (std::string line; std::getline(ss, line);)
        if (std::regex_match(line, kDoorLine)) doors.push_back(line);
    ASSERT_EQ(doors.size(), 4u) << r.output;
    // After the first use: the first door open, its leaf facing its -right (-x) and reaching
    // +z, away from the castaway; the second still shut.
    EXPECT_NE(doors[0].find("open, leaf facing -1,0,0 reaching 0,0,1"), std::string::npos) << doors[0];
    EXPECT_NE(doors[1].find("shut"), std::string::npos) << doors[1];
    // The second door faces -z: used from behind, its leaf faces its +right (-x) and reaches
    // +z, away from the castaway too.
    EXPECT_NE(doors[3].find("face 2"), std::string::npos) << doors[3];
    EXPECT_NE(doors[3].find("open, leaf facing -1,0,0 reaching 0,0,1"), std::string::npos) << doors[3];
}

TEST_F(BuildRunTest, BadBuildRequestsAreRefusedWithTheirReasonAndChangeNothing) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"build 7 0 0", "7 is not a structure that can be built"},
        {"build 6 4.5 0.5 0 3", "layer 3 is out of range 0..0"},
        {"build 6 20.5 20.5", "cannot build 6 floor at 20.5,0,20.5: nothing holds it up"},
        {"build 66 0.5 0.5", "it needs floor tiles under it (not the starting boat)"},
        {"build 36 0.5 2.4", "a wall piece needs a floor tile beside its edge"},
        {"unbuild 42", "there is no structure No 42"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string name = "bad" + std::to_string(run++);
        ProcessResult r = Run(name, "wait 0.5\nconsole give 1001 30\nconsole give 1010 30\nconsole give 1007 30\n" + Dump(name + "-before") +
                                        "console " + c.line + "\n");
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
        EXPECT_TRUE(Records(Read(name + "-before")).empty());
    }
    // A tap on the open sea in the build view picks nothing up and says so in the log.
    ProcessResult r = Run("sea", std::string("wait 0.5\n") + kEnter + "tap 620 150\nwait 0.1\n" + Dump("sea") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(Read("sea")["build"].contains("hand"));
    std::ifstream log(dir.Data() + "/saltwake.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("BuildMode : nothing to pick up there"), std::string::npos);
}

} // namespace
