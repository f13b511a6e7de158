// Collider base: joining and leaving the physics world, trigger flag and centre.
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_local.h"

namespace eng {

Collider::~Collider() {
    // Normally gone already through OnDestroy; this covers a world torn down around it.
    if (mWorld) mWorld->Unregister(*this);
}

void Collider::EngineAttached() { PhysicsWorld::For(world()).Register(*this); }

void Collider::OnDestroy() {
    if (mWorld) mWorld->Unregister(*this);
}

unsigned Collider::id() const { return mBody ? mBody->id : 0; }

bool Collider::hasShape() const { return mBody && mBody->desc.kind != ColliderShape::Kind::none; }

void Collider::SetTrigger(bool on) {
    if (mTrigger == on) return;
    mTrigger = on;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& c) {
    mCenter = c;
    if (mWorld) mWorld->Repose(*this); // seen by the next query
}

void Collider::ShapeChanged() {
    if (mWorld) mWorld->Rebuild(*this);
}

} // namespace eng
