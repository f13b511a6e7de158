// The press effect.
#include "game/ui/tools/btn_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_button.h"

#include <algorithm>

// Animates a button's scale while it is held. The button's press and release events only set
// mPressed; Update moves mTween towards 1 or 0 and derives the scale from it.
void BtnEffect::Awake() {
    if (auto* b = gameObject().GetComponent<eng::UIButton>()) {
        b->onPress.Add([this](int) { OnPress(true); });
        b->onRelease.Add([this](int) { OnPress(false); });
    }
}

void BtnEffect::Update() {
    const float target = mPressed ? 1.0f : 0.0f;
    // The exact comparison works because min and max below end on precisely 1 or 0.
    if (mTween == target) return;
    // Hidden widgets are scaled to nothing: leave them so.
    if (transform().localScale().x < 0.01f) {
        mTween = 0.0f;
        return;
    }
    const float step = eng::Time::unscaledDeltaTime() / SECONDS;
    mTween = mPressed ? std::min(1.0f, mTween + step) : std::max(0.0f, mTween - step);
    // After 0.025 s of holding, mTween is 0.25 and the scale 0.975.
    const float s = 1.0f + (PRESSED_SCALE - 1.0f) * mTween;
    transform().SetLocalScale(glm::vec3(s, s, 1.0f));
}
