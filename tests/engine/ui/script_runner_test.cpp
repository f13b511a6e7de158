// Scripted input: parse errors with file and line, a gallery button tapped through the
// script in-process, and the real binary's exit codes and dumped state.
#include "engine/app/application.h"
#include "engine/app/script_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/ui_gallery.h"
#include "support/run_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace eng;

// Parse gets only the script text and a label for the messages, so no s.txt has to exist. A
// refused script gives a result that tests false and fills err. Errors are compared as whole
// strings, so changing any wording in the parser means changing it here too.
TEST(UIScript, BadLinesNameTheFileLineAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 10\n", "s.txt:1: tap needs X Y (numbers)"},
        {"# note\n\nwait 1\nfly 1 2\n", "s.txt:4: unknown command \"fly\""},
        {"key escape sideways\n", "s.txt:1: key needs NAME down|up"},
        {"wait -1\n", "s.txt:1: wait needs SECONDS (a number, not negative)"},
        {"wait-frames 1.5\n", "s.txt:1: wait-frames needs N (a whole number, not negative)"},
        // Frame counts beyond the int range: refused, never cut to something else.
        {"wait 1\nwait-frames 2147483648\n", "s.txt:2: wait-frames N must be at most 2147483647"},
        {"wait-frames 1e10\n", "s.txt:1: wait-frames N must be at most 2147483647"},
        {"wait-frames 3000000000000\n", "s.txt:1: wait-frames N must be at most 2147483647"},
        {"drag 1 2 3 4\n", "s.txt:1: drag needs X1 Y1 X2 Y2 SECONDS (numbers)"},
        {"quit now\n", "s.txt:1: quit takes no arguments"},
        {"console\n", "s.txt:1: console needs a command line"},
        {"wait 1\n  type   \n", "s.txt:2: type needs the text to type"},
        {"rdrag 1 2 3\n", "s.txt:1: rdrag needs X1 Y1 X2 Y2 SECONDS (numbers)"},
        {"wheel 0\n", "s.txt:1: wheel needs NOTCHES (a number, not 0)"},
        {"wheel up\n", "s.txt:1: wheel needs NOTCHES (a number, not 0)"},
        {"pad a\n", "s.txt:1: pad needs BUTTON down|up or AXIS VALUE"},
        {"pad a 1\n", "s.txt:1: pad a needs down|up"},
        {"pad leftx 1.5\n", "s.txt:1: pad leftx needs a VALUE from -1 to 1"},
        {"pad righttrigger -0.5\n", "s.txt:1: pad righttrigger needs a VALUE from 0 to 1"},
        {"pad lefty down\n", "s.txt:1: pad lefty needs a VALUE from -1 to 1"},
        {"window blur\n", "s.txt:1: window needs focus-lost, focus-gained, minimise or restore"},
    };
    // err is fresh for each row, so a message left from one case can't satisfy the next.
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(ScriptRunner::Parse(c.text, "s.txt", &err)) << c.text;
        EXPECT_EQ(err, c.error);
    }
    // Key names are the input service's or a key position's; anything else is refused
    // with the known names.
    for (const char* bad : {"Space", "Tab", "enterr"}) {
        std::string err;
        // Names are case-sensitive: "Tab" is refused here, while "tab" parses in the block below.
        // The bad key sits on the second line, after a good command, and the whole script is still
        // refused.
        EXPECT_FALSE(ScriptRunner::Parse(std::string("wait 1\nkey ") + bad + " down\n", "s.txt", &err));
        EXPECT_EQ(err, std::string("s.txt:2: unknown key \"") + bad + "\" (keys: " + Input::KeyNames() +
                           ", or any key position: a..z, 0..9, f1..f12, tab, leftbracket...)");
    }
    {
        std::string err;
        // A button's "down" is stored as the number 1, while an axis keeps its name in text and
        // its value in numbers. The values 1 and -0.25 are exact in binary, so the float vectors
        // can be compared with ==.
        auto pads = ScriptRunner::Parse("pad a down\npad leftx -0.25\npad righttrigger 1\nkey tab down\n"
                                        "window focus-lost\n",
                                        "s.txt", &err);
        ASSERT_TRUE(pads) << err;
        ASSERT_EQ(pads->size(), 5u);
        EXPECT_EQ((*pads)[0].numbers, std::vector<float>{1.0f});
        EXPECT_EQ((*pads)[1].text, "leftx");
        EXPECT_EQ((*pads)[1].numbers, std::vector<float>{-0.25f});
        EXPECT_EQ((*pads)[3].text, "tab");
    }
    std::string err;
    // Accepted spacing: a CRLF line end, an indented command, and two blanks after "type". The
    // argument text starts at its first non-blank, so "type  a b" yields "a b" with the inner
    // space kept.
    auto ok = ScriptRunner::Parse("tap 1 2\r\n  console timescale 0.5\nwait-frames 3\n"
                                  "key backquote down\nkey return up\nkey w down\ntype  a b\n",
                                  "s.txt", &err);
    ASSERT_TRUE(ok) << err;
    // ASSERT, not EXPECT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(ok->size(), 7u);
    EXPECT_EQ((*ok)[1].text, "timescale 0.5");
    EXPECT_EQ((*ok)[6].text, "a b");
}

namespace {
std::string WriteFile(const std::string& dir, const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed to a reader or a child process. An existing file of that name is replaced.
    std::ofstream(path) << text;
    return path;
}
} // namespace

TEST(UIScript, TapWidgetPressesTheGalleryButtonWhilePaused) {
    UIGallery::Register();
    std::string dir = MakeTempDir("ui_script");
    const std::string dump = dir + "/state.json";
    AppOptions opt;
    opt.headless = true;
    opt.frames = 2000;
    // Declared outside the block below, so the backend outlives the Application that is built on
    // it.
    NullBackend backend;
    int code = -1;
    {
        Application app(opt, backend);
        app.world().scenes().LoadNow("ui-gallery");
        const std::string script = WriteFile(dir, "s.txt",
                                             "wait-frames 1\ntap-widget GalleryButton\nwait 0.5\n"
                                             "tap-widget GalleryButton\ndump-state " + dump + "\nquit\n");
        // Attach reports failure as text and success as an empty string. It has to come before
        // Run, which plays the script.
        ASSERT_EQ(ScriptRunner::Attach(app, script), "");
        code = app.Run();
        app.world().Clear();
    }
    EXPECT_EQ(code, 0);
    std::ifstream in(dump);
    nlohmann::json j = nlohmann::json::parse(in);
    // One count for each of the two taps, which the script places half a second apart.
    EXPECT_EQ(j["ui"]["counter"], 2);
    // Stays false when the label is missing as well as when its text is wrong, so both fail the
    // check.
    bool sawLabel = false;
    for (const auto& w : j["ui"]["widgets"])
        if (w["name"] == "GalleryCount") sawLabel = w["text"] == "点击次数：2";
    EXPECT_TRUE(sawLabel);
    std::filesystem::remove_all(dir);
}

// Each run is a new process, so the counter starts from zero again and one tap gives 1. Scripts
// that finish exit with 0; a line that can't be parsed or carried out exits with 2.
TEST(UIScript, RealBinaryTapsTheGalleryButtonAndStopsOnBadLines) {
    std::string dir = MakeTempDir("ui_script_exe");
    const std::string dump = dir + "/state.json";
    const std::string good = WriteFile(dir, "good.txt",
                                       "wait 0.2\ntap-widget GalleryButton\nwait-frames 2\ndump-state " + dump + "\nquit\n");
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--scene", "ui-gallery", "--script", good, "--data-dir", dir});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dump);
    // Checked before parsing, because parsing an unreadable stream would throw and hide the
    // program's output.
    ASSERT_TRUE(in) << r.output;
    EXPECT_EQ(nlohmann::json::parse(in)["ui"]["counter"], 1);

    // Keys and typed text of a script reach the in-window console the way the keyboard's do.
    const std::string keys = WriteFile(dir, "keys.txt",
                                       "key backquote down\nkey backquote up\ntype timescale 0.5\n"
                                       "key return down\nkey return up\ndump-state " + dump + "\nquit\n");
    r = RunProcess(SALTWAKE_EXE, {"--headless", "--scene", "ui-gallery", "--script", keys, "--data-dir", dir});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The second run writes to the same dump path, so the file is opened anew to read its state
    // and not the first run's.
    std::ifstream keyDump(dump);
    const nlohmann::json keyState = nlohmann::json::parse(keyDump);
    std::string consoleText;
    for (const auto& w : keyState["ui"]["widgets"])
        if (w["name"] == "ConsoleOutput") consoleText = w.value("text", "");
    // The console echoes the typed line after "> " and puts the reply on the next line. If the
    // widget is absent, consoleText stays empty and this fails.
    EXPECT_EQ(consoleText, "> timescale 0.5\ntime scale 0.5") << r.output;

    const std::string bad = WriteFile(dir, "bad.txt", "wait 0.1\ntap 1\n");
    r = RunProcess(SALTWAKE_EXE, {"--headless", "--scene", "ui-gallery", "--script", bad, "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 2);
    // Only the start of the message is looked for, since the output may hold other text; the full
    // wording is checked in the parse test.
    EXPECT_NE(r.output.find(bad + ":2: tap needs X Y"), std::string::npos) << r.output;

    const std::string badKey = WriteFile(dir, "badkey.txt", "wait 0.1\n\nkey Backquote down\n");
    r = RunProcess(SALTWAKE_EXE, {"--headless", "--scene", "ui-gallery", "--script", badKey, "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(badKey + ":3: unknown key \"Backquote\""), std::string::npos) << r.output;

    // This line is well formed. Parse has no world to look a widget up in, so the error can only
    // come once the command runs, yet it has the same file:line form and exit code as a parse
    // error.
    const std::string missing = WriteFile(dir, "missing.txt", "tap-widget NoSuchWidget\n");
    r = RunProcess(SALTWAKE_EXE, {"--headless", "--scene", "ui-gallery", "--script", missing, "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(missing + ":1: no visible widget named NoSuchWidget"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}
