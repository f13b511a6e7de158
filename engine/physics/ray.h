// Rays and ray-cast hits of the physics world, layer masks over the object layers 0..31.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace eng {

class Collider;
class GameObject;

// Every layer; a mask is a 32-bit set of object layers (bit n = layer n).
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr std::uint32_t LayerBit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : 0u; }

// Rays longer than this (including an unlimited length) are cut to it, in world units.
constexpr float kMaxRayLength = 100000.0f;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Whether a query sees trigger volumes (by default it does, so that creatures' trigger
// parts can be struck).
enum class TriggerQuery { collide, ignore };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // unit, facing the ray
    float distance = 0.0f;  // from the ray origin, world units
    // The collider hit; valid until the end of the frame (destruction is deferred).
    Collider* collider = nullptr;
    GameObject* gameObject() const;
};

} // namespace eng
