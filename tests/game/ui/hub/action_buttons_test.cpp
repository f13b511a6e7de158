// The action buttons' mode machine: what a press, a hold, a release and a tap of the main
// button ask for in each mode, the reel-in release that throws nothing, a look drag that
// cancels a charge, the temporary "use" mode, and the second button.
#include "game/ui/hub/action_buttons.h"

#include <gtest/gtest.h>

namespace {

using Mode = ActionButtons::main_mode;
using Vice = ActionButtons::vice_mode;
using Kind = ActionButtons::Action::kind;

// Drives the button object by hand and compares the action each input returns, with no hook, rod
// or tool present. A mode is set first, then Press, Hold and Release are called with times in
// seconds, or Tap and ViceTap without one. Since the caller supplies the times, no clock is
// needed: a press at 10.0 released at 10.6 lasts 0.6. The helper here puts a fresh object into a
// given mode; open is entered through usetool because it lies over another mode.
ActionButtons In(Mode m) {
    ActionButtons b;
    switch (m) {
    case Mode::idle: b.ToIdle(); break;
    case Mode::collect: b.ToCollect(0.0); break;
    case Mode::pull: b.ToPull(); break;
    case Mode::fish: b.ToFish(); break;
    case Mode::close: b.ToClose(); break;
    case Mode::usetool: b.ToUseTool(3002); break;
    case Mode::open:
        b.ToUseTool(3002);
        b.ToOpen();
        break;
    }
    return b;
}

TEST(ActionButtonsTest, WhatEachModeAsksOfTheController) {
    // One row per mode: the action expected from each input, then whether the tool may be changed
    // and whether a structure may be opened. Open is the only row where these two flags differ.
    struct Case {
        Mode mode;
        Kind press, hold, release, tap;
        bool canChange, canOpen;
    };
    const Case cases[] = {
        {Mode::idle, Kind::none, Kind::none, Kind::none, Kind::none, false, false},
        {Mode::collect, Kind::charge_hook, Kind::none, Kind::throw_hook, Kind::none, true, true},
        {Mode::pull, Kind::none, Kind::pull, Kind::none, Kind::none, false, false},
        {Mode::fish, Kind::charge_rod, Kind::none, Kind::cast, Kind::none, true, true},
        {Mode::close, Kind::none, Kind::none, Kind::none, Kind::collect_fish, false, false},
        {Mode::usetool, Kind::none, Kind::none, Kind::none, Kind::use_tool, true, true},
        {Mode::open, Kind::none, Kind::none, Kind::none, Kind::use_stct, false, true},
    };
    for (const Case& c : cases) {
        const char* name = ActionButtons::MainModeName(c.mode);
        // A new object for each row, so no press or mode carries over from the row before.
        ActionButtons b = In(c.mode);
        EXPECT_EQ(b.CanChange(), c.canChange) << name;
        EXPECT_EQ(b.CanOpen(), c.canOpen) << name;
        EXPECT_EQ(b.Press(10.0).what, c.press) << name;
        EXPECT_TRUE(b.isPress()) << name;
        float fill = 0.0f;
        EXPECT_EQ(b.Hold(10.4, fill).what, c.hold) << name;
        // Only a press that starts a charge fills the bar. Pull does act on Hold, but it has no
        // charge, so fill is set to -1 there too.
        if (c.press == Kind::none) {
            EXPECT_EQ(fill, -1.0f) << name;
        } else {
            EXPECT_NEAR(fill, 0.4f, 1e-5f) << "the power bar shows the seconds held: " << name;
        }
        const ActionButtons::Action r = b.Release(10.6);
        EXPECT_EQ(r.what, c.release) << name;
        if (c.release != Kind::none) {
            // Counted from the press at 10.0, not from the Hold at 10.4.
            EXPECT_NEAR(r.duration, 0.6f, 1e-5f) << name;
        }
        EXPECT_FALSE(b.isPress()) << name;
        // A tap is a separate input from press and release: close, usetool and open act on it
        // alone.
        const ActionButtons::Action t = b.Tap();
        EXPECT_EQ(t.what, c.tap) << name;
        if (c.tap == Kind::use_tool) {
            EXPECT_EQ(t.iid, 3002) << name;
        }
    }
}

TEST(ActionButtonsTest, TheFingerThatReeledTheHookInDoesNotThrowItAgain) {
    ActionButtons b;
    b.ToCollect(0.0);
    b.Press(1.0);
    EXPECT_EQ(b.Release(2.0).what, Kind::throw_hook);
    b.ToIdle();
    b.ToPull(); // the hook landed
    EXPECT_EQ(b.viceMode(), Vice::cancel);
    b.Press(5.0);
    float fill = 0;
    EXPECT_EQ(b.Hold(5.5, fill).what, Kind::pull);
    // The press at 5.0 belongs to the reeling. If it carried over into collect, the release at 7.0
    // would throw the hook.
    b.ToCollect(6.0); // the hook came home while the button is still down
    EXPECT_EQ(b.Hold(6.5, fill).what, Kind::none);
    EXPECT_EQ(fill, -1.0f) << "no charge shows while the reeling finger stays down";
    EXPECT_EQ(b.Release(7.0).what, Kind::none);
    b.Press(8.0);
    EXPECT_EQ(b.Release(9.0).what, Kind::throw_hook) << "the next press throws again";
    // The release at 9.0 used up the press, so a second one finds nothing to act on.
    EXPECT_EQ(b.Release(9.5).what, Kind::none) << "a release without a press";
}

TEST(ActionButtonsTest, ALookDragCancelsTheChargeAndItsRelease) {
    ActionButtons b;
    b.ToCollect(0.0);
    b.Press(1.0);
    // Gives the release action at once with duration 0 and ends the press. Otherwise the release
    // at 3.0 would throw with a two-second charge.
    const ActionButtons::Action a = b.CancelPress();
    EXPECT_EQ(a.what, Kind::throw_hook);
    EXPECT_EQ(a.duration, 0.0f) << "a throw of no charge: nothing is thrown";
    EXPECT_EQ(b.Release(3.0).what, Kind::none);
    b.ToPull();
    b.Press(4.0);
    // In pull the press is kept, which is why the Hold at 4.5 still reels.
    EXPECT_EQ(b.CancelPress().what, Kind::none) << "reeling goes on while looking around";
    float fill = 0;
    EXPECT_EQ(b.Hold(4.5, fill).what, Kind::pull);
}

TEST(ActionButtonsTest, UsingAStructureLaysOverAModeAndGivesItBack) {
    ActionButtons b;
    b.ToUseTool(3001);
    b.ToOpen();
    EXPECT_TRUE(b.IsOpen());
    EXPECT_TRUE(b.highlighted());
    EXPECT_EQ(b.icon(), "TY_shou");
    // If this call saved open as the mode to return to, UnOpen could not get back to usetool.
    b.ToOpen(); // already open: the saved mode stays
    b.UnOpen();
    EXPECT_EQ(b.mainMode(), Mode::usetool);
    EXPECT_FALSE(b.highlighted());
    EXPECT_EQ(b.icon(), ActionButtons::ItemIcon(3001));
    // Outside open this changes nothing, so a repeated call does not disturb the current mode.
    b.UnOpen(); // only from open
    EXPECT_EQ(b.mainMode(), Mode::usetool);
}

TEST(ActionButtonsTest, TheSecondButtonPicksUpOrCancels) {
    ActionButtons b;
    EXPECT_EQ(b.ViceTap().what, Kind::none) << "hidden";
    b.ToPickup();
    EXPECT_EQ(b.viceMode(), Vice::pickup);
    EXPECT_EQ(b.ViceTap().what, Kind::pick_up);
    b.UnPickup();
    EXPECT_EQ(b.viceMode(), Vice::idle);
    b.ToPull();
    // Cancel takes precedence over pickup, and UnPickup clears pickup only, so neither call can
    // take the cancel button away during a pull.
    b.ToPickup(); // ignored while it cancels
    EXPECT_EQ(b.viceMode(), Vice::cancel);
    b.UnPickup();
    EXPECT_EQ(b.viceMode(), Vice::cancel);
    // The tap also changes state: the main button returns to collect and the second button to
    // idle, with no further call.
    EXPECT_EQ(b.ViceTap().what, Kind::cancel);
    EXPECT_EQ(b.mainMode(), Mode::collect);
    EXPECT_EQ(b.viceMode(), Vice::idle);
    b.ToPull();
    // Takes the cancel action away again, so the second button asks for nothing although ToPull
    // had just offered it.
    b.ToFree(); // something hangs on the hook now
    EXPECT_EQ(b.ViceTap().what, Kind::none);
}

} // namespace
