// Private to engine/physics: the Bullet objects behind PhysicsWorld and its colliders.
#pragma once

#include "engine/core/weak_ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

// Broadphase groups: only pairs with a trigger in them are tracked by the pair cache.
constexpr int kGroupSolid = 1;
constexpr int kGroupTrigger = 2;

struct PhysicsBody {
    Collider* collider = nullptr;
    WeakRef<Collider> ref;
    unsigned id = 0;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape; // what the object uses
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape; // unscaled, wrapped by `shape`
    ColliderShape desc;
    glm::vec3 builtScale{0.0f}; // abs scale the shape was built for
    glm::vec3 position{0.0f};   // shape centre, world
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    unsigned version = 0; // transform version last synced
    bool inWorld = false;
    bool trigger = false;
    bool posed = false; // has had a valid pose
    bool pending = false; // new, reshaped or re-centred: posed again at the next flush
    bool shapeWarned = false;
    bool poseWarned = false;

    bool usable() const { return inWorld && desc.kind != ColliderShape::Kind::none; }
};

// Bullet's group and mask test, counting the pairs the broadphase puts to it.
struct CountingPairFilter : btOverlapFilterCallback {
    mutable std::size_t checks = 0;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        ++checks;
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    }
};

struct PhysicsWorld::Impl {
    CountingPairFilter pairFilter; // outlives the broadphase that calls it
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    unsigned nextId = 1;
    // Touching trigger pairs (lower id first), sorted.
    std::vector<std::pair<unsigned, unsigned>> contacts;
    // Ids of the bodies waiting to be posed and put in the broadphase, in marking order.
    std::vector<unsigned> pending;

    Impl() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter); }

    PhysicsBody* Find(unsigned id) const;
    // Shape and trigger flags from the collider; takes the body out of the broadphase.
    void BuildShape(PhysicsBody& b);
    // Pose from the transform (when its version changed, or always with `force`); puts a
    // shaped body that is out of the broadphase back in.
    void UpdatePose(PhysicsBody& b, bool force);
    void Place(PhysicsBody& b);
    void MarkPending(PhysicsBody& b);
    // Poses the pending bodies where their transforms are now: each joins the broadphase
    // once, at its real place. Every query starts with it; nearly free when none wait.
    void Flush();
};

// The physics world of each eng::World (see PhysicsWorld::For).
using PhysicsWorldMap = std::unordered_map<const World*, std::unique_ptr<PhysicsWorld>>;
PhysicsWorldMap& PhysicsWorlds();

// Ray tests in the shape's own terms; distance along a unit direction, false for a miss or
// when the origin is inside a solid primitive.
bool RayPrimitive(const PhysicsBody& b, const glm::vec3& origin, const glm::vec3& dir, float maxDist,
                  float& dist, glm::vec3& normal);

// Overlap of two shaped bodies for the shape pairs it knows (`decided` says whether it did).
bool OverlapPrimitives(const PhysicsBody& a, const PhysicsBody& b, bool& decided);

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

inline bool FiniteVec(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace eng
