// The structure list's own scroll bar: a finger on the bar drags the list, the bar
// showing where the list is (0.1 at the top .. 0.9 at the bottom).
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_camera.h"

namespace eng {
class UIProgressBar;
class UIScrollView;
} // namespace eng

class StctScroll : public eng::Component, public eng::UITouchHandler {
public:
    static constexpr int NO_TOUCH = 7777;
    static constexpr float TOP = 0.1f;
    static constexpr float BOTTOM = 0.9f;

    eng::WeakRef<eng::UIProgressBar> ScrollBar;
    eng::WeakRef<eng::UIScrollView> StctList;
    // UI units the list moves per unit of the bar's value: the list's scroll range divided
    // by BOTTOM - TOP, so that the bar's whole way is the list's; set with the layout.
    float Travel = 704.0f;

    void Update() override;
    // A drag of dy window pixels (y down) by the finger that pressed the bar.
    void Press(int touchId) { mTouchID = touchId; }
    void Release(int touchId);
    void Drag(int touchId, float dyPixels);

    void OnPress(const eng::UITouch& t) override { Press(t.id); }
    void OnDrag(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject*) override { Release(t.id); }
    bool keepsDrag() const override { return true; }

private:
    int mTouchID = NO_TOUCH;
};
