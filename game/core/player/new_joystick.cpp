// Island joystick: one finger, clamped thumb, direction events.
#include "game/core/player/new_joystick.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <cmath>

// Turns one finger's position into a thumb offset and a direction event. Press claims the finger,
// Drag follows it through Offset, and Release recentres the thumb and announces zero.
float NewJoystick::ScaleFor(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0f;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // For 1024 x 768 this is 1.25 x 480 / 768 = 0.78125 UI units per pixel.
    return std::max(1.0f, fh / (0.6f * fw)) * 480.0f / fh;
}

void NewJoystick::Start() {
    eng::Transform* thumb = transform().GetChild(0);
    mThumbTrans = thumb ? &thumb->gameObject() : nullptr;
    const glm::ivec2 px = eng::UIRoot::screenPixels();
    mScale = ScaleFor(px.x, px.y);
    mTouchID = NO_TOUCH;
}

void NewJoystick::Press(int touchId, glm::vec2 screenPx) {
    // The stick's centre as the UI camera sees it, worked out at the first press.
    if (mCenterPoint == glm::vec2(0.0f)) mCenterPoint = eng::UIWidget::CentrePixels(gameObject());
    // A later press by another finger takes the stick over, and the earlier finger's events are
    // then ignored.
    mTouchID = touchId;
    Offset(screenPx);
}

void NewJoystick::Drag(int touchId, glm::vec2 screenPx) {
    if (touchId == mTouchID) Offset(screenPx);
}

void NewJoystick::Release(int touchId) {
    if (touchId != mTouchID) return;
    mTouchID = NO_TOUCH;
    mTouchPos = glm::vec2(0.0f);
    if (eng::GameObject* thumb = mThumbTrans.get()) thumb->transform().SetLocalPosition(glm::vec3(0.0f));
    // Listeners need this zero, or they would keep the last direction.
    ThumbDrag(glm::vec2(0.0f));
}

void NewJoystick::Offset(glm::vec2 screenPx) {
    if (!std::isfinite(screenPx.x) || !std::isfinite(screenPx.y)) return;
    // At least 1, since the radius is divided by below.
    const float r = static_cast<float>(std::max(1, JoystickRadius));
    glm::vec2 d = (screenPx - mCenterPoint) * mScale;
    // Comparing squares also ensures the length is not zero when dividing. With radius 60, an
    // offset of (120, 0) becomes (60, 0) and is announced as (1, 0).
    if (glm::dot(d, d) > r * r) d = d / glm::length(d) * r;
    mTouchPos = d;
    if (eng::GameObject* thumb = mThumbTrans.get()) thumb->transform().SetLocalPosition({d.x, d.y, 0.0f});
    ThumbDrag(glm::vec2(d.x, -d.y) / r); // y up: the stick pushed up walks forward
}

void NewJoystick::OnPress(const eng::UITouch& t) { Press(t.id, t.pos * eng::UIRoot::pixelsPerUnit()); }
void NewJoystick::OnDrag(const eng::UITouch& t) { Drag(t.id, t.pos * eng::UIRoot::pixelsPerUnit()); }
