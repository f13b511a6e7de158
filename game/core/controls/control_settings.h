// The player's control and reading settings, stored as settings a new game keeps: the
// pad's look speed and inversion, whether losing the window's focus pauses the game,
// and the size of the screens' text (90-150 %).
#pragma once

class ControlSettings {
public:
    static constexpr const char* LOOK_SPEED = "padLookSpeed";    // float, 0.25..3, 1
    static constexpr const char* LOOK_INVERT = "padLookInvert";  // int flag, 0
    static constexpr const char* FOCUS_PAUSE = "focusPause";     // int flag, 1
    static constexpr const char* TEXT_SIZE = "textSize";         // int percent, 90..150, 100

    static constexpr float kMinLookSpeed = 0.25f;
    static constexpr float kMaxLookSpeed = 3.0f;
    static constexpr int kMinTextSize = 90;
    static constexpr int kMaxTextSize = 150;

    // A stored value out of range or of another type reads as the default (logged).
    static float LookSpeed();
    static void SetLookSpeed(float speed); // clamped to the range
    static bool LookInverted();
    static void SetLookInverted(bool inverted);
    static bool PauseOnFocusLoss();
    static void SetPauseOnFocusLoss(bool pause);
    static int TextSize();
    static void SetTextSize(int percent); // clamped to the range; applied at once
    // Every label's text follows the stored size (program start, and each change).
    static void ApplyTextSize();
};
