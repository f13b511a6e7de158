// Input service: edges last one frame, touches keep ids and phases, reference-frame
// mapping, movement vector and look deltas from unclaimed drags.
#include "engine/core/world.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {
using eng::Input;
using eng::Key;
using eng::Touch;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetWindowSize(1600, 960); // twice the reference frame
    }
    void TearDown() override { Input::Reset(); }
    void NextFrame() { world.Step(1.0f / 60.0f); }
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
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    NextFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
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
    const float d = 0.70710678f;
    for (const Case& c : std::vector<Case>{{{Key::W}, {0, 1}},
                                           {{Key::Down}, {0, -1}},
                                           {{Key::A, Key::Up}, {-d, d}},
                                           {{Key::D, Key::Right}, {1, 0}},
                                           {{Key::W, Key::S}, {0, 0}}}) {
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
    EXPECT_FLOAT_EQ(t->position.x, 1400);
    EXPECT_FLOAT_EQ(t->refPosition.y, 400);
    Input::InjectTouch(3, Touch::phase::moved, 710, 400);
    NextFrame();
    EXPECT_EQ(Input::FindTouch(3)->touchPhase, Touch::phase::moved);
    EXPECT_EQ(Input::FindTouch(0)->touchPhase, Touch::phase::stationary);
    EXPECT_FLOAT_EQ(Input::FindTouch(3)->refDelta.x, 10);
    Input::InjectTouch(3, Touch::phase::ended, 710, 400);
    NextFrame();
    EXPECT_EQ(Input::FindTouch(3)->touchPhase, Touch::phase::ended);
    NextFrame();
    EXPECT_EQ(Input::FindTouch(3), nullptr);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenBeganThenEnded) {
    Input::InjectTouch(1, Touch::phase::began, 10, 10);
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
    Input::ClaimTouch(1);
    Input::InjectTouch(1, Touch::phase::moved, 130, 300);
    Input::InjectTouch(2, Touch::phase::moved, 590, 215);
    NextFrame();
    glm::vec2 look = Input::GetLookDelta();
    EXPECT_FLOAT_EQ(look.x, -10);
    EXPECT_FLOAT_EQ(look.y, 15);
}

TEST_F(InputTest, ReferenceFrameIsScaledToFitAndCentred) {
    Input::SetWindowSize(1000, 480); // wider: bars left and right
    glm::vec2 ref = Input::WindowToReference({100, 0});
    EXPECT_FLOAT_EQ(ref.x, 0);
    EXPECT_FLOAT_EQ(ref.y, 0);
    glm::vec2 back = Input::ReferenceToWindow({800, 480});
    EXPECT_FLOAT_EQ(back.x, 900);
    EXPECT_FLOAT_EQ(back.y, 480);
}

TEST_F(InputTest, MovesOfUnknownTouchesAreDropped) {
    Input::InjectTouch(9, Touch::phase::moved, 10, 10);
    Input::InjectTouch(9, Touch::phase::ended, 10, 10);
    NextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
