// Pad names and dead-zone shaping.
#include "engine/input/pad.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace eng {
namespace {
// Converts pad buttons and axes to and from their script names, and turns raw stick and trigger
// readings into values with a dead zone. Each name table is indexed by the enum's value, so its
// entries must stay in enum order; the asserts catch a missing name but not two swapped ones.
constexpr const char* kButtons[] = {"a",          "b",           "x",            "y",         "back",
                                    "guide",      "start",       "leftstick",    "rightstick", "leftshoulder",
                                    "rightshoulder", "dpup",     "dpdown",       "dpleft",    "dpright"};
static_assert(std::size(kButtons) == static_cast<std::size_t>(PadButton::Count), "one name per button");
constexpr const char* kAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
static_assert(std::size(kAxes) == static_cast<std::size_t>(PadAxis::Count), "one name per axis");
} // namespace

const char* Pad::ButtonName(PadButton b) {
    // Count has no entry, so it gets an empty name instead of a read past the table.
    return b == PadButton::Count ? "" : kButtons[static_cast<std::size_t>(b)];
}

std::optional<PadButton> Pad::ButtonFromName(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        if (name == kButtons[i]) return static_cast<PadButton>(i);
    return std::nullopt;
}

const char* Pad::AxisName(PadAxis a) { return a == PadAxis::Count ? "" : kAxes[static_cast<std::size_t>(a)]; }

std::optional<PadAxis> Pad::AxisFromName(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kAxes); ++i)
        if (name == kAxes[i]) return static_cast<PadAxis>(i);
    return std::nullopt;
}

std::string Pad::Names() {
    std::string out;
    for (const char* n : kButtons) out += (out.empty() ? "" : " ") + std::string(n);
    for (const char* n : kAxes) out += " " + std::string(n);
    return out;
}

glm::vec2 Pad::ShapeStick(glm::vec2 raw, float deadZone) {
    // NaN would slip through the comparisons below, so it is dealt with first.
    if (!std::isfinite(raw.x) || !std::isfinite(raw.y)) return {0, 0};
    raw = glm::clamp(raw, glm::vec2(-1.0f), glm::vec2(1.0f));
    const float len = glm::length(raw);
    if (len <= deadZone || deadZone >= 1.0f) return {0, 0};
    // With a dead zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5. The cap matters on
    // diagonals, where clamped components can still reach a length of about 1.41.
    const float shaped = std::min(1.0f, (len - deadZone) / (1.0f - deadZone));
    return raw / len * shaped;
}

float Pad::ShapeTrigger(float raw, float deadZone) {
    // Refusing a dead zone of 1 or more also keeps the divisor below above zero.
    if (!std::isfinite(raw) || raw <= deadZone || deadZone >= 1.0f) return 0.0f;
    return std::min(1.0f, (raw - deadZone) / (1.0f - deadZone));
}

} // namespace eng
