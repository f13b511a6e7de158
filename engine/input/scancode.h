// Keyboard scancodes: a key's physical position (USB usage numbers, the values SDL uses),
// named by the US layout's label in lower case ("w", "space", "leftbracket", "kp_enter").
// Bindings and scripts name keys this way, so they survive a change of keyboard layout;
// what the player reads is the layout's own label (Input::ScancodeLabel).
#pragma once

#include <optional>
#include <string>

namespace eng {

class Scancode {
public:
    static constexpr int kCount = 512;

    // The stable name of a known position, "" for others.
    static std::string Name(int code);
    // The code of a stable name; single letters and digits too ("j", "7").
    static std::optional<int> FromName(const std::string& name);
    // The US label, for screens when the platform cannot tell the layout's ("J", "Space", "[").
    static std::string UsLabel(int code);
};

} // namespace eng
