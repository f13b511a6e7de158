// The build view's touch surface: a finger on the piece in hand drags it under the
// finger, elsewhere it pans, two fingers pinch; the mouse's right button and wheel and
// the movement keys do the same on the desktop.
#include "engine/input/input.h"
#include "game/raft/build/cam_ctrl.h"
#include "tests/game/raft/build/build_fixture.h"

namespace {

class CamCtrlTest : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        Enter();
        surface = world.CreateObject("Surface")->AddComponent<CamCtrl>();
        Step(0.02f);
    }
    void TearDown() override {
        eng::Input::Reset();
        BuildFixture::TearDown();
    }
    glm::vec3 Cam() const { return bm->BuildCam()->transform().position(); }
    // Window pixels of a world point in the build view.
    glm::vec2 Pixels(const glm::vec3& p) const {
        const auto ref = bm->ScreenPoint(p);
        EXPECT_TRUE(ref.has_value());
        return eng::Input::ReferenceToWindow(ref.value_or(glm::vec2(0.0f)));
    }
    CamCtrl* surface = nullptr;
};

TEST_F(CamCtrlTest, AOneFingerDragPansAndItsFirstStepIsCutShort) {
    surface->Press(1, {400, 240});
    EXPECT_EQ(surface->Mode(), CamCtrl::mode::pan);
    const glm::vec3 c0 = Cam();
    surface->Drag(1, {410, 240}, {10, 0});
    const glm::vec3 c1 = Cam();
    surface->Drag(1, {420, 240}, {10, 0});
    const glm::vec3 c2 = Cam();
    EXPECT_NEAR(glm::length(c2 - c1) / glm::length(c1 - c0), 10.0f / CamCtrl::FIRST_STEP, 1e-3f);
    EXPECT_EQ(c1.y, c0.y);
    EXPECT_LT(c1.x, c0.x); // facing +z the raft follows the finger: the camera goes the other way
    // Another finger's drag moves nothing.
    surface->Drag(7, {500, 240}, {10, 0});
    EXPECT_EQ(Cam(), c2);
    surface->Release(1);
    EXPECT_FALSE(surface->IsDragging());
}

TEST_F(CamCtrlTest, SpreadingTwoFingersZoomsInAndPinchingZoomsOut) {
    surface->Press(1, {300, 240});
    surface->Press(2, {500, 240});
    EXPECT_EQ(surface->Mode(), CamCtrl::mode::zoom);
    struct Case {
        int finger;
        glm::vec2 delta;
        bool closer;
    };
    const Case cases[] = {
        {1, {-12, 0}, true},  // the first finger away from the second
        {2, {12, 0}, true},   // the second away from the first
        {1, {12, 0}, false},  // the first toward the second
        {2, {-12, 0}, false}, // the second toward the first
    };
    for (const Case& c : cases) {
        const float h = Cam().y;
        surface->Drag(c.finger, {0, 0}, c.delta);
        if (c.closer) EXPECT_LT(Cam().y, h) << c.finger << " " << c.delta.x;
        else EXPECT_GT(Cam().y, h) << c.finger << " " << c.delta.x;
    }
    // One finger left: back to panning, but only after a new press.
    surface->Release(2);
    EXPECT_EQ(surface->Mode(), CamCtrl::mode::pan);
    const glm::vec3 c = Cam();
    surface->Drag(1, {0, 0}, {20, 0});
    EXPECT_EQ(Cam(), c);
}

TEST_F(CamCtrlTest, AFingerOnThePieceInHandDragsItToTheTileUnderTheFinger) {
    GiveFloors(1);
    bm->Build(Sid::BASE);
    ASSERT_TRUE(bm->HasHand());
    Step(0.02f); // the piece's colliders where it is
    const glm::vec2 on = Pixels(bm->HandPos());
    surface->Press(1, on);
    ASSERT_EQ(surface->Mode(), CamCtrl::mode::hand);
    const glm::vec3 target(4.5f, 0.0f, 2.5f);
    surface->Drag(1, Pixels(target), {1, 0});
    EXPECT_NEAR(glm::distance(bm->HandPos(), target), 0.0f, 1e-4f);
    EXPECT_TRUE(bm->HandFits());
    surface->Release(1);
    // A tap on free water with the hand full picks nothing up.
    surface->Tap(Pixels({12.5f, 0, 12.5f}));
    EXPECT_EQ(bm->Mode(), 0);
}

TEST_F(CamCtrlTest, TheMouseWheelZoomsAndTheRightButtonAndKeysPan) {
    const float h = Cam().y;
    eng::Input::PushWheel(1.0f);
    Step(0.02f);
    EXPECT_LT(Cam().y, h);
    eng::Input::PushWheel(-3.0f);
    Step(0.02f);
    EXPECT_GT(Cam().y, h);

    const glm::vec3 c0 = Cam();
    eng::Input::PushMouseButton(eng::MouseButton::Right, true, {400, 240});
    eng::Input::PushMouseMove({440, 240});
    Step(0.02f);
    EXPECT_LT(Cam().x, c0.x);
    eng::Input::PushMouseButton(eng::MouseButton::Right, false, {440, 240});
    Step(0.02f);
    const glm::vec3 c1 = Cam();
    eng::Input::PushMouseMove({600, 300}); // no button held: nothing
    Step(0.02f);
    EXPECT_EQ(Cam(), c1);
    eng::Input::InjectKey(eng::Key::W, true);
    Step(0.1f);
    eng::Input::InjectKey(eng::Key::W, false);
    Step(0.02f);
    EXPECT_GT(Cam().z, c1.z); // W moves the view the way the castaway faced
    EXPECT_EQ(Cam().x, c1.x);
}

} // namespace
