// Collision world of one eng::World, on Bullet's collision library (detection only, no
// dynamics): the colliders' shapes and poses, ray casts, trigger contacts and the
// capsule sweeps of the character controller.
//
// Queries see collider poses as of the last SyncTransforms; size, trigger, layer and
// enabled changes are seen at once, and a new collider where its object is at the first
// query or sync after it was added. Everything here runs on the main thread. Results
// depend only on the calls made and the order colliders were added (deterministic).
#pragma once

#include "engine/physics/ray.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Collider;
class Transform;
class World;
struct PhysicsBody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of `world`, made on first use. It is dropped when its last
    // collider leaves, so do not keep the reference across frames.
    static PhysicsWorld& For(World& world);

    // Closest hit along `direction` (need not be unit) within `maxDistance` on the layers
    // of `mask`. A ray starting inside a box, sphere or capsule does not hit it. A zero
    // or bad direction, or a bad origin, hits nothing.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t mask,
                 RaycastHit& hit, TriggerQuery triggers = TriggerQuery::collide) const;
    // Every hit, nearest first (one per collider).
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       std::uint32_t mask, TriggerQuery triggers = TriggerQuery::collide) const;

    // Picks up moved transforms: only colliders whose transform version changed cost more
    // than a comparison. A pose with bad numbers or beyond kMaxCoordinate is logged once
    // and the collider keeps its previous pose.
    void SyncTransforms();
    // Compares trigger contacts with the last call and delivers OnTriggerEnter/Exit to
    // both objects of every pair that began or ended touching (once per change), exits
    // first, in collider order. A pair is a trigger with any other enabled collider
    // (or controller) of another object. Disabling a collider ends its contacts here;
    // destroying it ends them at once.
    void UpdateTriggers();

    std::size_t colliderCount() const;
    // Number of trigger pairs touching since the last UpdateTriggers.
    std::size_t triggerContactCount() const;
    // Collider pairs the broadphase has found overlapping and put to the group test since
    // this world was made: a measure of its work (tests, tuning).
    std::size_t broadphasePairChecks() const;

    // Internal: colliders register themselves.
    void Register(Collider& c);
    void Unregister(Collider& c);
    // New, reshaped (shape or trigger flag) and re-centred colliders are posed where
    // their transforms are at the next sync or query, and join the broadphase there:
    // copies built together at one spot and moved apart meet nothing on the way.
    void Rebuild(Collider& c); // shape or trigger flag changed
    void Repose(Collider& c);  // centre changed
    void SyncOne(Collider& c); // pose now (the controller after a move)

    // Internal, for the character controller: first solid (non-trigger) hit of a capsule
    // swept from `from` to `to` (cap centres `halfHeight` above and below, along y),
    // ignoring colliders in `ignore`'s hierarchy and hits it moves away from.
    struct SweepHit {
        bool hit = false;
        float distance = 0.0f; // along the sweep
        glm::vec3 normal{0.0f};
        glm::vec3 point{0.0f};
    };
    SweepHit SweepCapsule(float radius, float halfHeight, const glm::vec3& from, const glm::vec3& to,
                          std::uint32_t mask, const Transform* ignore) const;
    // Push that takes such a capsule at `at` out of the solids it overlaps (zero when free).
    glm::vec3 Depenetration(float radius, float halfHeight, const glm::vec3& at, std::uint32_t mask,
                            const Transform* ignore) const;

    // Positions beyond this (world units, per axis) are refused as bad input.
    static constexpr float kMaxCoordinate = 100000.0f;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace eng
