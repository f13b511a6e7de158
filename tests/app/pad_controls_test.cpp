// The real binary, headless, with SDL's virtual joystick as the pad: the left stick
// pushed right for a second walks the castaway toward +x, the right stick turns the
// view, the right trigger held charges the hook and its release throws; a jump key
// rebound to J jumps and the space bar no longer does, in this run and after a restart.
#include "support/game_folder.h"
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <fstream>

namespace {

// Returns a reference into `dump`, so the caller's json must outlive the result. When no object
// has that name, the failure is recorded without stopping the test, and a fallback keeps later
// indexing valid.
const nlohmann::json& Player(const nlohmann::json& dump) {
    for (const auto& o : dump["objects"])
        if (o["name"] == "Player") return o;
    // Static because it is returned by reference. It has a three-number position and an empty
    // child list, so reading a coordinate or looping over the children still works after the
    // failure.
    static const nlohmann::json none = {{"position", {0, -100, 0}}, {"children", nlohmann::json::array()}};
    ADD_FAILURE() << "no Player in the dump";
    return none;
}

// Copies the vector out of the json, so the result doesn't depend on the dump's lifetime. The zero
// fallback also has three elements, which keeps f[0] and f[2] in range for callers.
std::vector<float> CameraForward(const nlohmann::json& dump) {
    for (const auto& c : Player(dump)["children"])
        if (c["name"] == "Main Camera") return c["camera"]["forward"].get<std::vector<float>>();
    ADD_FAILURE() << "no camera under the player";
    return {0, 0, 0};
}

// Each call on the same `dir` passes the same data directory, which is how a second run can see
// what the first one stored. `extra` is appended last, so an added --exec follows "continue" on
// the command line.
ProcessResult RunGame(const GameFolder& dir, const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--script", script, "--data-dir", dir.Data(),
                                     "--exec",     "guide-done", "--exec", "continue"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProcess(SALTWAKE_EXE, args);
}

TEST(PadControlsTest, SticksWalkAndLookAndTheTriggerThrowsTheHook) {
    const GameFolder dir("saltwake-pad");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("pad.txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game is started on it. Axis values are set back to 0 explicitly to end
    // each push.
    std::ofstream(script) << "wait 2\n" << dir.DumpLine("before") <<
                             "pad leftx 1\n"
                             "wait 1\n"
                             "pad leftx 0\n"
                             "wait 0.2\n" << dir.DumpLine("walked") <<
                             "pad rightx 1\n"
                             "wait 0.5\n"
                             "pad rightx 0\n"
                             "pad righttrigger 1\n"
                             "wait 1\n" << dir.DumpLine("charged") <<
                             "pad righttrigger 0\n"
                             "wait 0.3\n" << dir.DumpLine("thrown") <<
                             "quit\n";
    ProcessResult r = RunGame(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("game controller connected"), std::string::npos) << r.output;

    const nlohmann::json before = dir.Dump("before"), walked = dir.Dump("walked");
    // The pair of device checks shows the switch: keyboard and mouse before the first stick push,
    // the pad after it.
    EXPECT_EQ(before["input"]["device"], "keyboardMouse");
    EXPECT_EQ(walked["input"]["device"], "pad");
    EXPECT_EQ(walked["input"]["pads"], 1);
    const auto p0 = Player(before)["position"], p1 = Player(walked)["position"];
    // Two units a second on the planks, facing +z: a push to the right walks toward +x.
    EXPECT_GT(p1[0].get<double>() - p0[0].get<double>(), 1.5);
    // An almost unchanged z shows the push walked straight sideways, not diagonally.
    EXPECT_NEAR(p1[2].get<double>(), p0[2].get<double>(), 0.1);

    // Half a second of full right tilt: about 90 degrees to the right (+z turns to +x).
    const nlohmann::json charged = dir.Dump("charged"), thrown = dir.Dump("thrown");
    // "walked" is dumped before the right stick moves and "charged" after it has been centred, so
    // the two vectors bracket the turn. With a level view, x above 0.8 accepts turns of about 53
    // to 127 degrees.
    const std::vector<float> f0 = CameraForward(walked), f1 = CameraForward(charged);
    EXPECT_GT(f0[2], 0.9f);
    EXPECT_GT(f1[0], 0.8f);
    // This dump is taken while the trigger is still held; "thrown" comes 0.3 s after the release.
    EXPECT_NEAR(charged["hub"]["power"].get<double>(), 1.0, 0.05) << "a second of trigger charges in full";
    EXPECT_EQ(thrown["hub"]["power"].get<double>(), 0.0) << "the release threw the hook";
    EXPECT_NE(thrown["hub"]["main"], charged["hub"]["main"]);
}

TEST(PadControlsTest, AReboundJumpKeyJumpsAndTheOldOneDoesNotAfterARestartToo) {
    const GameFolder dir("saltwake-bind");
    ASSERT_FALSE(dir.empty());
    // The tag goes into the script and dump names, so both runs can share one folder without
    // overwriting each other: "first-space", "second-space". The 1.5 s pause after the space press
    // lets a jump from it end, so height in the "-j" dump belongs to J.
    auto script = [&](const std::string& tag) {
        const std::string path = dir.File(tag + ".txt");
        std::ofstream(path) << "wait 2\n"
                               "key space down\nwait-frames 2\nkey space up\nwait 0.2\n"
                            << dir.DumpLine(tag + "-space") << "wait 1.5\n"
                               "key j down\nwait-frames 2\nkey j up\nwait 0.2\n"
                            << dir.DumpLine(tag + "-j") << "quit\n";
        return path;
    };
    // Only this run is given the bind command.
    ProcessResult first = RunGame(dir, script("first"), {"--exec", "bind jump j"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The next run is told nothing: the binding comes from the store.
    ProcessResult second = RunGame(dir, script("second"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    for (const char* tag : {"first", "second"}) {
        const nlohmann::json space = dir.Dump(std::string(tag) + "-space"), j = dir.Dump(std::string(tag) + "-j");
        // The y of a player at rest. Below 0.78 counts as standing and above 1.03 as jumping; the
        // gap between keeps small height changes from passing as a jump.
        const double standing = 0.73;
        EXPECT_LT(Player(space)["position"][1].get<double>(), standing + 0.05) << tag << ": space no longer jumps";
        EXPECT_GT(Player(j)["position"][1].get<double>(), standing + 0.3) << tag << ": J jumps";
        // The live binding is reported as "J", while the saved preference has the form "key:j".
        EXPECT_EQ(j["input"]["bindings"]["jump"], "J") << tag;
        EXPECT_EQ(j["prefs"]["bind_jump"]["value"], "key:j") << tag;
    }
}

TEST(PadControlsTest, TheKeyBindingsScreenTakesTheNextKeyShowsConflictsAndResets) {
    const GameFolder dir("saltwake-keys");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir.File("keys.txt");
    // Binding jump to E collides with use, which is on E by default. The first capture is ended
    // with Escape, the second takes G, and then come the reset and the close, each followed by its
    // own dump.
    std::ofstream(script) << "wait 1.5\n"
                             "console bind jump e\n"
                             "console key-bindings\nwait 0.2\n" << dir.DumpLine("conflict") <<
                             "tap-widget Bind_use\nwait 0.2\n"
                             "key escape down\nwait-frames 2\nkey escape up\nwait 0.2\n" << dir.DumpLine("cancelled") <<
                             "tap-widget Bind_use\nwait 0.2\n"
                             "key g down\nwait-frames 2\nkey g up\nwait 0.2\n" << dir.DumpLine("rebound") <<
                             "tap-widget BtnReset\nwait 0.2\n" << dir.DumpLine("reset") <<
                             "tap-widget BtnBack\nwait 0.2\n" << dir.DumpLine("closed") <<
                             "quit\n";
    ProcessResult r = RunGame(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json conflict = dir.Dump("conflict")["keyBindings"];
    EXPECT_TRUE(conflict["open"].get<bool>());
    // Both rows sharing the key must carry the mark, not just the one bound last.
    EXPECT_NE(conflict["rows"]["jump"].get<std::string>().find("!"), std::string::npos) << conflict.dump();
    EXPECT_NE(conflict["rows"]["use"].get<std::string>().find("!"), std::string::npos);
    const nlohmann::json cancelled = dir.Dump("cancelled");
    EXPECT_EQ(cancelled["keyBindings"]["capturing"], "");
    EXPECT_TRUE(cancelled["keyBindings"]["open"].get<bool>()) << "Escape cancelled the capture, not the screen";
    EXPECT_EQ(cancelled["input"]["bindings"]["use"], "E");
    const nlohmann::json rebound = dir.Dump("rebound");
    EXPECT_EQ(rebound["input"]["bindings"]["use"], "G");
    EXPECT_EQ(rebound["prefs"]["bind_use"]["value"], "key:g");
    // Exact equality matters here: a leftover "!" in the jump row would fail it. Jump keeps E
    // because use moved away to G.
    EXPECT_EQ(rebound["keyBindings"]["rows"]["jump"], "E") << "no conflict left";
    const nlohmann::json reset = dir.Dump("reset");
    EXPECT_EQ(reset["input"]["bindings"]["use"], "E");
    EXPECT_EQ(reset["input"]["bindings"]["jump"], "Space");
    // Reset must remove the saved entry, not store the default key under it.
    EXPECT_FALSE(reset["prefs"].contains("bind_jump"));
    EXPECT_FALSE(dir.Dump("closed")["keyBindings"]["open"].get<bool>());
}

} // namespace
