// Plain value types of the widget toolkit: rectangles and colours in UI units (the
// 800 x 480 reference frame, origin at the top-left corner, y down).
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>

namespace eng {

struct UIRect {
    float x = 0, y = 0, w = 0, h = 0; // top-left corner and size

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    glm::vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool empty() const { return !(w > 0.0f && h > 0.0f); }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    UIRect Intersect(const UIRect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    bool operator==(const UIRect&) const = default;
};

// Colour with alpha, components 0..1.
using UIColor = glm::vec4;

inline std::uint32_t PackColor(const UIColor& c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

} // namespace eng
