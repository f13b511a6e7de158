// Mouse-look's rules: which way captured motion turns the view, and when the pointer is
// held or let go and the touch controls show.
#include "game/ui/pointer_capture.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PointerCaptureTest, MotionRightTurnsRightAndUpLooksUpScaledBySensitivityAndInvertible) {
    struct Case {
        glm::vec2 motion; // pixels, y down
        float sensitivity;
        bool invert;
        glm::vec2 degrees; // right, up
    };
    const float d = PointerCapture::kDegreesPerPixel;
    const Case cases[] = {
        {{60, 0}, 1, false, {60 * d, 0}},
        {{-20, 0}, 1, false, {-20 * d, 0}},
        {{0, -40}, 1, false, {0, 40 * d}},     // up the screen looks up
        {{0, -40}, 1, true, {0, -40 * d}},     // inverted
        {{10, 10}, 2, false, {20 * d, -20 * d}},
        {{10, 10}, 0.5f, true, {5 * d, 5 * d}},
    };
    for (const Case& c : cases) {
        const glm::vec2 got = PointerCapture::DegreesFor(c.motion, c.sensitivity, c.invert);
        EXPECT_NEAR(got.x, c.degrees.x, 1e-4) << c.motion.x << "," << c.motion.y;
        EXPECT_NEAR(got.y, c.degrees.y, 1e-4) << c.motion.x << "," << c.motion.y;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(PointerCapture::DegreesFor({nan, 1}, 1, false), glm::vec2(0.0f));
}

class PointerCaptureFlow : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Input::Reset();
        PointerCapture::Reset();
        Frame();
    }
    void TearDown() override {
        PointerCapture::Reset();
        eng::Input::SetKeyboardCaptured(false);
        eng::Input::Reset();
    }
    // A frame in play (or not) with what was pushed since the last one.
    void Frame(bool inPlay = true) {
        world.Step(1.0f / 60.0f);
        PointerCapture::Update(inPlay);
    }
    eng::World world;
};

TEST_F(PointerCaptureFlow, AClickInPlayCapturesAndLeavingPlayOrEscapeLetsGo) {
    EXPECT_FALSE(PointerCapture::Captured());
    PointerCapture::ClickedIn();
    Frame();
    EXPECT_TRUE(PointerCapture::Captured());
    EXPECT_TRUE(eng::Input::PointerCaptureWanted());
    EXPECT_FALSE(PointerCapture::TouchMode()) << "playing with the captured mouse";

    Frame(false); // a screen came up
    EXPECT_FALSE(PointerCapture::Captured());
    EXPECT_FALSE(eng::Input::PointerCaptureWanted());
    PointerCapture::ClickedIn(); // a click on the screen is not a click into the game
    Frame(false);
    EXPECT_FALSE(PointerCapture::Captured());
    Frame();
    EXPECT_FALSE(PointerCapture::Captured()) << "play resumed: the pointer waits for a click";

    PointerCapture::ClickedIn();
    Frame();
    ASSERT_TRUE(PointerCapture::Captured());
    eng::Input::InjectKey(eng::Key::Escape, true);
    Frame();
    EXPECT_FALSE(PointerCapture::Captured());
    eng::Input::InjectKey(eng::Key::Escape, false);
    Frame();
}

TEST_F(PointerCaptureFlow, AFingerLetsGoAndBringsTheTouchControlsBackAndTheConsoleHoldsThePointer) {
    PointerCapture::ClickedIn();
    Frame();
    ASSERT_FALSE(PointerCapture::TouchMode());
    eng::Input::InjectTouch(1, eng::Touch::phase::began, 100, 100);
    Frame();
    EXPECT_FALSE(PointerCapture::Captured());
    EXPECT_TRUE(PointerCapture::TouchMode());
    PointerCapture::ClickedIn(); // the finger's tap on the view surface
    Frame();
    EXPECT_FALSE(PointerCapture::Captured()) << "a touch player keeps a free pointer";
    eng::Input::InjectTouch(1, eng::Touch::phase::ended, 100, 100);
    Frame();

    // The mouse again; a key press alone also says keyboard.
    eng::Input::InjectTouch(0, eng::Touch::phase::began, 100, 100);
    Frame();
    PointerCapture::ClickedIn();
    Frame();
    EXPECT_TRUE(PointerCapture::Captured());
    eng::Input::SetKeyboardCaptured(true); // the console opens
    EXPECT_FALSE(eng::Input::PointerCaptured());
    Frame();
    EXPECT_FALSE(PointerCapture::Captured());
    eng::Input::SetKeyboardCaptured(false);
    Frame();
    EXPECT_FALSE(PointerCapture::Captured()) << "let go while the console was open";
    eng::Input::InjectTouch(0, eng::Touch::phase::ended, 100, 100);
    Frame();
}

TEST_F(PointerCaptureFlow, CapturedMotionIsReadOnlyWhileHeld) {
    eng::Input::PushMouseMotion({30, 0});
    Frame();
    EXPECT_EQ(PointerCapture::LookDegrees(), glm::vec2(0.0f)) << "free pointer";
    PointerCapture::ClickedIn();
    Frame();
    eng::Input::PushMouseMotion({20, 0});
    eng::Input::PushMouseMotion({10, -4});
    Frame();
    EXPECT_EQ(eng::Input::GetMouseMotion(), glm::vec2(30, -4)) << "a frame's motions add up";
    EXPECT_GT(PointerCapture::LookDegrees().x, 0.0f);
    Frame();
    EXPECT_EQ(eng::Input::GetMouseMotion(), glm::vec2(0.0f)) << "and last one frame";
}

} // namespace
