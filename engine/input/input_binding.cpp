// Binding text forms, labels and reads.
#include "engine/input/input_binding.h"

#include "engine/input/scancode.h"

namespace eng {
namespace {
// Turns a binding into storable text and back, gives it a label for the player and forwards its
// state queries to Input. Parse and Text share one mouse table indexed by code, so a mouse binding
// survives the round trip; key names come from Scancode.
constexpr const char* kMouseNames[] = {"right", "middle", "left"};
constexpr const char* kMouseLabels[] = {"Mouse Right", "Mouse Middle", "Mouse Left"};
static_assert(std::size(kMouseNames) == static_cast<std::size_t>(MouseButton::Count), "one name per button");
} // namespace

// A prefix counts only at position 0, and what follows must match a name exactly: "key:j" looks up
// "j" and becomes scancode 13.
std::optional<InputBinding> InputBinding::Parse(const std::string& text) {
    if (text.rfind("key:", 0) == 0) {
        if (std::optional<int> sc = Scancode::FromName(text.substr(4))) return Key(*sc);
        return std::nullopt;
    }
    if (text.rfind("mouse:", 0) == 0) {
        const std::string n = text.substr(6);
        for (std::size_t i = 0; i < std::size(kMouseNames); ++i)
            if (n == kMouseNames[i]) return Mouse(static_cast<MouseButton>(i));
    }
    return std::nullopt;
}

std::string InputBinding::Text() const {
    // code is a plain public int, so it is range-checked before it indexes the table.
    if (what == kind::mouse)
        return code >= 0 && code < static_cast<int>(MouseButton::Count) ? std::string("mouse:") + kMouseNames[code] : "";
    // A position without a name gives empty text, since Parse would reject a bare "key:".
    const std::string n = Scancode::Name(code);
    return n.empty() ? "" : "key:" + n;
}

std::string InputBinding::Label() const {
    if (what == kind::mouse)
        return code >= 0 && code < static_cast<int>(MouseButton::Count) ? kMouseLabels[code] : "?";
    return Input::ScancodeLabel(code);
}

bool InputBinding::Held() const {
    return what == kind::key ? Input::GetScancode(code) : Input::GetMouseButton(static_cast<MouseButton>(code));
}

bool InputBinding::Pressed() const {
    return what == kind::key ? Input::GetScancodeDown(code) : Input::GetMouseButtonDown(static_cast<MouseButton>(code));
}

bool InputBinding::Released() const {
    return what == kind::key ? Input::GetScancodeUp(code) : Input::GetMouseButtonUp(static_cast<MouseButton>(code));
}

} // namespace eng
