// Triangles a widget emits for one frame: positions in UI units, texture coordinates in
// its atlas and packed colours. The batcher clips them to the panel and merges runs
// that share an atlas into one draw call.
#pragma once

#include "engine/ui/ui_types.h"

#include <cstdint>
#include <vector>

namespace eng {

class Atlas;

struct UIVertex {
    glm::vec2 pos;
    glm::vec2 uv;
    std::uint32_t color;
};

class UIGeometry {
public:
    // Vertices in threes (triangles).
    std::vector<UIVertex> verts;
    const Atlas* atlas = nullptr;

    void Clear() {
        verts.clear();
        atlas = nullptr;
    }
    // An axis-aligned quad: rect in UI units, uv corners (u0, v0) top-left.
    void Quad(const UIRect& r, glm::vec2 uv0, glm::vec2 uv1, std::uint32_t color) {
        Quad({r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}, uv0, {uv1.x, uv0.y}, uv1,
             {uv0.x, uv1.y}, color);
    }
    void Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc,
              glm::vec2 ud, std::uint32_t color) {
        verts.push_back({a, ua, color});
        verts.push_back({b, ub, color});
        verts.push_back({c, uc, color});
        verts.push_back({a, ua, color});
        verts.push_back({c, uc, color});
        verts.push_back({d, ud, color});
    }
    void Triangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
        verts.push_back(a);
        verts.push_back(b);
        verts.push_back(c);
    }
};

} // namespace eng
