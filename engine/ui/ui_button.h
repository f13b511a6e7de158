// A button: tap, press, release and drag events carrying the touch id, optional
// hold-to-repeat (first repeat after `repeatDelay` seconds of real time, then every
// `repeatInterval`), and a disabled state that greys its widget and ignores touches
// (a disabled button still covers what is under it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_camera.h"

namespace eng {

class UIWidget;

class UIButton : public Component, public UITouchHandler {
public:
    Event<int> onTap;
    Event<int> onPress;
    Event<int> onRelease;
    Event<int, glm::vec2> onDrag; // touch id, delta in UI units
    Event<int> onRepeat;

    bool isEnabled() const { return mEnabled; }
    void SetEnabled(bool on);
    void SetRepeat(bool on, float delay = 0.5f, float interval = 0.1f);
    bool pressed() const { return mPressedId >= 0; }
    int tapCount() const { return mTaps; }

    void Awake() override;
    void Update() override;
    void OnPress(const UITouch& t) override;
    void OnDrag(const UITouch& t) override;
    void OnRelease(const UITouch& t, GameObject* surface) override;
    void OnTap(const UITouch& t) override;

private:
    void Tint();

    bool mEnabled = true;
    bool mRepeat = false;
    float mRepeatDelay = 0.5f, mRepeatInterval = 0.1f;
    int mPressedId = -1;
    double mNextRepeat = 0;
    int mTaps = 0;
    UIColor mBaseColor{1, 1, 1, 1};
    UIWidget* mWidget = nullptr;
};

} // namespace eng
