// Mesh collider: a triangle mesh in the object's local space (both faces collide), for
// static scenery and aiming surfaces. It has no centre; the object's scale applies.
// Two mesh colliders never touch each other (no trigger contact between them).
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/mesh_data.h"

#include <memory>

namespace eng {

class MeshCollider : public Collider {
public:
    // The mesh is shared, not copied; it must not change while a collider uses it.
    // Bad meshes (no triangle with area, indices out of range, bad numbers) are logged
    // and the collider is ignored.
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    const std::shared_ptr<const MeshData>& mesh() const { return mMesh; }
    ColliderShape Shape(const glm::vec3& absScale) const override;

private:
    std::shared_ptr<const MeshData> mMesh;
};

} // namespace eng
