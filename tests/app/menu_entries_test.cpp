// The start and pause screens' ways into the daily bonus, the special offer and the about
// screen, played through the real binary with the mouse, the keyboard and a pad: each
// opens over its screen, the hub lists it while it is open and forgets it however it
// closed (its own button, Escape, or an offer screen closing itself when the offers end);
// and the d-pad walks the start screen's buttons and A on "continue" enters play.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using state_dump::IsOpen;
using state_dump::Load;
using state_dump::PrefInt;

// A saved game past the opening in `dir`, so the start screen offers "continue".
void SavedGame(const GameFolder& dir) {
    // This runs the real binary once; the tests that need a saved game then start it again on the
    // same data folder and find the save there. The check is an EXPECT inside a helper, so a
    // failed save is reported but the calling test still goes on to its script.
    ProcessResult made = dir.SavePastTheOpening();
    EXPECT_EQ(made.exitCode, 0) << made.output;
}

// Whether a widget of that name is drawn and seen anywhere on the screen.
bool Drawn(const nlohmann::json& dump, const std::string& name) {
    // A widget dumped without a "seen" key counts as seen, and one match is enough when several
    // widgets share the name. The name must match exactly, so a mistyped one makes every "not
    // drawn" check pass.
    for (const auto& w : dump["ui"]["widgets"])
        if (w["name"] == name && w.value("seen", true)) return true;
    return false;
}

// Looks through the dump's "screens" list. The tests ask it about start, pause, settings and
// dialog, while the daily bonus, the about screen and the offer are looked up with IsOpen.
bool ScreenOpen(const nlohmann::json& dump, const std::string& name) {
    for (const auto& s : dump["screens"])
        if (s["name"] == name) return true;
    return false;
}

// Script text for one full key press. The two frames between down and up keep the press from
// beginning and ending in the same frame, and the 0.2 s wait lets the screens react before the
// next line. The text ends in a newline, so presses and commands can be strung together directly.
std::string Key(const std::string& key) { return "key " + key + " down\nwait-frames 2\nkey " + key + " up\nwait 0.2\n"; }
// The same press for a pad button, with the same hold and wait.
std::string Pad(const std::string& button) {
    return "pad " + button + " down\nwait-frames 2\npad " + button + " up\nwait 0.2\n";
}

// One script walks both screens in a single run, leaving a dump at each stop. Each step relies on
// the one before having closed its screen: were the daily bonus still open, for example, the tap
// on BtnAbout would meet it instead.
TEST(MenuEntriesTest, TheStartAndPauseScreensOpenTheDailyBonusAndAboutByMouseAndEscapeClosesThem) {
    const GameFolder dir("saltwake-entries");
    ASSERT_FALSE(dir.empty());
    SavedGame(dir);
    const std::string d = dir.path() + "/";
    const std::string script = d + "s.txt";
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before the game is started to read it.
    std::ofstream(script) << "wait 1\n"
                             "tap-widget BtnDailyBonus\nwait 0.5\n"
                             "dump-state " << d << "daily.json\n"
                             "tap 30 30\nwait 1\n" // outside its box: the background closes it
                             "dump-state " << d << "daily-gone.json\n"
                             "tap-widget BtnAbout\nwait 0.5\n"
                             "tap-widget BtnPrivacy\nwait 0.2\n"
                             "dump-state " << d << "about.json\n"
                          << Key("escape") << "dump-state " << d << "about-gone.json\n"
                          << "tap-widget BtnContinue\nwait 3\n"
                          << Key("escape") << "wait 1.2\n"
                          << "tap-widget BtnDailyBonus\nwait 0.5\n"
                             "dump-state " << d << "pause-daily.json\n"
                             "wait 2\n"
                          << Key("escape") << "wait 1\n"
                          << "dump-state " << d << "pause-again.json\n"
                             "tap-widget BtnAbout\nwait 0.5\n"
                             "dump-state " << d << "pause-about.json\n"
                             "tap-widget BtnBack\nwait 0.3\n"
                          << Key("escape") << "wait 2\n"
                          << "dump-state " << d << "play.json\n"
                             "quit\n";
    // No --exec and no --scene here: the run begins on the start screen, which the script's first
    // taps need.
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", d + "data", "--script", script});
    // An ASSERT, because after a failed run the dumps loaded below may not have been written.
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json daily = Load(d + "daily.json");
    EXPECT_TRUE(IsOpen(daily, "daily-bonus")) << daily["hub"]["open"].dump();
    EXPECT_TRUE(Drawn(daily, "BtnGet")) << "today's bonus can be collected";
    EXPECT_TRUE(ScreenOpen(daily, "start")) << "it opens over the start screen";
    // The two checks for the daily bonus being gone mean something only because the same names
    // were found in the dump before the tap.
    const nlohmann::json dailyGone = Load(d + "daily-gone.json");
    EXPECT_FALSE(IsOpen(dailyGone, "daily-bonus")) << dailyGone["hub"]["open"].dump();
    EXPECT_FALSE(Drawn(dailyGone, "BtnGet"));
    EXPECT_FALSE(IsOpen(dailyGone, "special-offer")) << "no offer follows when the start screen opened it";

    const nlohmann::json about = Load(d + "about.json");
    EXPECT_TRUE(IsOpen(about, "about"));
    EXPECT_TRUE(Drawn(about, "ZcRectText")) << "the privacy view shows";
    const nlohmann::json aboutGone = Load(d + "about-gone.json");
    EXPECT_FALSE(IsOpen(aboutGone, "about")) << "Escape closed the about screen";
    EXPECT_TRUE(ScreenOpen(aboutGone, "start")) << "and only the about screen";

    const nlohmann::json pauseDaily = Load(d + "pause-daily.json");
    EXPECT_TRUE(ScreenOpen(pauseDaily, "pause"));
    EXPECT_TRUE(IsOpen(pauseDaily, "daily-bonus")) << pauseDaily["hub"]["open"].dump();
    const nlohmann::json again = Load(d + "pause-again.json");
    EXPECT_FALSE(IsOpen(again, "daily-bonus")) << "Escape closed the daily bonus first";
    EXPECT_TRUE(ScreenOpen(again, "pause")) << "the pause screen stays";
    // Between these two dumps the script waits 2 s, presses Escape and waits 1 s more, over three
    // seconds in all, so a clock still running under the pause screen would show a different time.
    EXPECT_EQ(PrefInt(again, "time"), PrefInt(pauseDaily, "time")) << "game time stands still throughout";
    EXPECT_TRUE(IsOpen(Load(d + "pause-about.json"), "about"));

    // BtnBack closed the about screen first, which leaves the last Escape to close the pause
    // screen and return to play.
    const nlohmann::json play = Load(d + "play.json");
    EXPECT_FALSE(ScreenOpen(play, "pause")) << play["screens"].dump();
    EXPECT_FALSE(IsOpen(play, "about"));
    EXPECT_TRUE(play["hud"]["visible"].get<bool>());
}

TEST(MenuEntriesTest, TheArrowKeysWalkTheStartScreenAndEnterPresses) {
    const GameFolder dir("saltwake-entries-keys");
    ASSERT_FALSE(dir.empty());
    SavedGame(dir);
    const std::string d = dir.path() + "/";
    const std::string script = d + "s.txt";
    // The first arrow shows the frame on the first button (the about screen's, top left);
    // right goes over to the daily bonus, Enter opens it, Escape closes it; left comes
    // back and down from there reaches the continue button.
    std::ofstream(script) << "wait 1\n"
                          << "dump-state " << d << "before.json\n"
                          << Key("down") << "dump-state " << d << "first.json\n"
                          << Key("enter") << "wait 0.5\n"
                          << "dump-state " << d << "about.json\n"
                          << Key("escape") << Key("right") << "dump-state " << d << "right.json\n"
                          << Key("enter") << "wait 0.5\n"
                          << "dump-state " << d << "daily.json\n"
                          << Key("escape") << "wait 1\n"
                          << Key("left") << Key("down") << "dump-state " << d << "down.json\n"
                          << Key("enter") << "wait 3\n"
                          << "dump-state " << d << "play.json\n"
                             "quit\n";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", d + "data", "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // An empty focus here is what makes the first arrow only bring up the frame: the "down" after
    // this dump lands on BtnAbout rather than moving on from it.
    EXPECT_EQ(Load(d + "before.json")["input"]["focus"], "") << "no frame until a key walks";
    EXPECT_EQ(Load(d + "first.json")["input"]["focus"], "BtnAbout");
    EXPECT_TRUE(IsOpen(Load(d + "about.json"), "about"));
    // The focus outlives the about screen opening and closing. Had it been lost, this arrow would
    // only have brought the frame up again on BtnAbout, as the first one did.
    EXPECT_EQ(Load(d + "right.json")["input"]["focus"], "BtnDailyBonus");
    EXPECT_TRUE(IsOpen(Load(d + "daily.json"), "daily-bonus"));
    EXPECT_EQ(Load(d + "down.json")["input"]["focus"], "BtnContinue");
    const nlohmann::json play = Load(d + "play.json");
    EXPECT_FALSE(ScreenOpen(play, "start")) << play["screens"].dump();
    EXPECT_TRUE(play["hud"]["visible"].get<bool>());
    EXPECT_EQ(play["input"]["focus"], "") << "in play the frame is gone";
}

// Three presses down and one up: the first shows the frame on BtnAbout, the next two reach
// BtnContinue and BtnNewGame, and up returns to BtnContinue for A. If the up press were lost, A
// would land on BtnNewGame.
TEST(MenuEntriesTest, TheDpadWalksTheStartScreenAndAOnContinueEntersPlay) {
    const GameFolder dir("saltwake-entries-pad");
    ASSERT_FALSE(dir.empty());
    SavedGame(dir);
    const std::string d = dir.path() + "/";
    const std::string script = d + "s.txt";
    std::ofstream(script) << "wait 1\n"
                          << Pad("dpdown") << "dump-state " << d << "first.json\n"
                          << Pad("dpdown") << "dump-state " << d << "next.json\n"
                          << Pad("dpdown") << "dump-state " << d << "down.json\n"
                          << Pad("dpup") << "dump-state " << d << "up.json\n"
                          << Pad("a") << "wait 3\n"
                          << "dump-state " << d << "play.json\n"
                             "quit\n";
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", d + "data", "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json first = Load(d + "first.json");
    EXPECT_EQ(first["input"]["device"], "pad");
    // The focus comes up on the first button, then walks down the middle column.
    EXPECT_EQ(first["input"]["focus"], "BtnAbout");
    EXPECT_EQ(Load(d + "next.json")["input"]["focus"], "BtnContinue");
    EXPECT_EQ(Load(d + "down.json")["input"]["focus"], "BtnNewGame");
    const nlohmann::json up = Load(d + "up.json");
    EXPECT_EQ(up["input"]["focus"], "BtnContinue");
    EXPECT_TRUE(ScreenOpen(up, "start"));

    const nlohmann::json play = Load(d + "play.json");
    EXPECT_FALSE(ScreenOpen(play, "start")) << play["screens"].dump();
    EXPECT_FALSE(ScreenOpen(play, "dialog")) << "continue, not the new-game question";
    EXPECT_TRUE(play["hud"]["visible"].get<bool>());
    EXPECT_GE(PrefInt(play, "time"), 3 + 2) << "the tick runs in play";
}

// The data folder starts empty, with no saved game: the settings are reached from the start screen
// without one.
TEST(MenuEntriesTest, TheSettingsScreenSetsTheTextSizeAndOpensTheKeyBindings) {
    const GameFolder dir("saltwake-entries-settings");
    ASSERT_FALSE(dir.empty());
    const std::string d = dir.path() + "/";
    const std::string script = d + "s.txt";
    // A named stream, since the loop below adds to the script piece by piece.
    std::ofstream out(script);
    out << "wait 1\ntap-widget BtnSettings\nwait 0.3\n";
    // 100 % up past the top (150 %) and one step back down.
    for (int i = 0; i < 7; ++i) out << "tap-widget BtnTextSizeUp\nwait-frames 2\n";
    out << "tap-widget BtnTextSizeDown\nwait-frames 2\n"
           "dump-state " << d << "size.json\n"
           "tap-widget BtnKeyBindings\nwait 0.3\n"
           "dump-state " << d << "bindings.json\n"
        << Key("escape") << "dump-state " << d << "back.json\n"
        << Key("escape") << "dump-state " << d << "closed.json\n"
        << "quit\n";
    // The script must be closed before the run; text still in the stream's buffer would be missing
    // from the file the game reads.
    out.close();
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", d + "data", "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json size = Load(d + "size.json");
    // Seven taps up from 100 in steps of 10 reach 150 at the fifth, and the last two change
    // nothing; one tap down gives 140. Without the stop at the top it would be 170, then 160.
    EXPECT_EQ(PrefInt(size, "textSize"), 140);
    // Stays empty if the settings screen or its label is not in the dump, so the comparison below
    // fails then too. It checks that the screen shows the saved number.
    std::string label;
    for (const auto& s : size["screens"])
        if (s["name"] == "settings")
            for (const auto& w : s["ui"])
                if (w["name"] == "LabelTextSize") label = w.value("text", "");
    EXPECT_EQ(label, "140%");
    const nlohmann::json bindings = Load(d + "bindings.json");
    EXPECT_TRUE(bindings["keyBindings"]["open"].get<bool>());
    EXPECT_EQ(bindings["keyBindings"]["rows"]["jump"], "Space");
    // Two Escapes, two dumps: the first closes only the upper layer, the second the settings
    // screen beneath it.
    const nlohmann::json back = Load(d + "back.json");
    EXPECT_FALSE(back["keyBindings"]["open"].get<bool>()) << "Escape closed the key bindings";
    EXPECT_TRUE(ScreenOpen(back, "settings")) << "and only them";
    EXPECT_FALSE(ScreenOpen(Load(d + "closed.json"), "settings"));
}

TEST(MenuEntriesTest, AnOfferScreenThatClosesItselfWhenTheOffersEndLeavesTheHubsList) {
    const GameFolder dir("saltwake-entries-offer");
    ASSERT_FALSE(dir.empty());
    const std::string d = dir.path() + "/";
    // A server time in the second offer period: one offer is left to buy.
    const std::string period2 = "sdk time " + std::to_string(600000000LL + 259200LL);
    // Both runs share one data folder, so what this one saves at time 600000000 is there when the
    // second starts at 600259200.
    ProcessResult first = RunProcess(SALTWAKE_EXE, {"--headless", "--sdk", "scripted", "--data-dir", d + "data",
                                                    "--frames", "5", "--exec", "sdk time 600000000"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string script = d + "s.txt";
    std::ofstream(script) << "wait 1.5\n"
                             "dump-state " << d << "start.json\n"
                             "tap-widget BtnSpeicalOffer\nwait 0.5\n"
                             "dump-state " << d << "offer.json\n"
                             "tap-widget BtnBuy\nwait 1.5\n"
                             "dump-state " << d << "ended.json\n"
                             "quit\n";
    // "guide-done" without the "continue" that would enter play keeps this run on the start
    // screen, where the offer button is.
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--sdk", "scripted", "--data-dir", d + "data", "--exec",
                                                period2, "--exec", "guide-done", "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json start = Load(d + "start.json");
    EXPECT_EQ(start["sdk"]["specialType"], 2);
    // Finding the button here gives the later check for its absence its worth: the name has to
    // match the widget's exact spelling.
    EXPECT_TRUE(Drawn(start, "BtnSpeicalOffer")) << "the start screen offers it while the period runs";
    const nlohmann::json offer = Load(d + "offer.json");
    EXPECT_TRUE(IsOpen(offer, "special-offer")) << offer["hub"]["open"].dump();
    EXPECT_TRUE(Drawn(offer, "BtnBuy"));

    const nlohmann::json ended = Load(d + "ended.json");
    EXPECT_EQ(ended["sdk"]["specialType"], 0) << "buying the second offer ends the offers";
    EXPECT_FALSE(Drawn(ended, "BtnBuy")) << "the offer screen closed itself";
    // Apart from the check on the drawn button: a screen could vanish from view and still be
    // listed as open, and only this line would notice.
    EXPECT_FALSE(IsOpen(ended, "special-offer")) << "and the hub no longer lists it: " << ended["hub"]["open"].dump();
    EXPECT_FALSE(Drawn(ended, "BtnSpeicalOffer")) << "the start screen's offer button went at its next tick";
    EXPECT_TRUE(ScreenOpen(ended, "start"));
}

} // namespace
