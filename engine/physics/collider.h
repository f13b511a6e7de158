// Base of the colliders: a shape attached to a game object that follows its transform,
// sits on the object's layer, can be a trigger volume, and is switched with the
// component's enabled flag (and its object's activity).
//
// A collider joins its world's PhysicsWorld when it is added and leaves it when it is
// destroyed. Size, centre and trigger changes take effect at once (a new or changed
// collider is placed where its object is at the next query or sync, so a copy built at
// the origin and moved into place is only ever placed once); transform moves are picked
// up by PhysicsWorld::SyncTransforms (once per frame through Physics::Step).
// A collider without a usable size (zero or negative sizes, zero scale, bad numbers) is
// logged once and ignored by every query until its size is fixed.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider_shape.h"

#include <glm/glm.hpp>

namespace eng {

class PhysicsWorld;
struct PhysicsBody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return mTrigger; }
    void SetTrigger(bool on);
    // Offset of the shape from the object's origin, in local units (mesh colliders ignore it).
    const glm::vec3& center() const { return mCenter; }
    void SetCenter(const glm::vec3& c);

    // Registration number in its world, fixing the order of trigger call-backs.
    unsigned id() const;
    // False while the shape is ignored for want of a usable size.
    bool hasShape() const;

    // The shape in world units for an object of absolute scale `absScale`.
    virtual ColliderShape Shape(const glm::vec3& absScale) const = 0;

    // A collider that keeps its shape upright whatever the object's rotation (the
    // character controller); its centre is then offset without rotation.
    virtual bool upright() const { return false; }

    // Internal: the physics world's record of this collider.
    PhysicsBody* body() const { return mBody; }
    PhysicsWorld* physicsWorld() const { return mWorld; }

protected:
    void EngineAttached() override;
    void OnDestroy() override;
    // Derived setters call this after a size change: the shape is rebuilt now.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* mWorld = nullptr;
    PhysicsBody* mBody = nullptr;
    bool mTrigger = false;
    glm::vec3 mCenter{0.0f};
};

} // namespace eng
