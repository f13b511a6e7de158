// Button events, repeat timing on real time and the pressed/disabled tints.
#include "engine/ui/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_widget.h"

namespace eng {

void UIButton::Awake() {
    mWidget = gameObject().GetComponent<UIWidget>();
    // Taken once here, so a colour set on the widget later is overwritten by the next Tint.
    if (mWidget) mBaseColor = mWidget->color();
}

// Works from the stored base colour, never the current one, so repeated calls don't darken the
// widget further. Disabled wins over pressed, and alpha is kept.
void UIButton::Tint() {
    if (!mWidget) return;
    UIColor c = mBaseColor;
    if (!mEnabled) c = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a};
    else if (mPressedId >= 0) c = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
    mWidget->SetColor(c);
}

void UIButton::SetEnabled(bool on) {
    mEnabled = on;
    if (!on) mPressedId = -1;
    Tint();
}

void UIButton::SetRepeat(bool on, float delay, float interval) {
    mRepeat = on;
    mRepeatDelay = delay > 0 ? delay : 0.0f;
    // The floor keeps the catch-up loop in Update finite: with a zero interval mNextRepeat would
    // never pass the current time.
    mRepeatInterval = interval > 0.01f ? interval : 0.01f;
}

void UIButton::Update() {
    if (!mRepeat || mPressedId < 0 || !mEnabled) return;
    const double now = Time::unscaledTime();
    // Catches up after a long frame: with delay 0.5 and interval 0.1, a frame 0.72 s after the
    // press fires three repeats (0.5, 0.6, 0.7). The id is tested each round because a listener
    // may disable the button.
    while (mPressedId >= 0 && now + 1e-9 >= mNextRepeat) {
        mNextRepeat += mRepeatInterval;
        onRepeat.Invoke(mPressedId);
    }
}

void UIButton::OnPress(const UITouch& t) {
    if (!mEnabled) return;
    mPressedId = t.id;
    mNextRepeat = Time::unscaledTime() + mRepeatDelay;
    Tint();
    onPress.Invoke(t.id);
}

void UIButton::OnDrag(const UITouch& t) {
    if (mEnabled) onDrag.Invoke(t.id, t.delta);
}

void UIButton::OnRelease(const UITouch& t, GameObject*) {
    if (!mEnabled) return;
    if (mPressedId == t.id) mPressedId = -1;
    Tint();
    onRelease.Invoke(t.id);
}

void UIButton::OnTap(const UITouch& t) {
    if (!mEnabled) return;
    ++mTaps;
    onTap.Invoke(t.id);
}

} // namespace eng
