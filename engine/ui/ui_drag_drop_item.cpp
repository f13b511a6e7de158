// Drag-and-drop state and movement.
#include "engine/ui/ui_drag_drop_item.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace eng {

void UIDragDropItem::Update() {
    if (mPressed && !mHeld && Time::unscaledTime() - mPressTime + 1e-9 >= pressAndHoldDelay) mHeld = true;
}

void UIDragDropItem::OnPress(const UITouch&) {
    mPressed = true;
    mPressTime = Time::unscaledTime();
    mHeld = pressAndHoldDelay <= 0.0f;
    mStartLocal = transform().localPosition();
}

void UIDragDropItem::OnDrag(const UITouch& t) {
    if (!mHeld) return;
    // The first step covers the whole way from the press, so the item stays under the finger.
    glm::vec2 step = t.delta;
    if (!mDragging) {
        mDragging = true;
        step = t.pos - t.start;
        onDragStart.Invoke();
    }
    Transform& tr = transform();
    const glm::vec3 world = tr.position() + glm::vec3(step, 0.0f);
    tr.SetPosition(world);
}

void UIDragDropItem::OnRelease(const UITouch&, GameObject* surface) {
    const bool wasDragging = mDragging;
    mPressed = mHeld = mDragging = false;
    if (!wasDragging) return;
    if (returnOnDrop) transform().SetLocalPosition(mStartLocal);
    onDragDropRelease.Invoke(surface);
}

} // namespace eng
