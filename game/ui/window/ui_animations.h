// The dialogs' zoom and fade, on the engine's tweens in real time (they play while the
// game is paused).
#pragma once

namespace eng {
class GameObject;
}

namespace Quill {

class UIAnimations {
public:
    static constexpr float kShowZoomSeconds = 0.3f;
    static constexpr float kShowFadeSeconds = 0.2f;
    static constexpr float kHideZoomSeconds = 0.22f;
    static constexpr float kHideFadeSeconds = 0.25f;
    static constexpr float kSmallScale = 0.9f;
    static constexpr float kHideAlpha = 0.5f;

    // Scale 0.9 grows to 1 (back-out) while the object's panel fades in to full opacity.
    static void DoDialogShow(eng::GameObject& dialog);
    // Scale shrinks to 0.9 (back-in) while the panel fades to half opacity.
    static void DoDialogHide(eng::GameObject& dialog);
};

} // namespace Quill
