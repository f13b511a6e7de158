// The island's view surface: a drag of one finger is announced as ViewDrag(delta) in
// reference pixels (x right, y up), its first step cut to 4 pixels. The island HUD
// routes it to PlayerMotor::RotateView.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_camera.h"

#include <glm/glm.hpp>

class NewViewCtrl : public eng::Component, public eng::UITouchHandler {
public:
    static constexpr int NO_TOUCH = 4444;
    eng::Event<glm::vec2> ViewDrag;

    void Start() override;

    // `deltaPx` in window pixels, y down (the toolkit's frame).
    void Press(int touchId) { mTouchID = touchId; }
    void Drag(int touchId, glm::vec2 deltaPx);
    void Release(int touchId);

    void OnPress(const eng::UITouch& t) override { Press(t.id); }
    void OnDrag(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject*) override { Release(t.id); }
    bool keepsDrag() const override { return true; }

    bool dragging() const { return mIsDragging; }

private:
    float mScreenScale = 1.0f; // 800 / screen width
    bool mIsDragging = false;
    int mTouchID = NO_TOUCH;
};
