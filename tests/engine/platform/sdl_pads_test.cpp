// Game controllers through SDL's controller path, with SDL's virtual joystick standing in
// for a pad: plugging it in opens it, its buttons, sticks and triggers reach the input
// service with the mapping's meaning, unplugging it releases what it held, and a
// joystick SDL has no mapping for is ignored with one log line.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_pads.h"
#include "support/log_capture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {
using eng::Input;
using eng::PadAxis;
using eng::PadButton;

class SdlPadsTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // The platform's events of this frame, then the frame's first read.
    void Frame(eng::SdlPads& pads) {
        pads.Pump();
        world.Step(1.0f / 60.0f);
        Input::Poll();
    }
    void Set(eng::SdlPads& pads, const char* control, float v) {
        std::string error;
        ASSERT_TRUE(pads.SetVirtual(control, v, error)) << control << ": " << error;
    }
    eng::World world;
};

TEST_F(SdlPadsTest, VirtualPadIsPluggedReadAndUnplugged) {
    eng::SdlPads pads(false);
    Set(pads, "a", 1);
    Set(pads, "leftx", 1.0f);
    Set(pads, "lefty", -0.5f);
    Frame(pads);
    EXPECT_EQ(Input::PadsConnected(), 1);
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_FALSE(Input::GetPadButton(PadButton::B)) << "b:b1 is another button";
    EXPECT_NEAR(Input::GetPadAxis(PadAxis::LeftX), 1.0f, 1e-3f);
    EXPECT_NEAR(Input::GetPadAxis(PadAxis::LeftY), -0.5f, 1e-3f);
    EXPECT_EQ(Input::GetPadTrigger(true), 0.0f) << "a resting trigger reads released";
    EXPECT_EQ(Input::LastDevice(), eng::InputDevice::pad);

    Set(pads, "righttrigger", 1.0f);
    Set(pads, "dpdown", 1);
    Frame(pads);
    EXPECT_NEAR(Input::GetPadTrigger(true), 1.0f, 1e-3f);
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::DpadDown));
    EXPECT_TRUE(Input::GetPadButton(PadButton::A));

    pads.DetachVirtual();
    Frame(pads);
    EXPECT_EQ(Input::PadsConnected(), 0);
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A)) << "an unplugged pad lets go of what it held";
    EXPECT_FALSE(Input::GetPadButton(PadButton::DpadDown));
    EXPECT_EQ(Input::GetPadAxis(PadAxis::LeftX), 0.0f);
    EXPECT_EQ(Input::GetPadTrigger(true), 0.0f);

    // Plugged in again, it works again.
    Set(pads, "b", 1);
    Frame(pads);
    EXPECT_EQ(Input::PadsConnected(), 1);
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::B));
}

TEST_F(SdlPadsTest, UnknownControlsAreRefusedAndUnmappedJoysticksIgnored) {
    eng::SdlPads pads(false);
    std::string error;
    EXPECT_FALSE(pads.SetVirtual("turbo", 1, error));
    EXPECT_NE(error.find("unknown pad control"), std::string::npos) << error;
    ASSERT_TRUE(pads.Start());
    LogCapture log;
    // A steering wheel: a joystick SDL has no game-controller mapping for.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_WHEEL, 2, 3, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Frame(pads);
    Frame(pads);
    EXPECT_EQ(Input::PadsConnected(), 0);
    EXPECT_EQ(log.Count("has no game-controller mapping; ignored"), 1);
    SDL_JoystickDetachVirtual(index);
    Frame(pads);
}

} // namespace
