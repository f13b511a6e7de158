// Frustum planes (Gribb-Hartmann extraction) and box tests.
#include "engine/render/frustum.h"

namespace eng {

// Adds and subtracts rows of the matrix to get six planes whose normals point inward, so the box
// test can read a negative distance as outside.
Frustum::Frustum(const glm::mat4& m) {
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    mPlanes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : mPlanes) {
        float len = glm::length(glm::vec3(p));
        if (len > 0.0f) p /= len;
    }
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const glm::vec4& p : mPlanes) {
        // The box corner farthest along the normal: for normal (1, 0, -1) it is (max.x, max.y,
        // min.z). If even that one is behind the plane, the whole box is.
        glm::vec3 v(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z);
        if (glm::dot(glm::vec3(p), v) + p.w < 0.0f) return false;
    }
    return true;
}

} // namespace eng
