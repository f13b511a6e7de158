// Input service: edges last one frame, touches keep ids and phases, reference units
// equal to the UI's at every window size, movement vector, look deltas from unclaimed
// drags, the listener that claims touches, and key names.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {
using eng::Input;
using eng::Key;
using eng::Touch;

// Feeds made-up events to the static Input service and reads them back frame by frame. Injected
// events wait for the next Poll, which also calls the listener, so tests inject, call NextFrame
// and then check. Touches are injected in reference units and reported in both units and window
// pixels, and the fixture's window is twice the reference size so that a mix-up shows. Input's
// state outlives a test, so the fixture resets it on both sides.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetWindowSize(1600, 960); // twice the reference frame
    }
    void TearDown() override {
        // The listener's lambdas capture locals of the test body, which are gone by now, so it
        // must not be called again.
        Input::SetListener({});
        Input::Reset();
        Input::SetWindowSize(800, 480);
    }
    // A frame in which something reads input (as a UI root does every frame).
    void NextFrame() {
        // Poll takes in events once per frame, so the World has to move to a new frame first or
        // the Poll would do nothing.
        world.Step(1.0f / 60.0f);
        Input::Poll();
    }
    eng::World world;
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    Input::InjectKey(Key::Space, true);
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    NextFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Input::InjectKey(Key::Space, false);
    NextFrame();
    // The release is an edge of its own: GetKeyUp is true in the same frame in which GetKey turns
    // false, and only in that one.
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    NextFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
}

TEST_F(InputTest, ACapturedKeyboardStillReachesTheListenerButNotTheGame) {
    std::vector<Key> heard;
    // The members are touch, key and text in that order. The empty ones are left uncalled.
    Input::SetListener({nullptr, [&](Key k, bool down) { if (down) heard.push_back(k); }, nullptr});
    Input::SetKeyboardCaptured(true); // the console is open
    Input::InjectKey(Key::W, true);
    NextFrame();
    EXPECT_EQ(heard, (std::vector<Key>{Key::W}));
    // Capturing hides the key from the held, pressed and movement queries alike, while the service
    // goes on tracking it underneath. That is why it counts again after release of the capture
    // without a new press.
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    EXPECT_EQ(Input::GetMoveVector(), glm::vec2(0.0f));
    Input::SetKeyboardCaptured(false); // closed: the held key counts again
    EXPECT_TRUE(Input::GetKey(Key::W));
    Input::InjectKey(Key::W, false);
    NextFrame();
}

TEST_F(InputTest, BackKeyIsEscape) {
    Input::InjectKey(Key::Escape, true);
    NextFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
}

TEST_F(InputTest, MoveVectorFromWasdAndArrowsIsAtMostOne) {
    struct Case {
        std::vector<Key> keys;
        glm::vec2 expect;
    };
    // One over the square root of two: A with Up gives {-1, 1}, of length 1.414, which is scaled
    // back to length 1. D with Right counts once, and W with S cancels to zero, which must not be
    // divided by its own length.
    const float d = 0.70710678f;
    for (const Case& c : std::vector<Case>{{{Key::W}, {0, 1}},
                                           {{Key::Down}, {0, -1}},
                                           {{Key::A, Key::Up}, {-d, d}},
                                           {{Key::D, Key::Right}, {1, 0}},
                                           {{Key::W, Key::S}, {0, 0}}}) {
        // Releases the keys of the previous case, which would otherwise add to this one.
        Input::Reset();
        for (Key k : c.keys) Input::InjectKey(k, true);
        NextFrame();
        glm::vec2 v = Input::GetMoveVector();
        EXPECT_NEAR(v.x, c.expect.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expect.y, 1e-5f);
    }
}

TEST_F(InputTest, TouchesKeepIdsPhasesAndBothCoordinateFrames) {
    Input::InjectTouch(0, Touch::phase::began, 100, 50);
    Input::InjectTouch(3, Touch::phase::began, 700, 400);
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch* t = Input::FindTouch(3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->touchPhase, Touch::phase::began);
    // Injected at 700 reference units, which is 1400 pixels in a window with two pixels to the
    // unit.
    EXPECT_FLOAT_EQ(t->position.x, 1400);
    EXPECT_FLOAT_EQ(t->refPosition.y, 400);
    Input::InjectTouch(3, Touch::phase::moved, 710, 400);
    NextFrame();
    EXPECT_EQ(Input::FindTouch(3)->touchPhase, Touch::phase::moved);
    // Touch 0 had no event this frame, so it turns from began to stationary by itself.
    EXPECT_EQ(Input::FindTouch(0)->touchPhase, Touch::phase::stationary);
    EXPECT_FLOAT_EQ(Input::FindTouch(3)->refDelta.x, 10);
    Input::InjectTouch(3, Touch::phase::ended, 710, 400);
    NextFrame();
    EXPECT_EQ(Input::FindTouch(3)->touchPhase, Touch::phase::ended);
    NextFrame();
    // An ended touch stays readable for one frame, then goes. Code that wants to see the end has
    // to look in that frame.
    EXPECT_EQ(Input::FindTouch(3), nullptr);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenBeganThenEnded) {
    Input::InjectTouch(1, Touch::phase::began, 10, 10);
    // Both events arrive before one Poll. The end is put off to the next frame, or a quick tap
    // would never be seen as began.
    Input::InjectTouch(1, Touch::phase::ended, 10, 10);
    NextFrame();
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->touchPhase, Touch::phase::began);
    NextFrame();
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->touchPhase, Touch::phase::ended);
}

TEST_F(InputTest, LookDeltaComesFromUnclaimedDragsOnly) {
    Input::InjectTouch(1, Touch::phase::began, 100, 300); // the joystick's finger
    Input::InjectTouch(2, Touch::phase::began, 600, 200); // the look finger
    NextFrame();
    // The claim is made after the touch began and applies to its later moves.
    Input::ClaimTouch(1);
    Input::InjectTouch(1, Touch::phase::moved, 130, 300);
    Input::InjectTouch(2, Touch::phase::moved, 590, 215);
    NextFrame();
    glm::vec2 look = Input::GetLookDelta();
    // Only the second finger counts: 590 - 600 = -10 and 215 - 200 = 15. With the claimed finger's
    // 30 added, x would be 20.
    EXPECT_FLOAT_EQ(look.x, -10);
    EXPECT_FLOAT_EQ(look.y, 15);
}

TEST_F(InputTest, ReferenceUnitsAreTheUIsUnitsAtEveryWindowSize) {
    struct Case {
        int w, h;
        glm::vec2 size; // the window in reference units
    };
    // The smaller of width / 800 and height / 480 sets the pixels per unit. For 1280x720 these are
    // 1.6 and 1.5, so the height fits and the width is 1280 / 1.5 = 853.3 units. For 800x800 they
    // are 1 and 1.67, so the width fits and the height grows to 800 units.
    const Case cases[] = {{800, 480, {800, 480}},
                          {1280, 720, {1280 / 1.5f, 480}},
                          {2400, 1080, {2400 / 2.25f, 480}},
                          {1000, 480, {1000, 480}},
                          {800, 800, {800, 800}}}; // narrower than 5:3: the width fits
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Input::SetWindowSize(c.w, c.h);
        // Input and the UI root each keep their own window size, so both have to be told before
        // they can be compared.
        eng::UIRoot::SetScreenPixels(c.w, c.h);
        EXPECT_NEAR(Input::ReferenceSize().x, c.size.x, 1e-3);
        EXPECT_NEAR(Input::ReferenceSize().y, c.size.y, 1e-3);
        EXPECT_NEAR(Input::ReferenceSize().x, eng::UIRoot::screenSize().x, 1e-3);
        EXPECT_NEAR(Input::ReferenceSize().y, eng::UIRoot::screenSize().y, 1e-3);
        // Corners and the middle of the window: the same reference point as UI point.
        const glm::vec2 w(c.w, c.h);
        for (glm::vec2 px : {glm::vec2(0, 0), w, w * 0.5f, glm::vec2(c.w - 30.0f, 30.0f)}) {
            const glm::vec2 ref = Input::WindowToReference(px);
            const glm::vec2 ui = eng::UIRoot::PixelsToUnits(px);
            EXPECT_NEAR(ref.x, ui.x, 1e-3);
            EXPECT_NEAR(ref.y, ui.y, 1e-3);
            const glm::vec2 back = Input::ReferenceToWindow(ref);
            EXPECT_NEAR(back.x, px.x, 1e-2);
            EXPECT_NEAR(back.y, px.y, 1e-2);
        }
        // The origin is the window's top-left corner, never a bar's edge.
        EXPECT_EQ(Input::WindowToReference({0, 0}), glm::vec2(0, 0));
        // A scripted touch at a reference point lands on that window pixel.
        Input::Reset();
        // Placed 10 units from the right edge: in the 1280-pixel window that is 10 * 1.5 = 15
        // pixels in, at 1265.
        Input::InjectTouch(1, Touch::phase::began, c.size.x - 10, 10);
        NextFrame();
        ASSERT_NE(Input::FindTouch(1), nullptr);
        EXPECT_NEAR(Input::FindTouch(1)->position.x, c.w - 10 * Input::PixelsPerUnit(), 1e-2);
        EXPECT_NEAR(Input::FindTouch(1)->refPosition.x, c.size.x - 10, 1e-3);
    }
    // TearDown restores only Input, so the UI root's size is put back here.
    eng::UIRoot::SetScreenPixels(800, 480);
}

TEST_F(InputTest, ListenerHearsEventsInOrderAndClaimsTheTouchesItTakes) {
    std::string log;
    Input::Listener l;
    l.touch = [&](const Touch& t) {
        // Logs the phase as its number, so the expected strings rely on the order of the enum: 0
        // is began, 1 is moved and 3 is ended.
        log += "t" + std::to_string(t.id) + ":" + std::to_string(static_cast<int>(t.touchPhase)) + " ";
        return t.refPosition.x < 100; // a "widget" along the left edge
    };
    l.key = [&](Key k, bool down) { log += std::string(Input::KeyName(k)) + (down ? "+ " : "- "); };
    l.text = [&](const std::string& s) { log += "'" + s + "' "; };
    Input::SetListener(l);
    Input::InjectTouch(1, Touch::phase::began, 50, 300);  // on the widget
    Input::InjectTouch(2, Touch::phase::began, 600, 200); // free screen
    Input::InjectKey(Key::Backquote, true);
    Input::PushText("ab");
    Input::InjectKey(Key::Backquote, true); // already held: no second press
    NextFrame();
    // Touches, keys and text come out in the order they were injected.
    EXPECT_EQ(log, "t1:0 t2:0 backquote+ 'ab' ");
    EXPECT_TRUE(Input::IsClaimed(1));
    EXPECT_FALSE(Input::IsClaimed(2));
    // Moving the claimed finger off the widget keeps it claimed; it never turns the view.
    log.clear();
    Input::InjectTouch(1, Touch::phase::moved, 300, 300);
    Input::InjectTouch(2, Touch::phase::moved, 610, 200);
    NextFrame();
    EXPECT_EQ(log, "t1:1 t2:1 ");
    EXPECT_TRUE(Input::IsClaimed(1));
    EXPECT_FLOAT_EQ(Input::GetLookDelta().x, 10);
    // Focus lost: every key is released, but only the held one is heard.
    log.clear();
    // Releasing a key that is not down is silent, which lets the caller release all of them
    // without knowing which were held.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) Input::InjectKey(static_cast<Key>(k), false);
    Input::InjectTouch(1, Touch::phase::ended, 300, 300);
    NextFrame();
    EXPECT_EQ(log, "backquote- t1:3 ");
}

TEST_F(InputTest, QuietFramesStillReachTheListener) {
    int heard = 0;
    Input::Listener l;
    l.key = [&](Key, bool) { ++heard; };
    Input::SetListener(l);
    Input::InjectKey(Key::Enter, true);
    world.Step(1.0f / 60.0f); // nobody reads input this frame
    // The step alone delivers nothing. The listener is called from Poll, so something has to poll
    // even in frames where no code asks about input.
    EXPECT_EQ(heard, 0);
    Input::Poll();
    EXPECT_EQ(heard, 1);
    Input::Poll(); // once per frame
    EXPECT_EQ(heard, 1);
}

TEST_F(InputTest, ResetFromTheListenerDropsTheRestOfTheFrame) {
    int touches = 0;
    Input::Listener l;
    l.touch = [&](const Touch&) {
        ++touches;
        // Clears the service while it is still going through this frame's events, so that loop
        // must not rely on its touches or queue surviving a listener call. The second touch and
        // the key are never delivered.
        Input::Reset(); // a screen that clears input on a tap
        return true;
    };
    Input::SetListener(l);
    Input::InjectTouch(1, Touch::phase::began, 10, 10);
    Input::InjectTouch(2, Touch::phase::began, 20, 10);
    Input::InjectKey(Key::Space, true);
    NextFrame();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

// Uses no fixture, since names do not depend on any input state.
TEST(InputKeyNames, EveryKeyHasANameThatReadsBack) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key k = static_cast<Key>(i);
        const std::string name = Input::KeyName(k);
        // An empty name has to stop the test, because searching for an empty string below would
        // always succeed.
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(Input::KeyFromName(name), k) << name;
        EXPECT_NE(Input::KeyNames().find(name), std::string::npos) << name;
    }
    EXPECT_EQ(Input::KeyFromName("enter"), Key::Enter);
    EXPECT_EQ(Input::KeyFromName("`"), Key::Backquote);
    EXPECT_EQ(Input::KeyFromName("return"), Key::Enter);
    // Names are case-sensitive: "Tab" is refused although "tab" is accepted below. An unknown name
    // gives an empty result rather than some default key.
    for (const char* bad : {"", "W", "Space", "Tab", "f12", "ctrl"}) EXPECT_FALSE(Input::KeyFromName(bad)) << bad;
    EXPECT_EQ(Input::KeyFromName("tab"), Key::Tab);
}

TEST_F(InputTest, WheelNotchesAndPointerMovesLastOneFrameAndTouchNothing) {
    Input::PushWheel(1.0f);
    Input::PushWheel(2.0f);
    Input::PushMouseButton(eng::MouseButton::Right, true, {100, 100});
    Input::PushMouseMove({130, 90});
    Input::PushMouseMove({160, 80});
    NextFrame();
    // Notches within a frame add up: 1 + 2 = 3.
    EXPECT_FLOAT_EQ(Input::GetWheel(), 3.0f);
    EXPECT_TRUE(Input::GetMouseButton(eng::MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(eng::MouseButton::Middle));
    // Measured from where the button went down to the last move: 160 - 100 = 60 and 80 - 100 =
    // -20.
    EXPECT_EQ(Input::GetMouseDelta(), glm::vec2(60, -20));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(160, 80));
    EXPECT_EQ(Input::touchCount(), 0); // the left button alone is a touch
    EXPECT_EQ(Input::GetLookDelta(), glm::vec2(0, 0));
    NextFrame();
    EXPECT_FLOAT_EQ(Input::GetWheel(), 0.0f);
    EXPECT_EQ(Input::GetMouseDelta(), glm::vec2(0, 0));
    EXPECT_TRUE(Input::GetMouseButton(eng::MouseButton::Right)); // held until released
    Input::PushMouseButton(eng::MouseButton::Right, false, {160, 80});
    // A NaN has to be dropped on entry, since adding it to the frame's sum would turn the whole
    // sum into NaN.
    Input::PushWheel(std::numeric_limits<float>::quiet_NaN());
    NextFrame();
    EXPECT_FALSE(Input::GetMouseButton(eng::MouseButton::Right));
    EXPECT_FLOAT_EQ(Input::GetWheel(), 0.0f);
}

TEST_F(InputTest, MovesOfUnknownTouchesAreDropped) {
    // No touch 9 ever began, and a move or an end must not create one, or it would show up without
    // its began phase.
    Input::InjectTouch(9, Touch::phase::moved, 10, 10);
    Input::InjectTouch(9, Touch::phase::ended, 10, 10);
    NextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
