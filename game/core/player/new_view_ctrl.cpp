// Island view drag: first-step cut, screen scaling, delta events.
#include "game/core/player/new_view_ctrl.h"

#include "engine/ui/ui_root.h"

#include <cmath>

// Turns one finger's movement into view deltas, scaled so that a full screen width counts as 800
// whatever the resolution.
void NewViewCtrl::Start() {
    const glm::ivec2 px = eng::UIRoot::screenPixels();
    mScreenScale = px.x > 0 ? 800.0f / static_cast<float>(px.x) : 1.0f;
}

void NewViewCtrl::Drag(int touchId, glm::vec2 deltaPx) {
    if (touchId != mTouchID) return;
    if (!std::isfinite(deltaPx.x) || !std::isfinite(deltaPx.y)) return;
    const float len = glm::length(deltaPx);
    // Only the first step is cut, to avoid a jump: (30, 40) becomes (2.4, 3.2).
    if (!mIsDragging && len > 4.0f) deltaPx = deltaPx / len * 4.0f;
    mIsDragging = true;
    ViewDrag(glm::vec2(deltaPx.x, -deltaPx.y) * mScreenScale);
}

void NewViewCtrl::Release(int touchId) {
    if (touchId != mTouchID) return;
    // Makes the next drag's first step subject to the cut again.
    mIsDragging = false;
    mTouchID = NO_TOUCH;
}

void NewViewCtrl::OnDrag(const eng::UITouch& t) { Drag(t.id, t.delta * eng::UIRoot::pixelsPerUnit()); }
