// The build view's touch surface, under the whole build screen: a finger that lands on
// the structure in hand drags it, any other drag pans the build camera, two fingers
// pinch to zoom, a tap picks up the structure under it. On the desktop the left button
// is that finger; the right or middle button pans, the wheel zooms and WASD or the
// arrows pan too.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_camera.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class BuildMode;

class CamCtrl : public eng::Component, public eng::UITouchHandler {
public:
    static constexpr int NO_TOUCH = 6666;
    static constexpr float FIRST_STEP = 4.0f;    // pixels: the first drag step is cut to this
    static constexpr float KEY_PAN_SPEED = 600.0f; // pixels of drag per second of a held key
    static constexpr int WHEEL_STEPS = 4;        // zoom steps per wheel notch
    static constexpr float PAD_MOVE_SPEED = 400.0f; // pixels a second the left stick moves the piece in hand

    enum class mode { hand = 0, pan = 1, zoom = 2 };

    void Start() override;
    void Update() override;

    // Touches in window pixels (origin top-left, y down); the toolkit's events land here.
    void Press(int touchId, const glm::vec2& px);
    void Drag(int touchId, const glm::vec2& px, glm::vec2 deltaPx);
    void Release(int touchId);
    void Tap(const glm::vec2& px);

    void OnPress(const eng::UITouch& t) override;
    void OnDrag(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject*) override { Release(t.id); }
    void OnTap(const eng::UITouch& t) override;
    bool keepsDrag() const override { return true; }

    mode Mode() const { return mMode; }
    bool IsDragging() const { return mIsDragging; }

private:
    float mScreenScale = 1.0f; // 800 / screen width in pixels
    int mTouch1ID = NO_TOUCH;
    glm::vec2 mTouch1Pos{0.0f};
    glm::vec2 mTouch2Pos{0.0f};
    mode mMode = mode::pan;
    bool mIsDragging = false;
    std::vector<int> mDown; // touches pressed on the surface
    // Where the left stick points in window pixels while it moves the piece in hand.
    std::optional<glm::vec2> mPadPointer;
    void PadDrive(BuildMode& bm);
};
