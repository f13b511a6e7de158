// What a collider hands the physics world: its kind and sizes in world units (scale applied).
#pragma once

#include "engine/physics/mesh_data.h"

#include <glm/glm.hpp>

#include <memory>

namespace eng {

struct ColliderShape {
    enum class Kind { none, box, sphere, capsule, mesh };
    Kind kind = Kind::none;
    glm::vec3 halfExtents{0.0f}; // box
    float radius = 0.0f;         // sphere, capsule
    float halfHeight = 0.0f;     // capsule: half the distance between the two cap centres
    int axis = 1;                // capsule: 0 x, 1 y, 2 z (local)
    std::shared_ptr<const MeshData> mesh; // mesh (local vertices)
    glm::vec3 meshScale{1.0f};            // mesh
};

} // namespace eng
