// The raft's virtual joystick: a finger pressed on the stick pulls its thumb up to 50 UI
// units from the centre, and the deflection is published as OffsetH/OffsetV for the
// castaway (PlayerMove) and the guide to read. Desktop keys drive it when no finger does.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_camera.h"

#include <glm/glm.hpp>

class Joystick : public eng::Component, public eng::UITouchHandler {
public:
    static constexpr int NO_TOUCH = 5555;
    static constexpr float RADIUS = 50.0f; // thumb travel, UI units

    // Stick deflection, each in [-1, 1], jointly of length at most 1; OffsetV > 0 is the
    // stick pushed up (forward), OffsetH > 0 to the right. (0, 0) at rest.
    static inline float OffsetH = 0.0f;
    static inline float OffsetV = 0.0f;

    void Start() override;
    void OnDestroy() override;

    // Touches in window pixels, origin top-left (the toolkit's frame). Events of any other
    // finger than the one that pressed are ignored.
    void Press(int touchId, glm::vec2 screenPx);
    void Drag(int touchId, glm::vec2 screenPx);
    void Release(int touchId);

    // Keyboard drive (x right, y forward, length <= 1): applied only while no finger holds
    // the stick; a zero vector after keys let go puts the stick back to rest.
    void KeyDrive(glm::vec2 v);

    // The toolkit's events on the stick widget.
    void OnPress(const eng::UITouch& t) override;
    void OnDrag(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject* surface) override;
    bool keepsDrag() const override { return true; }

    int touchId() const { return mTouchID; }
    glm::vec2 thumbOffset() const { return mTouchPos; }
    float scale() const { return mScale; }

private:
    void Offset(glm::vec2 screenPx);
    void SetThumb(glm::vec2 d);

    eng::WeakRef<eng::GameObject> mThumbTrans;
    glm::vec2 mCenterPoint{0.0f}; // window pixels; (0, 0) = not yet known
    glm::vec2 mTouchPos{0.0f};    // thumb offset, UI units, y down
    float mScale = 1.0f;          // UI root height / screen height in pixels
    int mTouchID = NO_TOUCH;
    bool mKeyDriven = false;
};
