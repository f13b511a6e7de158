// The shared fallback material.
#include "engine/render/material.h"

namespace eng {

// Builds the fallback once, on the first call, and hands out that same instance each time, so a
// change made through one pointer shows everywhere.
std::shared_ptr<Material> Material::Magenta() {
    static const auto m = [] {
        auto mat = std::make_shared<Material>();
        mat->name = "fallback-magenta";
        mat->shader = shading::unlit;
        mat->color = {1.0f, 0.0f, 1.0f, 1.0f};
        mat->vertexColor = false;
        return mat;
    }();
    return m;
}

} // namespace eng
