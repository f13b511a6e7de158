// One keyboard or mouse input an action can be bound to: a key position (scancode) or a
// mouse button. Its text form names the key by position ("key:space", "key:j",
// "mouse:right"), so a stored binding survives a change of keyboard layout; its label is
// what the player's layout prints on the key.
#pragma once

#include "engine/input/input.h"

#include <optional>
#include <string>

namespace eng {

struct InputBinding {
    enum class kind { key, mouse };
    kind what = kind::key;
    int code = 0; // scancode, or the MouseButton's value

    static InputBinding Key(int scancode) { return {kind::key, scancode}; }
    static InputBinding Mouse(MouseButton b) { return {kind::mouse, static_cast<int>(b)}; }

    // "key:NAME" (engine/input/scancode.h) or "mouse:left|right|middle"; none otherwise.
    static std::optional<InputBinding> Parse(const std::string& text);
    std::string Text() const;
    // The layout's key name ("J", "Space"; Input::ScancodeLabel) or the mouse button's.
    std::string Label() const;

    // The frame's state through eng::Input.
    bool Held() const;
    bool Pressed() const;
    bool Released() const;

    bool operator==(const InputBinding& o) const { return what == o.what && code == o.code; }
};

} // namespace eng
