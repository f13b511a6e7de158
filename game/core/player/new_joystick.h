// The island's joystick: the thumb follows one finger up to JoystickRadius UI units from
// the centre and every change is announced as ThumbDrag(direction), a 2-vector of length
// at most 1 (x right, y up), (0, 0) on release. The island HUD routes it to PlayerMotor.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_camera.h"

#include <glm/glm.hpp>

class NewJoystick : public eng::Component, public eng::UITouchHandler {
public:
    static constexpr int NO_TOUCH = 4444;

    int JoystickRadius = 60; // thumb travel, UI units (editor-set)
    eng::Event<glm::vec2> ThumbDrag;

    void Start() override;

    // Touches in window pixels, origin top-left; other fingers than the pressing one are ignored.
    void Press(int touchId, glm::vec2 screenPx);
    void Drag(int touchId, glm::vec2 screenPx);
    void Release(int touchId);

    void OnPress(const eng::UITouch& t) override;
    void OnDrag(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject*) override { Release(t.id); }
    bool keepsDrag() const override { return true; }

    int touchId() const { return mTouchID; }
    float scale() const { return mScale; }
    // max(1, h / (0.6 w)) x 480 / h for a screen of w x h pixels.
    static float ScaleFor(int w, int h);

private:
    void Offset(glm::vec2 screenPx);

    eng::WeakRef<eng::GameObject> mThumbTrans;
    glm::vec2 mCenterPoint{0.0f};
    glm::vec2 mTouchPos{0.0f};
    float mScale = 1.0f;
    int mTouchID = NO_TOUCH;
};
