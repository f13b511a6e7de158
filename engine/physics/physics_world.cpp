// Physics world: one per eng::World, collider registration, shapes and poses.
#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world_local.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

namespace eng {
namespace {

// Keeps one Bullet collision object per registered collider in step with that collider's shape and
// transform. Register and Rebuild make the shape at once but leave the pose to Flush, which goes
// through UpdatePose to Place, where the body enters the broadphase. SyncTransforms flushes first
// and then goes over the bodies, skipping those whose transform version has not changed.
// BuildShape takes a body out of the broadphase, so a pose must follow before queries can find it
// again.
std::string Who(const Collider& c) { return "collider on \"" + c.gameObject().name() + "\""; }

bool Finite(float f) { return std::isfinite(f); }

// A usable shape: positive finite sizes (a box may be flat in one axis).
bool Usable(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::box: {
        const glm::vec3& h = s.halfExtents;
        if (!FiniteVec(h) || h.x < 0.0f || h.y < 0.0f || h.z < 0.0f) return false;
        // Two sizes are enough for a flat box: (1, 0, 2) counts 2 and passes, (1, 0, 0) is only a
        // line and fails.
        int nonZero = (h.x > 0.0f) + (h.y > 0.0f) + (h.z > 0.0f);
        return nonZero >= 2;
    }
    case ColliderShape::Kind::sphere:
        return Finite(s.radius) && s.radius > 0.0f;
    case ColliderShape::Kind::capsule:
        return Finite(s.radius) && s.radius > 0.0f && Finite(s.halfHeight) && s.halfHeight >= 0.0f &&
               s.axis >= 0 && s.axis <= 2;
    case ColliderShape::Kind::mesh:
        return s.mesh && !s.mesh->indices.empty() && FiniteVec(s.meshScale) && s.meshScale.x > 0.0f &&
               s.meshScale.y > 0.0f && s.meshScale.z > 0.0f;
    case ColliderShape::Kind::none:
        break;
    }
    return false;
}

} // namespace

PhysicsWorldMap& PhysicsWorlds() {
    static PhysicsWorldMap worlds;
    return worlds;
}

PhysicsWorld::PhysicsWorld() : m(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Impl declares the bodies after the Bullet world, so they are freed first; each object has to
    // leave that world here or it would hold dangling pointers. Colliders still alive lose their
    // back pointers for the same reason.
    for (auto& b : m->bodies) {
        if (b->inWorld) m->world.removeCollisionObject(&b->object);
        b->inWorld = false;
        if (Collider* c = b->ref.get()) {
            c->mWorld = nullptr;
            c->mBody = nullptr;
        }
    }
}

PhysicsWorld& PhysicsWorld::For(World& world) {
    auto& worlds = PhysicsWorlds();
    auto it = worlds.find(&world);
    if (it == worlds.end()) it = worlds.emplace(&world, std::make_unique<PhysicsWorld>()).first;
    return *it->second;
}

std::size_t PhysicsWorld::colliderCount() const { return m->bodies.size(); }
std::size_t PhysicsWorld::triggerContactCount() const { return m->contacts.size(); }
std::size_t PhysicsWorld::broadphasePairChecks() const { return m->pairFilter.checks; }

PhysicsBody* PhysicsWorld::Impl::Find(unsigned id) const {
    // Needs the list sorted by id. With ids 1, 2 and 5, looking for 3 stops at 5, whose id
    // differs, so the result is null.
    auto it = std::lower_bound(bodies.begin(), bodies.end(), id,
                               [](const std::unique_ptr<PhysicsBody>& b, unsigned v) { return b->id < v; });
    return (it != bodies.end() && (*it)->id == id) ? it->get() : nullptr;
}

void PhysicsWorld::Register(Collider& c) {
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody& b = *owned;
    b.collider = &c;
    b.ref = WeakRef<Collider>(&c);
    b.id = m->nextId++;
    // Broadphase callbacks get from a Bullet object back to its body through this pointer; the
    // body lives on the heap, so its address holds while the list grows.
    b.object.setUserPointer(&b);
    c.mWorld = this;
    c.mBody = &b;
    m->bodies.push_back(std::move(owned)); // ids only grow: the list stays sorted by id
    b.trigger = c.isTrigger();
    // BuildShape reads the scale, so it is set first. The absolute value turns a mirrored (-2, 1,
    // 1) into (2, 1, 1).
    b.builtScale = glm::abs(c.transform().lossyScale());
    m->BuildShape(b);
    m->MarkPending(b);
}

void PhysicsWorld::Rebuild(Collider& c) {
    PhysicsBody* b = c.mBody;
    if (!b) return;
    b->trigger = c.isTrigger();
    b->builtScale = glm::abs(c.transform().lossyScale());
    m->BuildShape(*b);
    m->MarkPending(*b);
}

void PhysicsWorld::Repose(Collider& c) {
    // An unforced UpdatePose only compares transform versions and would miss a changed centre; a
    // pending body is posed regardless.
    if (c.mBody) m->MarkPending(*c.mBody);
}

void PhysicsWorld::SyncOne(Collider& c) {
    if (c.mBody && !c.mBody->pending) m->UpdatePose(*c.mBody, false);
}

void PhysicsWorld::SyncTransforms() {
    m->Flush();
    for (auto& b : m->bodies) m->UpdatePose(*b, false);
}

void PhysicsWorld::Impl::MarkPending(PhysicsBody& b) {
    if (b.pending) return;
    b.pending = true;
    pending.push_back(b.id);
}

void PhysicsWorld::Impl::Flush() {
    if (pending.empty()) return;
    std::vector<unsigned> ids;
    // The list is emptied before the walk, so a body marked during it waits for the next flush
    // instead of growing the vector being read.
    ids.swap(pending);
    for (unsigned id : ids) {
        PhysicsBody* b = Find(id); // gone when its collider was destroyed meanwhile
        if (!b || !b->pending) continue;
        b->pending = false;
        // Forced, because a reshaped body may have an unchanged transform version and would
        // otherwise stay out of the broadphase.
        UpdatePose(*b, true);
    }
}

void PhysicsWorld::Impl::BuildShape(PhysicsBody& b) {
    // Bullet takes an object's group and mask when it is added, so a changed trigger flag also
    // needs the removal; Place adds it again with the new ones.
    if (b.inWorld) {
        world.removeCollisionObject(&b.object);
        b.inWorld = false;
    }
    b.desc = b.collider->Shape(b.builtScale);
    if (!Usable(b.desc)) {
        // A collider with no shape yet (a mesh collider before its mesh) is quietly left out.
        if (!b.shapeWarned && b.desc.kind != ColliderShape::Kind::none) Log::Warning(Who(*b.collider) + " has no usable size; ignored");
        b.shapeWarned = true;
        // Kind none makes usable() false and keeps UpdatePose from calling Place, so the body
        // stays registered but out of the broadphase until a rebuild gives it a shape.
        b.desc = ColliderShape{};
        b.shape.reset();
        b.meshShape.reset();
        b.meshArray.reset();
        b.object.setCollisionShape(nullptr);
        return;
    }
    b.shapeWarned = false;
    const ColliderShape& d = b.desc;
    std::unique_ptr<btCollisionShape> shape;
    switch (d.kind) {
    case ColliderShape::Kind::box: {
        auto box = std::make_unique<btBoxShape>(ToBt(d.halfExtents));
        float smallest = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
        // A smallest half extent of 0.05 gives a margin of 0.025, from 0.08 up it is 0.04, and a
        // flat box gets 0.
        box->setMargin(std::min(0.04f, smallest * 0.5f)); // keeps the outer size exact
        shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::sphere:
        shape = std::make_unique<btSphereShape>(d.radius);
        break;
    case ColliderShape::Kind::capsule:
        // Bullet's height runs between the cap centres: radius 0.5 and half height 1 pass 2, for a
        // total length of 3.
        if (d.axis == 0)
            shape = std::make_unique<btCapsuleShapeX>(d.radius, 2.0f * d.halfHeight);
        else if (d.axis == 2)
            shape = std::make_unique<btCapsuleShapeZ>(d.radius, 2.0f * d.halfHeight);
        else
            shape = std::make_unique<btCapsuleShape>(d.radius, 2.0f * d.halfHeight);
        break;
    case ColliderShape::Kind::mesh: {
        const MeshData& mesh = *d.mesh;
        // Bullet reads the shared arrays in place and never writes them.
        b.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.indices.size() / 3), const_cast<int*>(mesh.indices.data()),
            static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh.vertices.size()),
            const_cast<btScalar*>(&mesh.vertices[0].x), static_cast<int>(sizeof(glm::vec3)));
        b.meshShape = std::make_unique<btBvhTriangleMeshShape>(b.meshArray.get(), true);
        shape = std::make_unique<btScaledBvhTriangleMeshShape>(b.meshShape.get(), ToBt(d.meshScale));
        break;
    }
    case ColliderShape::Kind::none:
        break;
    }
    b.shape = std::move(shape);
    b.object.setCollisionShape(b.shape.get());
    if (b.trigger)
        b.object.setCollisionFlags(b.object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    else
        b.object.setCollisionFlags(b.object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void PhysicsWorld::Impl::UpdatePose(PhysicsBody& b, bool force) {
    Collider& c = *b.collider;
    const Transform& t = c.transform();
    unsigned v = t.version();
    if (!force && v == b.version) return;
    b.version = v;
    glm::vec3 scale = glm::abs(t.lossyScale());
    if (scale != b.builtScale) {
        b.builtScale = scale;
        BuildShape(b);
    }
    bool mesh = b.desc.kind == ColliderShape::Kind::mesh;
    glm::vec3 p;
    glm::quat q;
    if (c.upright()) {
        // Upright colliders ignore rotation: position (5, 0, 0), centre (0, 1, 0) and scale (1, 2,
        // 1) give (5, 2, 0).
        p = t.position() + c.center() * scale;
        q = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    } else {
        p = mesh ? t.position() : t.TransformPoint(c.center());
        q = t.rotation();
    }
    bool ok = FiniteVec(p) && std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate &&
              std::abs(p.z) <= kMaxCoordinate && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
              std::isfinite(q.w);
    if (ok) {
        b.poseWarned = false;
        b.position = p;
        b.rotation = glm::normalize(q);
        b.posed = true;
    } else {
        if (!b.poseWarned) Log::Warning(Who(c) + ": bad position; the collider keeps its last place");
        b.poseWarned = true;
        // One still in the broadphase stays as it is; a reshaped one goes back at its last place.
        if (b.inWorld || !b.posed) return;
    }
    if (b.desc.kind != ColliderShape::Kind::none) Place(b);
}

// Sets the object's pose; one out of the broadphase joins it there.
void PhysicsWorld::Impl::Place(PhysicsBody& b) {
    b.object.setWorldTransform(btTransform(ToBt(b.rotation), ToBt(b.position)));
    if (b.inWorld) {
        world.updateSingleAabb(&b.object);
        return;
    }
    // A solid has group 1 and mask 2, so two solids fail the filter (1 & 2 is 0); a solid and a
    // trigger pass, since 1 & 3 and 2 & 2 are both non-zero.
    world.addCollisionObject(&b.object, b.trigger ? kGroupTrigger : kGroupSolid,
                             b.trigger ? (kGroupSolid | kGroupTrigger) : kGroupTrigger);
    b.inWorld = true;
}

} // namespace eng
