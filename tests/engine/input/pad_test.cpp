// Pads in the input service: dead zones of sticks and triggers, names, button edges,
// the y axis turned to "forward", and the device the last input came from.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pad.h"
#include "engine/input/scancode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using eng::Input;
using eng::InputDevice;
using eng::Pad;
using eng::PadAxis;
using eng::PadButton;

// The expected lengths follow from a dead zone cut out of the middle and the rest stretched back
// to 0..1. A raw 0.6 that reads 0.5 fits a stick dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5.
// The resting case {0.15, 0.1} has length 0.18 and falls inside it.
TEST(PadShapeTest, SticksAndTriggersHaveDeadZonesAndReachFullTilt) {
    struct Case {
        glm::vec2 raw;
        float length;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, 0.0f},   {{0.15f, 0.1f}, 0.0f},  // resting off centre: still
        {{1.0f, 0.0f}, 1.0f},   {{0.0f, -1.0f}, 1.0f},  // full tilt
        {{1.0f, 1.0f}, 1.0f},                           // a corner is clamped to length 1
        {{0.6f, 0.0f}, 0.5f},                           // half way between dead zone and edge
    };
    for (const Case& c : cases) {
        const glm::vec2 s = Pad::ShapeStick(c.raw);
        EXPECT_NEAR(glm::length(s), c.length, 1e-4f) << c.raw.x << "," << c.raw.y;
        // A resting stick shapes to zero, whose dot product is 0, so the direction check must
        // leave those cases out.
        if (c.length > 0) {
            EXPECT_GT(glm::dot(s, c.raw), 0.0f) << "the direction is kept";
        }
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN component stills the whole stick, even though 0.5 alone lies outside the dead zone.
    // NaN equals nothing, itself included, so these equality checks also fail if it leaks through.
    EXPECT_EQ(Pad::ShapeStick({nan, 0.5f}), glm::vec2(0.0f));
    EXPECT_EQ(Pad::ShapeTrigger(0.05f), 0.0f);
    EXPECT_NEAR(Pad::ShapeTrigger(0.55f), 0.5f, 1e-4f);
    EXPECT_EQ(Pad::ShapeTrigger(1.0f), 1.0f);
    EXPECT_EQ(Pad::ShapeTrigger(nan), 0.0f);
}

// Reading each name back also proves that no two buttons, and no two axes, share one: the lookup
// could return just one of the pair. Count must stay last and the values must run on from 0, or
// the loops miss some.
TEST(PadShapeTest, EveryNameReadsBack) {
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        EXPECT_EQ(Pad::ButtonFromName(Pad::ButtonName(static_cast<PadButton>(b))), static_cast<PadButton>(b));
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
        EXPECT_EQ(Pad::AxisFromName(Pad::AxisName(static_cast<PadAxis>(a))), static_cast<PadAxis>(a));
    EXPECT_FALSE(Pad::ButtonFromName("leftx"));
    EXPECT_FALSE(Pad::AxisFromName("a"));
}

TEST(ScancodeTest, NamesAndPositionsAgree) {
    for (int c = 1; c < eng::Scancode::kCount; ++c) {
        const std::string n = eng::Scancode::Name(c);
        // Codes without a name are allowed gaps. They share the empty name, so it cannot lead back
        // to a single code.
        if (n.empty()) continue;
        EXPECT_EQ(eng::Scancode::FromName(n), c) << n;
    }
    // The loop above would still pass if all names were shifted by one code, so a few fixed
    // positions pin the table down.
    EXPECT_EQ(eng::Scancode::FromName("j"), 13);
    EXPECT_EQ(eng::Scancode::FromName("0"), 39);
    EXPECT_FALSE(eng::Scancode::FromName("J")); // stored names are lower case
    EXPECT_FALSE(eng::Scancode::FromName("nosuchkey"));
    EXPECT_EQ(eng::Scancode::UsLabel(13), "J");
    EXPECT_EQ(eng::Scancode::UsLabel(44), "Space");
}

// Input is static and outlives each test, so the fixture resets it on both sides. A test pushes
// raw events, calls NextFrame, then asks Input what that frame saw.
class PadInputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override {
        Input::Reset();
        // Cleared here too, so a labeller installed by one test cannot change the labels in a
        // later one.
        Input::SetScancodeLabeller(nullptr);
    }
    // Each call ends the previous frame's Down and Up edges and takes in what was pushed since.
    void NextFrame() {
        world.Step(1.0f / 60.0f);
        Input::Poll();
    }
    eng::World world;
};

TEST_F(PadInputTest, ButtonEdgesLastOneFrameAndSticksReadForwardAsUp) {
    Input::PushPadButton(PadButton::A, true);
    Input::PushPadAxis(PadAxis::LeftY, -1.0f); // pushed away from the player
    Input::PushPadAxis(PadAxis::RightTrigger, 0.8f);
    NextFrame();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(Input::GetPadButton(PadButton::A));
    EXPECT_NEAR(Input::GetPadStick(false).y, 1.0f, 1e-4f);
    // The argument true picks the right trigger. With the dead zone of 0.1 that the shape test
    // implies, 0.8 reads (0.8 - 0.1) / 0.9, about 0.78.
    EXPECT_NEAR(Input::GetPadTrigger(true), (0.8f - Pad::kTriggerDeadZone) / (1 - Pad::kTriggerDeadZone), 1e-4f);
    // Nothing is pushed for this frame: the press edge ends, while the button stays held until a
    // release arrives.
    NextFrame();
    EXPECT_FALSE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(Input::GetPadButton(PadButton::A));
    Input::PushPadButton(PadButton::A, false);
    Input::PushPadAxis(PadAxis::LeftX, 7.0f); // out of range: clamped
    NextFrame();
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A));
    EXPECT_FALSE(Input::GetPadButton(PadButton::A));
    // LeftY is still at -1 here, so a stick clamped to length 1 would give about 0.71 for x.
    // Exactly 1 shows that GetPadAxis clamps the axis by itself.
    EXPECT_EQ(Input::GetPadAxis(PadAxis::LeftX), 1.0f);
}

TEST_F(PadInputTest, LastDeviceFollowsDeliberateInputOnly) {
    EXPECT_EQ(Input::LastDevice(), InputDevice::keyboardMouse);
    struct Step {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they reach Input
        // through its static functions.
        void (*push)();
        InputDevice expect;
    };
    const Step steps[] = {
        {"pad button", [] { Input::PushPadButton(PadButton::X, true); }, InputDevice::pad},
        {"key", [] { Input::PushScancode(13, true); }, InputDevice::keyboardMouse},
        {"stick nudged past half way", [] { Input::PushPadAxis(PadAxis::RightX, 0.9f); }, InputDevice::pad},
        {"finger", [] { Input::PushTouch(3, eng::Touch::phase::began, {10, 10}); }, InputDevice::touch},
        {"a stick's small drift", [] { Input::PushPadAxis(PadAxis::RightX, 0.1f); }, InputDevice::touch},
        {"a button let go", [] { Input::PushPadButton(PadButton::X, false); }, InputDevice::touch},
        {"mouse button", [] { Input::PushMouseButton(eng::MouseButton::Right, true, {1, 1}); },
         InputDevice::keyboardMouse},
        {"mouse (touch 0)", [] { Input::PushTouch(0, eng::Touch::phase::began, {5, 5}); }, InputDevice::keyboardMouse},
    };
    // The order of the steps matters, since state carries over. Drift and release come right after
    // the finger, so if either counted as deliberate the device would turn from touch to pad.
    // RightX drops from 0.9 to 0.1 there: a large change that ends near the centre does not count.
    for (const Step& s : steps) {
        s.push();
        NextFrame();
        EXPECT_EQ(Input::LastDevice(), s.expect) << s.what;
    }
}

TEST_F(PadInputTest, ScancodesAndNamedKeysMoveEachOther) {
    Input::PushScancode(44, true); // the space bar's position
    Input::PushScancode(13, true); // "j", which has no named key
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(eng::Key::Space));
    EXPECT_TRUE(Input::GetScancodeDown(44));
    EXPECT_TRUE(Input::GetScancode(13));
    // Positions 13 and 44 both went down in this frame, and the smaller number wins.
    EXPECT_EQ(Input::ScancodePressed(), 13); // the lowest position pressed
    Input::InjectKey(eng::Key::E, true);      // a script's named key
    NextFrame();
    EXPECT_TRUE(Input::GetScancodeDown(Input::ScancodeOf(eng::Key::E)));
    // Position 13 is still held, but its press belongs to the frame before, so it is no longer
    // reported.
    EXPECT_FALSE(Input::ScancodePressed() == 13);
    Input::PushScancode(88, true); // the keypad's Enter reads as Enter
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(eng::Key::Enter));
    Input::SetKeyboardCaptured(true);
    Input::PushScancode(5, true);
    NextFrame();
    EXPECT_FALSE(Input::GetScancodeDown(5)) << "a text field holds the keyboard";
    EXPECT_EQ(Input::ScancodePressed(), 5) << "but a rebinding prompt still hears the key";
    Input::SetKeyboardCaptured(false);
}

// The same position, 20, is asked before and after a labeller is set, so the change can come from
// nothing but the labeller. Position 26 gets an empty string from it and keeps its US label.
TEST_F(PadInputTest, KeyLabelsComeFromTheLayoutWhenKnown) {
    EXPECT_EQ(Input::ScancodeLabel(20), "Q");
    // A French layout prints A where the US one prints Q.
    Input::SetScancodeLabeller([](int code) { return code == 20 ? std::string("A") : std::string(); });
    EXPECT_EQ(Input::ScancodeLabel(20), "A");
    EXPECT_EQ(Input::ScancodeLabel(26), "W") << "an empty answer falls back to the US label";
}

} // namespace
