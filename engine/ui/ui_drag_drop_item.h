// An item the player drags and drops: it follows the finger once a drag begins (after
// `pressAndHoldDelay` seconds of real time held still, or at once when the delay is 0),
// floats above every panel while dragged, and on release reports the surface under the
// finger (none over empty screen). Where it ends up is the owner's decision: it stays
// where it was dropped unless `returnOnDrop` is set.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_camera.h"

namespace eng {

class UIDragDropItem : public Component, public UITouchHandler {
public:
    Event<> onDragStart;
    Event<GameObject*> onDragDropRelease;

    float pressAndHoldDelay = 0.0f;
    bool returnOnDrop = false;

    bool dragging() const { return mDragging; }

    void Update() override;
    void OnPress(const UITouch& t) override;
    void OnDrag(const UITouch& t) override;
    void OnRelease(const UITouch& t, GameObject* surface) override;
    bool keepsDrag() const override { return mDragging || mHeld; }

private:
    bool mPressed = false;
    bool mHeld = false;     // held long enough (or no delay): the next drag moves the item
    bool mDragging = false;
    double mPressTime = 0;
    glm::vec3 mStartLocal{0};
};

} // namespace eng
