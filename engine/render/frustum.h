// View frustum planes from a view-projection matrix, for culling world bounds.
#pragma once

#include "engine/render/mesh.h"

#include <glm/glm.hpp>

#include <array>

namespace eng {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProj);
    // False only when the box lies wholly outside one plane (conservative).
    bool Intersects(const Bounds& b) const;

private:
    std::array<glm::vec4, 6> mPlanes;
};

} // namespace eng
