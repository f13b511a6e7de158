// Raft joystick: press, drag and release of one finger, and the keyboard drive.
#include "game/core/player/joystick.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

#include <cmath>

void Joystick::Start() {
    eng::Transform* thumb = transform().GetChild(0);
    mThumbTrans = thumb ? &thumb->gameObject() : nullptr;
    mCenterPoint = glm::vec2(0.0f);
    mTouchID = NO_TOUCH;
    const glm::ivec2 px = eng::UIRoot::screenPixels();
    mScale = px.y > 0 ? eng::UIRoot::screenSize().y / static_cast<float>(px.y) : 1.0f;
    SetThumb(glm::vec2(0.0f));
}

void Joystick::OnDestroy() {
    // A stick that goes away leaves the castaway standing.
    OffsetH = 0.0f;
    OffsetV = 0.0f;
}

void Joystick::Press(int touchId, glm::vec2 screenPx) {
    // The stick's centre as the UI camera sees it, worked out at the first press.
    if (mCenterPoint == glm::vec2(0.0f)) mCenterPoint = eng::UIWidget::CentrePixels(gameObject());
    mTouchID = touchId;
    mKeyDriven = false;
    Offset(screenPx);
}

void Joystick::Drag(int touchId, glm::vec2 screenPx) {
    if (touchId != mTouchID) return;
    Offset(screenPx);
}

void Joystick::Release(int touchId) {
    if (touchId != mTouchID) return;
    mTouchID = NO_TOUCH;
    SetThumb(glm::vec2(0.0f));
}

void Joystick::KeyDrive(glm::vec2 v) {
    if (mTouchID != NO_TOUCH) return;
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    if (v == glm::vec2(0.0f)) {
        if (mKeyDriven) SetThumb(glm::vec2(0.0f));
        mKeyDriven = false;
        return;
    }
    const float len = glm::length(v);
    if (len > 1.0f) v /= len;
    mKeyDriven = true;
    SetThumb(glm::vec2(v.x, -v.y) * RADIUS);
}

void Joystick::Offset(glm::vec2 screenPx) {
    if (!std::isfinite(screenPx.x) || !std::isfinite(screenPx.y)) return;
    glm::vec2 d = (screenPx - mCenterPoint) * mScale;
    if (glm::dot(d, d) > RADIUS * RADIUS) d = d / glm::length(d) * RADIUS;
    SetThumb(d);
}

void Joystick::SetThumb(glm::vec2 d) {
    mTouchPos = d;
    if (eng::GameObject* thumb = mThumbTrans.get()) thumb->transform().SetLocalPosition({d.x, d.y, 0.0f});
    // Screen y grows downward; the stick pushed up means forward.
    OffsetH = d.x / RADIUS;
    OffsetV = -d.y / RADIUS;
}

void Joystick::OnPress(const eng::UITouch& t) { Press(t.id, t.pos * eng::UIRoot::pixelsPerUnit()); }
void Joystick::OnDrag(const eng::UITouch& t) { Drag(t.id, t.pos * eng::UIRoot::pixelsPerUnit()); }
void Joystick::OnRelease(const eng::UITouch& t, eng::GameObject*) { Release(t.id); }
