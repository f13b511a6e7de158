// The touch controls: the raft and island joysticks' clamp and screen scaling, one finger
// per control, the view drag's first step and tilt limits, the field-of-view adjusters and
// the control HUD's widgets driven through the UI camera.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "game/core/player/cam_adjustor.h"
#include "game/core/player/joystick.h"
#include "game/core/player/new_cam_adjustor.h"
#include "game/core/player/new_joystick.h"
#include "game/core/player/new_view_ctrl.h"
#include "game/core/player/player_motor.h"
#include "game/core/player/start_cam_ctrl.h"
#include "game/core/player/view_ctrl.h"
#include "game/ui/raft_controls_hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Heading in degrees: 0 along +z, positive towards +x, within -180 to 180. It wraps around, so
// tests compare it for small turns.
float Yaw(const eng::GameObject& g) {
    const glm::vec3 f = g.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// Fixture for controls whose results are static: the stick's offsets, the drag flag, the UI
// camera's fingers and the screen size. All are set to a known state first, since one test's
// finger would otherwise steer the next.
class PlayerControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::UIRoot::SetScreenPixels(800, 480);
        eng::UICamera::Reset();
        Joystick::OffsetH = Joystick::OffsetV = 0;
        ViewCtrl::IsDragging = false;
    }
    void TearDown() override {
        world.Clear();
        eng::UICamera::Reset();
        eng::UIRoot::SetScreenPixels(800, 480);
    }
    // A stick whose centre is at (100, 380) UI units, with its thumb.
    Joystick* MakeStick() {
        eng::GameObject* g = world.CreateObject("Stick");
        g->transform().SetPosition({100, 380, 0});
        world.CreateObject("Thumb", g);
        auto* js = g->AddComponent<Joystick>();
        world.Step(0.016f);
        return js;
    }
    eng::World world;
};

TEST_F(PlayerControlsTest, JoystickClampsToLengthOneAlongTheDrag) {
    Joystick* js = MakeStick();
    const glm::vec2 c(100, 380);
    js->Press(1, c);
    EXPECT_EQ(Joystick::OffsetH, 0.0f);
    // Twice the radius away, in several directions: length exactly 1 along the drag.
    for (glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(0, -1), glm::normalize(glm::vec2(1, 1)), glm::normalize(glm::vec2(-3, 4))}) {
        js->Drag(1, c + dir * 100.0f);
        const glm::vec2 off(Joystick::OffsetH, Joystick::OffsetV);
        EXPECT_NEAR(glm::length(off), 1.0f, 1e-5f);
        EXPECT_NEAR(off.x, dir.x, 1e-5f);
        EXPECT_NEAR(off.y, -dir.y, 1e-5f); // screen y down, stick up = forward
        EXPECT_NEAR(glm::length(js->thumbOffset()), 50.0f, 1e-4f);
    }
    // Inside the radius the offset is proportional: 25 / 50 = 0.5.
    js->Drag(1, c + glm::vec2(25, 0));
    EXPECT_NEAR(Joystick::OffsetH, 0.5f, 1e-5f);
    // Another finger is ignored, the pressing one's release rests the stick.
    js->Drag(2, c + glm::vec2(-50, 0));
    js->Release(2);
    EXPECT_NEAR(Joystick::OffsetH, 0.5f, 1e-5f);
    js->Release(1);
    EXPECT_EQ(Joystick::OffsetH, 0.0f);
    EXPECT_EQ(Joystick::OffsetV, 0.0f);
    EXPECT_EQ(js->touchId(), Joystick::NO_TOUCH);
    // The thumb returns to its parent's centre; left where it was, it would show a push that no
    // longer exists.
    EXPECT_EQ(world.Find("Stick/Thumb")->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(PlayerControlsTest, JoystickScalesScreenPixelsToUIUnits) {
    // Set before the stick is made. Positions given to the stick are pixels, so its centre (100,
    // 380) in units becomes (200, 760).
    eng::UIRoot::SetScreenPixels(1600, 960); // two pixels a unit
    Joystick* js = MakeStick();
    EXPECT_FLOAT_EQ(js->scale(), 0.5f);
    const glm::vec2 c(200, 760); // the centre in pixels
    js->Press(1, c);
    js->Drag(1, c + glm::vec2(50, 0)); // 25 units
    EXPECT_NEAR(Joystick::OffsetH, 0.5f, 1e-5f);
}

TEST_F(PlayerControlsTest, KeysDriveTheStickOnlyWithoutAFinger) {
    Joystick* js = MakeStick();
    // Two keys at once would give a length of 1.41; it is cut to 1, so diagonal walking is not
    // faster.
    js->KeyDrive({1, 1});
    EXPECT_NEAR(glm::length(glm::vec2(Joystick::OffsetH, Joystick::OffsetV)), 1.0f, 1e-5f);
    js->KeyDrive({0, 0});
    EXPECT_EQ(Joystick::OffsetV, 0.0f);
    // The press itself already counts as a push: 50 units above the centre gives a full offset
    // forward without any drag.
    js->Press(3, {100, 330});
    js->KeyDrive({0, 0}); // no keys: the finger keeps the stick
    EXPECT_NEAR(Joystick::OffsetV, 1.0f, 1e-5f);
    // A key held while the finger is down has no effect either, so the sideways offset stays 0.
    js->KeyDrive({-1, 0});
    EXPECT_NEAR(Joystick::OffsetH, 0.0f, 1e-5f);
}

// Adds a player with a camera below it and a surface that takes the drags. Sideways drags turn the
// player, up and down drags tilt the camera.
class ViewDragTest : public PlayerControlsTest {
protected:
    void Make(int widthPx) {
        // The height follows from the width at 5:3, so 800 gives 480 and the widths under test
        // differ in size but not in shape.
        eng::UIRoot::SetScreenPixels(widthPx, widthPx * 3 / 5);
        player = world.CreateObject("Player");
        cam = world.CreateObject("Cam", player);
        eng::GameObject* surface = world.CreateObject("View");
        vc = surface->AddComponent<ViewCtrl>();
        vc->Player = player;
        vc->Camera = cam;
        world.Step(0.016f);
    }
    eng::GameObject* player = nullptr;
    eng::GameObject* cam = nullptr;
    ViewCtrl* vc = nullptr;
};

TEST_F(ViewDragTest, FirstDragStepTurnsAtMostFourScaledPixels) {
    for (int width : {800, 1280, 2400}) {
        Make(width);
        vc->Press(7);
        vc->Drag(7, {30, 0});
        // Pixels are scaled to an 800 wide screen and turned at 0.6 degrees each, so the cut step
        // is 2.4 degrees at 800, 1.5 at 1280 and 0.8 at 2400. The cut keeps the view from jumping
        // when a drag begins.
        const float limit = 4.0f * (800.0f / static_cast<float>(width)) * 0.6f;
        EXPECT_NEAR(Yaw(*player), limit, 1e-3f) << width;
        EXPECT_TRUE(ViewCtrl::IsDragging);
        // Later steps are not cut.
        vc->Drag(7, {30, 0});
        // The second 30 pixels count in full: at width 800 the heading becomes 2.4 + 18 = 20.4
        // degrees.
        EXPECT_NEAR(Yaw(*player), limit + 30.0f * (800.0f / static_cast<float>(width)) * 0.6f, 1e-3f);
        vc->Release(7);
        EXPECT_FALSE(ViewCtrl::IsDragging);
        // Make builds a new player and surface on each pass, so the old ones are removed first.
        world.Clear();
    }
}

TEST_F(ViewDragTest, TiltStaysWithinFortyFiveDegreesUpAndDown) {
    Make(800);
    vc->Press(1);
    // Uses up the shortened first step, so the loop works with full steps.
    vc->Drag(1, {0, 1});
    // Dragging down (screen y grows) looks down, never past 45 degrees.
    for (int i = 0; i < 200; ++i) {
        // Each step asks for 24 degrees, a large share of the 45 allowed. The limit must hold on
        // every step, not just at the end of the loop.
        vc->Drag(1, {0, 40});
        const float a = ViewCtrl::Pitch(*cam);
        // Pitch runs from 0 to 360: looking down is 0 to 45, looking up is 315 to 360. A plain
        // check for at most 45 would reject every upward view.
        EXPECT_TRUE(a <= 45.0f + 1e-3f || a >= 315.0f - 1e-3f) << a;
    }
    EXPECT_NEAR(ViewCtrl::Pitch(*cam), 45.0f, 0.5f);
    // Dragging up looks up, never past 45 degrees either.
    for (int i = 0; i < 200; ++i) {
        vc->Drag(1, {0, -40});
        const float a = ViewCtrl::Pitch(*cam);
        EXPECT_TRUE(a <= 45.0f + 1e-3f || a >= 315.0f - 1e-3f) << a;
    }
    EXPECT_NEAR(ViewCtrl::Pitch(*cam), 315.0f, 0.5f);
    // A finger that did not press turns nothing.
    const float yaw = Yaw(*player);
    vc->Drag(2, {100, 0});
    EXPECT_EQ(Yaw(*player), yaw);
}

TEST_F(PlayerControlsTest, IslandJoystickAndViewDragAnnounceDirectionsAndDeltas) {
    eng::UIRoot::SetScreenPixels(800, 480);
    eng::GameObject* g = world.CreateObject("NewStick");
    g->transform().SetPosition({100, 380, 0});
    world.CreateObject("Thumb", g);
    auto* js = g->AddComponent<NewJoystick>();
    js->JoystickRadius = 40;
    std::vector<glm::vec2> dirs;
    js->ThumbDrag.Add([&](glm::vec2 d) { dirs.push_back(d); });
    world.Step(0.016f);
    EXPECT_NEAR(js->scale(), 1.0f, 1e-5f); // 480 / 480 on a 5:3 screen
    js->Press(4, {100, 380});
    // 80 units up with a radius of 40, so the direction is cut to length 1; y is announced as up
    // although screen y grows downwards.
    js->Drag(4, {100, 300});
    ASSERT_FALSE(dirs.empty());
    EXPECT_NEAR(dirs.back().y, 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(dirs.back()), 1.0f, 1e-5f);
    // Finger 5 did not press, so the last direction announced is still straight up.
    js->Drag(5, {200, 380});
    EXPECT_NEAR(dirs.back().y, 1.0f, 1e-5f);
    js->Release(4);
    // Release announces a zero direction. Without it, a listener that keeps the last direction
    // would go on walking.
    EXPECT_EQ(dirs.back(), glm::vec2(0.0f));
    // A tall screen scales by h / (0.6 w).
    EXPECT_NEAR(NewJoystick::ScaleFor(800, 600), (600.0f / 480.0f) * 480.0f / 600.0f, 1e-5f);
    EXPECT_NEAR(NewJoystick::ScaleFor(1600, 960), 0.5f, 1e-5f);

    auto* view = world.CreateObject("NewView")->AddComponent<NewViewCtrl>();
    std::vector<glm::vec2> deltas;
    view->ViewDrag.Add([&](glm::vec2 d) { deltas.push_back(d); });
    world.Step(0.016f);
    view->Press(2);
    view->Drag(2, {30, 0});
    view->Drag(2, {0, 10});
    ASSERT_EQ(deltas.size(), 2u);
    // The first step is cut from 30 to 4 as in the raft view; the second passes its 10 in full,
    // with the sign turned.
    EXPECT_NEAR(deltas[0].x, 4.0f, 1e-5f);
    EXPECT_NEAR(deltas[1].y, -10.0f, 1e-5f); // y up
}

TEST_F(PlayerControlsTest, IslandMotorTiltStopsAtItsViewField) {
    eng::GameObject* p = world.CreateObject("IslandPlayer");
    eng::GameObject* cam = world.CreateObject("Cam", p);
    auto* motor = p->AddComponent<PlayerMotor>();
    motor->CamTrans = cam;
    motor->ViewField = 30;
    // RotateView takes deltas with y up, as NewViewCtrl announces them, so a negative y looks
    // down. The many steps press against the limit of 30 degrees, which reads as 330 when looking
    // up.
    for (int i = 0; i < 300; ++i) motor->RotateView({0, -20}); // finger down: look down
    EXPECT_NEAR(ViewCtrl::Pitch(*cam), 30.0f, 0.5f);
    for (int i = 0; i < 300; ++i) motor->RotateView({0, 20});
    EXPECT_NEAR(ViewCtrl::Pitch(*cam), 330.0f, 0.5f);
    motor->RotateView({10, 0});
    EXPECT_NEAR(Yaw(*p), 10.0f * motor->HRotateSpeed, 1e-3f);
    motor->Move({3, 4});
    // The input has length 5, yet the speed is held at 1.
    EXPECT_NEAR(motor->CurrentSpeed, 1.0f, 1e-5f);
}

TEST_F(PlayerControlsTest, FieldOfViewAdjustersAndTheStartOrbit) {
    EXPECT_NEAR(CamAdjustor::ScreenZoom(800, 480), 1.0f, 1e-5f);
    // The zoom compares the height with 0.6 of the width: 768 / 614.4 = 1.25. A 5:3 screen gives
    // 1.
    EXPECT_NEAR(CamAdjustor::ScreenZoom(1024, 768), 1.25f, 1e-4f);
    EXPECT_NEAR(NewCamAdjustor::Factor(1000, 600), 1.0f, 1e-5f);
    // A screen without size yields the neutral factor, so the field of view is not spoiled by a
    // division by zero.
    EXPECT_EQ(CamAdjustor::ScreenZoom(0, 0), 1.0f);
    eng::UIRoot::SetScreenPixels(1024, 768);
    eng::GameObject* g = world.CreateObject("Cam");
    auto* cam = g->AddComponent<eng::Camera>();
    cam->fieldOfView = 40.0f;
    g->AddComponent<CamAdjustor>();
    world.Step(0.016f);
    // 40 degrees times the zoom of 1.25 is 50, applied within the first step.
    EXPECT_NEAR(cam->fieldOfView, 50.0f, 1e-3f);

    eng::GameObject* orbit = world.CreateObject("StartCamera");
    orbit->transform().SetPosition({0, 3, -10});
    // The speed is in degrees per step, not per second: one step of 0.016 s makes the full 90
    // degree turn expected below.
    orbit->AddComponent<StartCamCtrl>()->RotateSpeed = 90.0f;
    world.Step(0.016f);
    const glm::vec3 p = orbit->transform().position();
    EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 10.0f, 1e-3f);
    EXPECT_NEAR(p.y, 3.0f, 1e-4f);
    EXPECT_NEAR(std::abs(p.x), 10.0f, 1e-3f); // a quarter turn about the origin
    // Forward must point from the camera back to the origin, so the camera turns with its orbit
    // and keeps the centre in view.
    EXPECT_GT(glm::dot(orbit->transform().forward(), -glm::normalize(p)), 0.999f);
}

TEST_F(PlayerControlsTest, HudWidgetsTakeFingersThroughTheUICamera) {
    eng::GameObject* player = world.CreateObject("Player");
    eng::GameObject* cam = world.CreateObject("Cam", player);
    RaftControlsHud::Build(world, player, cam);
    world.Step(0.016f);
    // Layout has to run before the stick's rectangle is read, because the centre taken from it is
    // where the finger goes down.
    eng::UIRoot::LayoutAll();
    eng::GameObject* stick = world.Find(std::string(RaftControlsHud::ROOT) + "/" + RaftControlsHud::JOYSTICK);
    ASSERT_NE(stick, nullptr);
    const glm::vec2 c = stick->GetComponent<eng::UIWidget>()->ScreenRect().center();
    // A finger on the stick pushes it up; the view does not turn.
    eng::UICamera::Touch(1, eng::UICamera::phase::began, c);
    // 30 of 50 units up gives the 0.6 expected below.
    eng::UICamera::Touch(1, eng::UICamera::phase::moved, c + glm::vec2(0, -30));
    EXPECT_NEAR(Joystick::OffsetV, 0.6f, 1e-4f);
    // A second finger on the free screen turns the castaway.
    eng::UICamera::Touch(2, eng::UICamera::phase::began, {500, 200});
    // The first move is shortened by the view's first-step limit, so a second one follows; the
    // check asks for a turn to the right, not for an exact angle.
    eng::UICamera::Touch(2, eng::UICamera::phase::moved, {520, 200});
    eng::UICamera::Touch(2, eng::UICamera::phase::moved, {540, 200});
    EXPECT_GT(Yaw(*player), 0.0f);
    // The stick keeps its push while the other finger drags and lifts, as each control answers to
    // its own finger.
    EXPECT_NEAR(Joystick::OffsetV, 0.6f, 1e-4f);
    eng::UICamera::Touch(2, eng::UICamera::phase::ended, {540, 200});
    eng::UICamera::Touch(1, eng::UICamera::phase::ended, c + glm::vec2(0, -30));
    EXPECT_EQ(Joystick::OffsetV, 0.0f);
    EXPECT_FALSE(ViewCtrl::IsDragging);
}

} // namespace
