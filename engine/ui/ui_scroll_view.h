// A scroll view: drags move its content along the allowed axes, a flick carries on with
// momentum that dies away over real time, and the content never leaves its limits
// (content shorter than the view stays at the view's top-left). The view's rectangle is
// the clip of the panel on the same object; the content is one child object.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_camera.h"

namespace eng {

class UIScrollView : public Component, public UITouchHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    float momentumDamping = 5.0f; // 1/s

    void SetContent(GameObject* content) { mContent = content; }
    GameObject* content() const { return mContent.get(); }
    // Moves the content by `delta` UI units, then back inside the limits.
    void Scroll(glm::vec2 delta);
    void ResetPosition(); // content at the view's top-left
    glm::vec2 velocity() const { return mVelocity; }
    // Bounds of the content's visible widgets on the screen; empty without any.
    UIRect ContentBounds() const;
    UIRect ViewRect() const;

    void Update() override;
    void OnPress(const UITouch& t) override;
    void OnDrag(const UITouch& t) override;
    void OnRelease(const UITouch& t, GameObject* surface) override;

private:
    void Constrain();

    WeakRef<GameObject> mContent;
    bool mPressed = false;
    glm::vec2 mFrameDelta{0, 0};
    glm::vec2 mVelocity{0, 0};
};

} // namespace eng
