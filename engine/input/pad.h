// Gamepad vocabulary of the input service: the buttons and axes of a standard
// controller layout (the same order as SDL's game-controller API), their names in
// scripts and bindings, and the dead-zone shaping of sticks and triggers.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace eng {

enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, DpadUp, DpadDown,
    DpadLeft, DpadRight, Count
};

// Sticks run -1..1 (x right, y down, as the controller reports them); triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Where the player's last input came from; prompts follow it.
enum class InputDevice { keyboardMouse, pad, touch };

class Pad {
public:
    // A stick's position inside this radius reads as centred (worn sticks rest off centre).
    static constexpr float kStickDeadZone = 0.2f;
    // A trigger below this reads as released.
    static constexpr float kTriggerDeadZone = 0.1f;
    // An axis past this much counts as the player reaching for the pad.
    static constexpr float kActiveThreshold = 0.5f;

    // "a" "b" "x" "y" "back" "guide" "start" "leftstick" "rightstick" "leftshoulder"
    // "rightshoulder" "dpup" "dpdown" "dpleft" "dpright".
    static const char* ButtonName(PadButton b);
    static std::optional<PadButton> ButtonFromName(const std::string& name);
    // "leftx" "lefty" "rightx" "righty" "lefttrigger" "righttrigger".
    static const char* AxisName(PadAxis a);
    static std::optional<PadAxis> AxisFromName(const std::string& name);
    static bool IsTrigger(PadAxis a) { return a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger; }
    // Space-separated names, for error messages.
    static std::string Names();

    // A raw stick (each component -1..1) with a radial dead zone: zero inside it, then
    // rescaled so the edge of the dead zone is 0 and full tilt is 1; length at most 1.
    static glm::vec2 ShapeStick(glm::vec2 raw, float deadZone = kStickDeadZone);
    // A raw trigger 0..1: zero below the dead zone, then rescaled to 0..1.
    static float ShapeTrigger(float raw, float deadZone = kTriggerDeadZone);
};

} // namespace eng
