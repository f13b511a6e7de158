// The raft's view surface: a drag of one finger across the free screen turns the
// castaway about the vertical and tilts the first-person camera, within 45 degrees up
// and down. The first step of a drag is cut short so the view never jumps.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_camera.h"

#include <glm/glm.hpp>

#include <functional>

class ViewCtrl : public eng::Component, public eng::UITouchHandler {
public:
    static constexpr int NO_TOUCH = 4444;
    static constexpr float FIRST_STEP = 4.0f; // pixels

    // A view drag is in progress (the guide reads it).
    static inline bool IsDragging = false;

    // The castaway turned about the vertical and the camera that tilts; when not set, the
    // default ones are taken at Start.
    eng::WeakRef<eng::GameObject> Player;
    eng::WeakRef<eng::GameObject> Camera;
    // The defaults: the raft controller fills them with its castaway and main camera.
    static inline std::function<eng::GameObject*()> DefaultPlayer;
    static inline std::function<eng::GameObject*()> DefaultCamera;
    // Raised after each turn of the view (the hook's rope and the fishing line follow).
    eng::Event<> Turned;

    void Start() override;
    void OnDestroy() override;

    // Touches: `deltaPx` in window pixels, x right and y down (the toolkit's frame).
    // Events of any other finger than the one that pressed are ignored.
    void Press(int touchId);
    void Drag(int touchId, glm::vec2 deltaPx);
    void Release(int touchId);

    void OnPress(const eng::UITouch& t) override { Press(t.id); }
    void OnDrag(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject*) override { Release(t.id); }
    bool keepsDrag() const override { return true; }

    int touchId() const { return mTouchID; }

    // The camera pitch as the turn rule reads it: 0..360 degrees, 0 level, growing downward.
    static float Pitch(const eng::GameObject& camera);
    // One turn step from a drag of (dx, dy) reference pixels, y up: the castaway turns
    // dx x 0.6 degrees to the right, the camera tilts by the clamped dy x 0.3 degrees.
    static void Turn(eng::GameObject* player, eng::GameObject* camera, glm::vec2 delta);

private:
    float mScreenScale = 1.0f; // 800 / screen width
    int mTouchID = NO_TOUCH;
};
