// The press effect of a button: it shrinks to 0.9 over 0.1 s of real time while held and
// grows back when let go. A button hidden meanwhile (scaled to nothing) stays hidden.
#pragma once

#include "engine/core/component.h"

class BtnEffect : public eng::Component {
public:
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float SECONDS = 0.1f;

    void Awake() override;
    void Update() override;
    void OnPress(bool pressed) { mPressed = pressed; }
    float factor() const { return mTween; }

private:
    bool mPressed = false;
    float mTween = 0.0f; // 0 at rest, 1 fully pressed
};
