// The desktop player's controls through the real binary: a click into the game captures the
// pointer and its motion turns the view (right turns right, up looks up); a screen, the
// console, Escape and a finger let it go; the touch controls step aside for the captured
// mouse and come back on a finger; the H key legend names the player's keys; the prompts
// beside the HUD's buttons follow the device used last.
#include "support/game_folder.h"
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class DesktopControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    // A new game past the opening, then `body`.
    void Play(const std::string& body, const std::vector<std::string>& extra = {}) {
        ProcessResult r = dir.Run("play", "console guide-done\nconsole new-game\nwait 5\n" + body + "quit\n", extra);
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    nlohmann::json Dump(const std::string& name) const { return dir.Dump(name); }
    std::string D(const std::string& name) const { return "wait-frames 2\n" + dir.DumpLine(name); }
    static std::string Key(const std::string& k) { return "key " + k + " down\nwait-frames 2\nkey " + k + " up\n"; }

    // The castaway's view: degrees turned to the right of +z and tilted above level.
    struct View {
        double yaw, pitch;
    };
    static View ViewOf(const nlohmann::json& dump) {
        for (const auto& o : dump["objects"])
            if (o["name"] == "Player")
                for (const auto& c : o["children"])
                    if (c["name"] == "Main Camera") {
                        const auto f = c["camera"]["forward"].get<std::vector<double>>();
                        const double deg = 180.0 / 3.14159265358979;
                        return {std::atan2(f[0], f[2]) * deg, std::asin(f[1]) * deg};
                    }
        ADD_FAILURE() << "no camera under the player";
        return {0, 0};
    }
    static bool Captured(const nlohmann::json& dump) { return dump["hud"]["pointer"]["captured"].get<bool>(); }

    GameFolder dir{"saltwake-desktop"};
};

TEST_F(DesktopControlsTest, AClickIntoTheGameCapturesThePointerAndItsMotionTurnsTheView) {
    // 60 units right at 800 x 480 (one unit a pixel) is 9 degrees at sensitivity 1; 40 up is 6.
    Play(D("free") + "mouse-motion 60 0\n" + D("uncaptured") + "tap 400 240\n" + D("captured") +
         "mouse-motion 60 0\n" + D("right") + "mouse-motion 0 -40\n" + D("up") + Key("escape") + D("paused") +
         "mouse-motion 60 0\n" + D("paused-moved") + "wait 1\ntap-widget BtnContinue\n" + D("resumed") + "tap 400 240\n" +
         D("again") + Key("backquote") + D("console") + Key("backquote") + D("closed"));
    const nlohmann::json free = Dump("free"), uncaptured = Dump("uncaptured"), captured = Dump("captured");
    EXPECT_FALSE(Captured(free));
    EXPECT_TRUE(free["hud"]["pointer"]["inPlay"]);
    EXPECT_TRUE(free["hud"]["touchControls"]) << "until the player plays with the mouse";
    EXPECT_NEAR(ViewOf(uncaptured).yaw, ViewOf(free).yaw, 1e-3) << "a free pointer's motion turns nothing";
    EXPECT_TRUE(Captured(captured));
    EXPECT_FALSE(captured["hud"]["touchControls"]) << "the stick and the action buttons step aside";

    const View v0 = ViewOf(captured), right = ViewOf(Dump("right")), up = ViewOf(Dump("up"));
    EXPECT_NEAR(right.yaw - v0.yaw, 9.0, 0.5) << "moving right turns right";
    EXPECT_NEAR(right.pitch, v0.pitch, 0.1);
    EXPECT_NEAR(up.pitch - right.pitch, 6.0, 0.5) << "moving up looks up";
    EXPECT_NEAR(up.yaw, right.yaw, 0.1);

    // Escape pauses and lets go; the motion under the pause screen turns nothing; continuing
    // leaves the pointer free until the next click into the game.
    const nlohmann::json paused = Dump("paused");
    EXPECT_FALSE(Captured(paused));
    EXPECT_FALSE(paused["hud"]["pointer"]["inPlay"]);
    EXPECT_NEAR(ViewOf(Dump("paused-moved")).yaw, ViewOf(paused).yaw, 1e-3);
    const nlohmann::json resumed = Dump("resumed");
    EXPECT_TRUE(resumed["hud"]["pointer"]["inPlay"]) << resumed["hud"]["open"];
    EXPECT_FALSE(Captured(resumed));
    EXPECT_TRUE(Captured(Dump("again")));
    EXPECT_FALSE(Captured(Dump("console"))) << "the console has the keyboard and the pointer";
    EXPECT_FALSE(Captured(Dump("closed"))) << "until the next click";
}

// A press on the free pointer captures it; a player who drags on from there is looking
// around, as the same drag on a pointer that could not be captured would be.
TEST_F(DesktopControlsTest, AClickThatCapturesThePointerAndDragsOnLooksAroundAndThrowsNothing) {
    std::string drag = "press 400 240\n";
    for (int i = 0; i < 6; ++i) drag += "wait 0.1\nmouse-motion 15 0\n";
    const std::string hold = "press 400 240\nwait 0.2\nmouse-motion 15 0\nwait 0.4\nrelease\n";
    Play(D("before") + drag + "release\nwait 0.5\n" + D("dragged") + hold + "wait 0.3\n" + D("aimed"));
    const nlohmann::json before = Dump("before"), dragged = Dump("dragged"), aimed = Dump("aimed");
    EXPECT_TRUE(Captured(dragged));
    EXPECT_NEAR(ViewOf(dragged).yaw - ViewOf(before).yaw, 13.5, 1.0) << "the drag turned the view";
    EXPECT_FALSE(dragged["ocean"]["hook"]["out"].get<bool>()) << "a look-around drag of 0.6 s throws no hook";
    // With the pointer already held, a long press charges and throws while the mouse aims.
    EXPECT_TRUE(aimed["ocean"]["hook"]["out"].get<bool>()) << "a captured press held 0.6 s throws";

    // With the spear in hand the same drag swings nothing; a click once captured does.
    Play("console give 3002 1\nconsole tool 3002\nwait 0.5\n" + D("spear") + drag + "release\nwait 1\n" +
         D("spear-dragged") + "tap 400 240\nwait 0.5\n" + D("spear-tapped"));
    const nlohmann::json spear = Dump("spear");
    ASSERT_EQ(spear["hub"]["hand"]["object"].get<std::string>().empty(), false) << spear["hub"]["hand"].dump();
    const int swings = spear["hub"]["hand"]["swings"].get<int>();
    const nlohmann::json spearDragged = Dump("spear-dragged");
    EXPECT_EQ(spearDragged["hub"]["hand"]["swings"].get<int>(), swings) << "the drag swung the spear";
    EXPECT_NEAR(ViewOf(spearDragged).yaw - ViewOf(spear).yaw, 13.5, 1.0) << "the spear in hand keeps the view turning";
    EXPECT_EQ(Dump("spear-tapped")["hub"]["hand"]["swings"].get<int>(), swings + 1);
}

TEST_F(DesktopControlsTest, ScreensAndTheBagFreeThePointerAndAFingerBringsTheTouchControlsBack) {
    Play("tap 400 240\n" + D("captured") + Key("tab") + D("bag") + Key("tab") + "tap 400 240\n" + D("again") +
         "finger-tap 400 240\n" + D("finger") + "tap 400 240\n" + D("after-finger"));
    EXPECT_TRUE(Captured(Dump("captured")));
    const nlohmann::json bag = Dump("bag");
    EXPECT_TRUE(bag["hud"]["bag"]);
    EXPECT_FALSE(Captured(bag)) << "the bag wants the pointer";
    EXPECT_TRUE(Captured(Dump("again")));
    const nlohmann::json finger = Dump("finger");
    EXPECT_FALSE(Captured(finger));
    EXPECT_TRUE(finger["hud"]["touchControls"]) << "the first touch brings the stick and the buttons back";
    EXPECT_TRUE(Captured(Dump("after-finger")));
}

TEST_F(DesktopControlsTest, TheKeyLegendTogglesWithHAndNamesThePlayersKeysInEitherLanguage) {
    Play(D("closed") + Key("h") + D("open") + "console bind jump j\n" + D("rebound") + "console lang en\n" + D("en") +
         Key("h") + D("hidden"));
    auto row = [](const nlohmann::json& dump, const std::string& words) {
        for (const auto& r : dump["hud"]["legend"]["rows"])
            if (r[0] == words) return r[1].get<std::string>();
        ADD_FAILURE() << "no row " << words << " in " << dump["hud"]["legend"].dump();
        return std::string();
    };
    const nlohmann::json closed = Dump("closed"), open = Dump("open");
    EXPECT_FALSE(closed["hud"]["legend"]["shown"]);
    EXPECT_TRUE(closed["hud"]["legend"]["tag"]) << "a one-line tag names the legend's key";
    EXPECT_TRUE(open["hud"]["legend"]["shown"]);
    EXPECT_FALSE(open["hud"]["legend"]["tag"]);
    EXPECT_EQ(row(open, "移动"), "W A S D");
    EXPECT_EQ(row(open, "跳跃"), "Space");
    EXPECT_EQ(row(open, "背包"), "Tab");
    EXPECT_EQ(row(open, "制作"), "C");
    EXPECT_EQ(row(open, "快捷栏"), "1 - 6");
    EXPECT_EQ(row(open, "视角"), "鼠标");
    EXPECT_EQ(row(Dump("rebound"), "跳跃"), "J") << "the legend follows a rebinding";
    const nlohmann::json en = Dump("en");
    EXPECT_EQ(row(en, "Jump"), "J");
    EXPECT_EQ(row(en, "Look"), "Mouse");
    EXPECT_FALSE(Dump("hidden")["hud"]["legend"]["shown"]);
}

TEST_F(DesktopControlsTest, PromptsBesideTheHudButtonsNameTheKeyOrThePadsButton) {
    Play(D("keys") + "pad a down\nwait-frames 2\npad a up\n" + D("pad") + Key("1") + D("keys-again") +
         "console lang en\n" + D("en"));
    const nlohmann::json keys = Dump("keys"), pad = Dump("pad");
    const auto& p = keys["hud"]["prompts"];
    EXPECT_EQ(p["BtnBlue"], "C");
    EXPECT_EQ(p["BtnBuild"], "B");
    EXPECT_EQ(p["BtnPause"], "Esc"); // the key's US name without a desktop to name it
    EXPECT_EQ(p["BtnBag"], "Tab");
    EXPECT_EQ(p["BtnMain"], "鼠标左键") << "a mouse button in the player's language (Chinese here)";
    const auto& q = pad["hud"]["prompts"];
    EXPECT_EQ(pad["input"]["device"], "pad");
    EXPECT_EQ(q["BtnBag"], "Y");
    EXPECT_EQ(q["BtnBlue"], "View");
    EXPECT_EQ(q["BtnPause"], "Start");
    EXPECT_EQ(q["BtnMain"], "RT");
    EXPECT_EQ(q["BtnBuild"], "") << "build mode has no pad button on the HUD";
    EXPECT_FALSE(pad["hud"]["legend"]["tag"]) << "the key legend is for the keyboard";
    EXPECT_EQ(Dump("keys-again")["hud"]["prompts"]["BtnBag"], "Tab");
    const nlohmann::json en = Dump("en");
    EXPECT_EQ(en["hud"]["prompts"]["BtnMain"], "Mouse Left") << "the prompt follows a change of language";
    EXPECT_EQ(en["hud"]["prompts"]["BtnBag"], "Tab");
}

} // namespace
