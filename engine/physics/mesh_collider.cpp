// Mesh collider: mesh checks and its shape.
#include "engine/physics/mesh_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <cmath>

namespace eng {
namespace {

// Empty when the mesh is fit to collide, else why not.
std::string Check(const MeshData& mesh) {
    // Emptiness needs its own test, as 0 % 3 is 0 too.
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return "its index count is not a positive multiple of 3";
    for (const glm::vec3& v : mesh.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not a number";
    bool area = false;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            int ix = mesh.indices[i + k];
            // The sign is tested before the cast, which would turn a negative index into a huge
            // one. All three indices are checked before the vertices are read below.
            if (ix < 0 || static_cast<std::size_t>(ix) >= mesh.vertices.size()) return "an index is out of range";
        }
        const glm::vec3& a = mesh.vertices[mesh.indices[i]];
        // The cross product is twice the triangle's area long, so legs of 1 and 1 at a right angle
        // give 1. One triangle above the threshold is enough; flat ones beside it are allowed.
        glm::vec3 n = glm::cross(mesh.vertices[mesh.indices[i + 1]] - a, mesh.vertices[mesh.indices[i + 2]] - a);
        if (glm::dot(n, n) > 1e-20f) area = true;
    }
    return area ? "" : "no triangle has an area";
}

} // namespace

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    if (mesh) {
        std::string why = Check(*mesh);
        if (!why.empty()) {
            Log::Warning("mesh collider on \"" + gameObject().name() + "\": " + why + "; ignored");
            // A rejected mesh also displaces the previous one, leaving the collider without a
            // shape, just as a null argument does.
            mesh.reset();
        }
    }
    mMesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape(const glm::vec3& absScale) const {
    ColliderShape s;
    // The default kind is none, which hasShape() reports as false.
    if (!mMesh) return s;
    s.kind = ColliderShape::Kind::mesh;
    s.mesh = mMesh;
    s.meshScale = absScale;
    return s;
}

} // namespace eng
