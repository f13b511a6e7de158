// Physics world: ray casts and the capsule sweeps and overlap pushes of the controller.
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_local.h"

#include <algorithm>

namespace eng {
namespace {

// Enabled, shaped, on the mask and (for rays) allowed as a trigger.
bool Eligible(const PhysicsBody* b, std::uint32_t mask, bool triggers) {
    if (!b || !b->usable()) return false;
    if (b->trigger && !triggers) return false;
    const Collider* c = b->collider;
    // Enabled state and the layer below are read from the collider on each call, so changing them
    // needs no rebuild; the body stays in the broadphase and is just passed over.
    if (c->destroyed() || !c->isActiveAndEnabled()) return false;
    return (mask & LayerBit(c->gameObject().layer())) != 0;
}

// True for the root itself and anything below it; with no root nothing is excluded.
bool InHierarchy(const Collider* c, const Transform* root) {
    if (!root) return false;
    const Transform* t = &c->transform();
    return t == root || t->IsChildOf(*root);
}

// Bullet calls process for the bodies whose boxes the ray crosses, and the exact test happens
// there. Raycast keeps one hit, RaycastAll collects them. m_lambda_max stays at full length after
// a hit, since RaycastAll also needs the bodies behind it.
struct RayCollector : btBroadphaseRayCallback {
    glm::vec3 origin, dir;
    float maxDist;
    std::uint32_t mask;
    bool triggers;
    bool all;
    RaycastHit best;
    bool found = false;
    std::vector<std::pair<unsigned, RaycastHit>> hits; // collider id, hit

    RayCollector(const glm::vec3& o, const glm::vec3& d, float len, std::uint32_t m, bool t, bool a)
        : origin(o), dir(d), maxDist(len), mask(m), triggers(t), all(a) {
        for (int i = 0; i < 3; ++i) {
            // The box test multiplies by these inverses; a zero component gets a huge one instead
            // of a division by zero. Direction (0.6, 0, -0.8) gives about (1.67, BT_LARGE_FLOAT,
            // -1.25), and only the third sign is set.
            m_rayDirectionInverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        m_lambda_max = len;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* b = static_cast<const PhysicsBody*>(obj->getUserPointer());
        if (!Eligible(b, mask, triggers)) return true;
        float dist = 0.0f;
        glm::vec3 normal(0.0f);
        if (b->desc.kind == ColliderShape::Kind::mesh) {
            if (!RayMesh(*b, dist, normal)) return true;
        } else if (!RayPrimitive(*b, origin, dir, maxDist, dist, normal)) {
            return true;
        }
        RaycastHit h;
        h.point = origin + dir * dist;
        h.normal = normal;
        h.distance = dist;
        h.collider = b->collider;
        if (all) {
            hits.emplace_back(b->id, h);
        } else if (!found || dist < best.distance || (dist == best.distance && b->id < best.collider->id())) {
            best = h;
            found = true;
        }
        return true;
    }

    bool RayMesh(const PhysicsBody& b, float& dist, glm::vec3& normal) const {
        btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDist);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        btTransform tf(btQuaternion::getIdentity(), from), tt(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(tf, tt, const_cast<btCollisionObject*>(&b.object), b.shape.get(),
                                        b.object.getWorldTransform(), cb);
        if (!cb.hasHit()) return false;
        // The fraction is of the full ray: 0.25 with maxDist 40 is a distance of 10.
        dist = cb.m_closestHitFraction * maxDist;
        normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
        if (glm::dot(normal, dir) > 0.0f) normal = -normal; // both faces collide
        return true;
    }
};

bool CleanRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& dir, float& len) {
    // NaN is tested on its own because NaN <= 0 is false and would slip through; an infinite
    // maxDistance is accepted and capped below.
    if (!FiniteVec(origin) || !FiniteVec(direction) || std::isnan(maxDistance) || maxDistance <= 0.0f) return false;
    float l = glm::length(direction);
    // Finite but huge directions, such as (1e30, 0, 0), overflow to an infinite length and are
    // refused.
    if (!(l > 1e-12f) || !std::isfinite(l)) return false;
    dir = direction / l;
    len = std::min(maxDistance, kMaxRayLength);
    return true;
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    std::uint32_t mask;
    const Transform* ignore;
    btVector3 motion;

    SweepCallback(const btVector3& from, const btVector3& to, std::uint32_t m, const Transform* ig)
        : ClosestConvexResultCallback(from, to), mask(m), ignore(ig), motion(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Replaces Bullet's group and mask test, which would turn away every solid: their mask
        // holds only the trigger group, and a query's default group is 1.
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* b = static_cast<const PhysicsBody*>(obj->getUserPointer());
        return Eligible(b, mask, false) && !InHierarchy(b->collider, ignore);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet may hand over the normal in the object's own space; it is turned to world space
        // to compare with the motion. For motion (0, 0, 2), a wall with normal (0, 0, -1) gives -2
        // and is kept, a floor with (0, 1, 0) gives 0 and is skipped. Returning the current
        // fraction leaves the search range as it was, so obstacles farther on still count.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the capsule slides along or leaves are no obstacle.
        if (n.dot(motion) >= -1e-6f * motion.length()) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    std::uint32_t mask;
    const Transform* ignore;
    const btCollisionObject* self;
    glm::vec3 push{0.0f};

    OverlapCallback(std::uint32_t m, const Transform* ig, const btCollisionObject* s) : mask(m), ignore(ig), self(s) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == self) return false;
        auto* b = static_cast<const PhysicsBody*>(obj->getUserPointer());
        return Eligible(b, mask, false) && !InHierarchy(b->collider, ignore);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance. Contacts no deeper than 1e-4 are dropped,
        // so a capsule just touching a surface is not nudged.
        float depth = -cp.getDistance();
        if (depth <= 1e-4f) return 0;
        // The normal points from body 1 to body 0.
        glm::vec3 n = ToGlm(cp.m_normalWorldOnB);
        // The probe can be either body of the contact; the flip makes the push move the probe out,
        // not the solid.
        if (w0->getCollisionObject() != self) n = -n;
        glm::vec3 p = n * depth;
        // Two floor contacts each 0.05 deep push up by 0.05, not 0.1, while a wall on another axis
        // adds its own part.
        for (int i = 0; i < 3; ++i) // the largest push per axis and sign, not their sum
            push[i] = (p[i] > 0.0f) ? std::max(push[i], p[i]) : std::min(push[i], p[i]);
        return 0;
    }
};

} // namespace

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t mask,
                           RaycastHit& hit, TriggerQuery triggers) const {
    // Bodies added or reshaped since the last sync enter the broadphase here; without this the ray
    // would miss them.
    m->Flush();
    glm::vec3 dir;
    float len;
    if (!CleanRay(origin, direction, maxDistance, dir, len)) return false;
    RayCollector rc(origin, dir, len, mask, triggers == TriggerQuery::collide, false);
    m->broadphase.rayTest(ToBt(origin), ToBt(origin + dir * len), rc);
    if (rc.found) hit = rc.best;
    return rc.found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t mask, TriggerQuery triggers) const {
    std::vector<RaycastHit> out;
    m->Flush();
    glm::vec3 dir;
    float len;
    if (!CleanRay(origin, direction, maxDistance, dir, len)) return out;
    RayCollector rc(origin, dir, len, mask, triggers == TriggerQuery::collide, true);
    m->broadphase.rayTest(ToBt(origin), ToBt(origin + dir * len), rc);
    // Ties fall back to the id, which is the order of registration, so the result does not depend
    // on how the broadphase was walked.
    std::sort(rc.hits.begin(), rc.hits.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    out.reserve(rc.hits.size());
    for (auto& h : rc.hits) out.push_back(h.second);
    return out;
}

PhysicsWorld::SweepHit PhysicsWorld::SweepCapsule(float radius, float halfHeight, const glm::vec3& from,
                                                  const glm::vec3& to, std::uint32_t mask,
                                                  const Transform* ignore) const {
    SweepHit out;
    float len = glm::length(to - from);
    // A sweep with no length, or a NaN one, has no direction; it reports no hit even if the
    // capsule already overlaps something, which is for Depenetration to find.
    if (!(len > 1e-7f)) return out;
    m->Flush();
    btCapsuleShape shape(radius, 2.0f * halfHeight);
    btVector3 f = ToBt(from), t = ToBt(to);
    SweepCallback cb(f, t, mask, ignore);
    m->world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), f),
                             btTransform(btQuaternion::getIdentity(), t), cb);
    if (!cb.hasHit()) return out;
    out.hit = true;
    out.distance = cb.m_closestHitFraction * len;
    glm::vec3 n = ToGlm(cb.m_hitNormalWorld);
    float nl = glm::length(n);
    // A zero normal cannot be normalised; the fallback faces against the motion.
    out.normal = nl > 0.0f ? n / nl : -(to - from) / len;
    out.point = ToGlm(cb.m_hitPointWorld);
    return out;
}

glm::vec3 PhysicsWorld::Depenetration(float radius, float halfHeight, const glm::vec3& at, std::uint32_t mask,
                                      const Transform* ignore) const {
    m->Flush();
    btCapsuleShape shape(radius, 2.0f * halfHeight);
    // The probe lives on the stack and is never added to the world; contactTest checks it against
    // the bodies there, and their contacts reach OverlapCallback. With no overlap the push stays
    // zero.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
    OverlapCallback cb(mask, ignore, &probe);
    m->world.contactTest(&probe, cb);
    return cb.push;
}

} // namespace eng
