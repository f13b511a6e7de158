// The build view's touch surface and its desktop drive.
#include "game/raft/build/cam_ctrl.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "game/core/controls/game_input.h"
#include "game/core/ids/const.h"
#include "game/raft/build/build_mode.h"

#include <algorithm>
#include <cmath>

namespace {
// Toolkit drags are y down; the build camera pans with y up.
glm::vec2 YUp(const glm::vec2& d) { return {d.x, -d.y}; }
} // namespace

void CamCtrl::Start() {
    const glm::ivec2 px = eng::Input::WindowSize();
    mScreenScale = px.x > 0 ? 800.0f / static_cast<float>(px.x) : 1.0f;
}

void CamCtrl::Press(int touchId, const glm::vec2& px) {
    BuildMode* bm = BuildMode::Instance();
    if (std::find(mDown.begin(), mDown.end(), touchId) == mDown.end()) mDown.push_back(touchId);
    if (mDown.size() == 1) {
        bool onHand = false;
        if (bm) {
            bm->SetPointer(px);
            onHand = bm->HasHand() && bm->FireRay(Const::LAYER_UNDONE);
        }
        mMode = onHand ? mode::hand : mode::pan;
        mTouch1ID = touchId;
        mTouch1Pos = px;
        mIsDragging = false;
    } else if (mDown.size() == 2) {
        mMode = mode::zoom;
        mTouch2Pos = px;
    }
}

void CamCtrl::Release(int touchId) {
    std::erase(mDown, touchId);
    if (mDown.size() == 1) {
        mMode = mode::pan;
        mTouch1ID = NO_TOUCH;
        mTouch1Pos = mTouch2Pos = glm::vec2(0.0f);
    }
    mIsDragging = false;
}

void CamCtrl::Drag(int touchId, const glm::vec2& px, glm::vec2 deltaPx) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm || !std::isfinite(deltaPx.x) || !std::isfinite(deltaPx.y)) return;
    if (!mIsDragging) {
        const float len = glm::length(deltaPx);
        if (len > FIRST_STEP) deltaPx = deltaPx / len * FIRST_STEP;
        mIsDragging = true;
    }
    if (mMode == mode::zoom && mDown.size() >= 2) {
        const bool first = touchId == mTouch1ID;
        const bool magnify = (glm::dot(mTouch1Pos - mTouch2Pos, deltaPx) < 0.0f) != first;
        bm->ScaleBuildView(magnify, glm::length(deltaPx) * mScreenScale);
        return;
    }
    if (mDown.size() != 1 || touchId != mTouch1ID) return;
    if (mMode == mode::pan) {
        bm->MoveBuildCam(YUp(deltaPx) * mScreenScale);
    } else if (mMode == mode::hand) {
        bm->SetPointer(px);
        bm->MoveStct();
    }
}

void CamCtrl::Tap(const glm::vec2& px) {
    if (BuildMode* bm = BuildMode::Instance()) {
        bm->SetPointer(px);
        bm->ClickStct();
    }
}

void CamCtrl::OnPress(const eng::UITouch& t) { Press(t.id, t.pos * eng::UIRoot::pixelsPerUnit()); }

void CamCtrl::OnDrag(const eng::UITouch& t) {
    const float ppu = eng::UIRoot::pixelsPerUnit();
    Drag(t.id, t.pos * ppu, t.delta * ppu);
}

void CamCtrl::OnTap(const eng::UITouch& t) { Tap(t.pos * eng::UIRoot::pixelsPerUnit()); }

void CamCtrl::Update() {
    BuildMode* bm = BuildMode::Instance();
    if (!bm || !bm->Arrived()) return;
    // The right or middle button drags the view like a finger on free space.
    if (eng::Input::GetMouseButton(eng::MouseButton::Right) || eng::Input::GetMouseButton(eng::MouseButton::Middle)) {
        const glm::vec2 d = eng::Input::GetMouseDelta();
        if (d != glm::vec2(0.0f)) bm->MoveBuildCam(YUp(d) * mScreenScale);
    }
    // A notch of the wheel zooms like a short pinch; away from the user zooms in.
    const float wheel = eng::Input::GetWheel();
    if (wheel != 0.0f) {
        const int steps = std::min(10, static_cast<int>(std::ceil(std::abs(wheel)))) * WHEEL_STEPS;
        for (int i = 0; i < steps; ++i) bm->ScaleBuildView(wheel > 0.0f, 10.0f);
    }
    // Held keys move the view the way they point: a drag the other way.
    const glm::vec2 move = GameInput::MoveKeys();
    if (move != glm::vec2(0.0f))
        bm->MoveBuildCam(-move * KEY_PAN_SPEED * eng::Time::unscaledDeltaTime() * mScreenScale);
    PadDrive(*bm);
}

void CamCtrl::PadDrive(BuildMode& bm) {
    const float dt = eng::Time::unscaledDeltaTime();
    // The right stick pans like the keys; the triggers zoom (right in, left out).
    const glm::vec2 pan = eng::Input::GetPadStick(true);
    if (pan != glm::vec2(0.0f)) bm.MoveBuildCam(-pan * KEY_PAN_SPEED * dt * mScreenScale);
    const float in = eng::Input::GetPadTrigger(true), out = eng::Input::GetPadTrigger(false);
    if (in > GameInput::kTriggerPressed) bm.ScaleBuildView(true, 10.0f);
    else if (out > GameInput::kTriggerPressed) bm.ScaleBuildView(false, 10.0f);
    // The left stick moves the piece in hand: a pointer starting where the piece shows.
    const glm::vec2 stick = eng::Input::GetPadStick(false);
    eng::GameObject* hand = bm.Hand();
    if (stick == glm::vec2(0.0f) || !hand) {
        mPadPointer.reset();
        return;
    }
    if (!mPadPointer) {
        const std::optional<glm::vec2> at = bm.ScreenPoint(bm.HandPos());
        if (!at) return;
        mPadPointer = eng::Input::ReferenceToWindow(*at);
    }
    const glm::vec2 win(eng::Input::WindowSize());
    *mPadPointer = glm::clamp(*mPadPointer + glm::vec2(stick.x, -stick.y) * PAD_MOVE_SPEED * dt, glm::vec2(0.0f), win);
    bm.SetPointer(*mPadPointer);
    bm.MoveStct();
}
