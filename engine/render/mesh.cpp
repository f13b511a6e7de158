// Mesh data helpers: bounds and flat-shaded triangle assembly.
#include "engine/render/mesh.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace eng {
namespace {
// Builds and measures triangle meshes on the CPU. The flat builders and Append add to the end of
// both arrays, offsetting new indices by the vertex count from before the addition, so existing
// ones stay valid. They leave bounds and version alone: after editing, RecalculateBounds and
// MarkChanged are separate calls.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Unit normal of the face a, b, c, toward its front; up for a degenerate face.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    return len > 0.0f ? n / len : glm::vec3(0, 1, 0);
}
} // namespace

Bounds Bounds::Transformed(const glm::mat4& m) const {
    const glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
    const glm::vec3 e = extents();
    // Each new half-size sums the absolute shares of the old three: (2, 1, 1) turned 90 degrees
    // about z gives (1, 2, 1).
    glm::vec3 w(0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) w[i] += std::abs(m[j][i]) * e[j];
    return {c - w, c + w};
}

Mesh::Mesh() : mId(NextMeshId()) {}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        // Without this an empty mesh would keep the inverted start values below as its box.
        bounds = {};
        return;
    }
    glm::vec3 lo(std::numeric_limits<float>::max());
    // Negated max, because numeric_limits<float>::min() is the smallest positive normal value.
    glm::vec3 hi(-std::numeric_limits<float>::max());
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds = {lo, hi};
}

void Mesh::AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color) {
    const glm::vec3 n = FaceNormal(a, b, c);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({a, n, color, {0, 0}});
    vertices.push_back({b, n, color, {1, 0}});
    vertices.push_back({c, n, color, {1, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void Mesh::AddFlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& color) {
    // Both triangles take the normal of a, b, c, so d should lie in their plane.
    const glm::vec3 n = FaceNormal(a, b, c);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({a, n, color, {0, 0}});
    vertices.push_back({b, n, color, {1, 0}});
    vertices.push_back({c, n, color, {1, 1}});
    vertices.push_back({d, n, color, {0, 1}});
    // The triangles share the diagonal a-c: with base 4 they are 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh::Append(const Mesh& other, const glm::mat4& m) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale, but
    // changes their length, hence the division below.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        glm::vec3 n = nm * v.normal;
        float len = glm::length(n);
        v.normal = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
        vertices.push_back(v);
    }
    // With 4 vertices here beforehand, the other mesh's index 2 becomes 6.
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

} // namespace eng
