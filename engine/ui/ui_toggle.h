// An on/off switch: a tap flips it; toggles of the same non-zero group act as radio
// buttons (one on, tapping the lit one keeps it on). The checkmark widget shows the
// value by its alpha.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_camera.h"

namespace eng {

class UIWidget;

class UIToggle : public Component, public UITouchHandler {
public:
    Event<bool> onChange;
    int group = 0;

    bool value() const { return mValue; }
    void SetValue(bool on);
    void SetCheckmark(UIWidget* w);

    void Awake() override;
    void OnDestroy() override;
    void OnTap(const UITouch& t) override;

private:
    bool mValue = false;
    UIWidget* mCheck = nullptr;
};

} // namespace eng
