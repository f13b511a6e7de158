// Character controller: an upright capsule moved by explicit steps that slides along
// walls, steps up ledges no higher than `stepOffset`, keeps `skinWidth` between itself
// and what it touches, and reports what it touched. It is a solid collider itself
// (triggers see it, rays hit it) and never collides with its own object's hierarchy or
// with triggers.
//
// Bad input: a motion or a resulting position with bad numbers or beyond
// PhysicsWorld::kMaxCoordinate is refused with a log line and the character stays. A
// teleport (the transform set from outside) to such a place is refused at the next Move:
// the character goes back to its last good place.
#pragma once

#include "engine/physics/collider.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace eng {

// Bits of a Move's result.
struct CollisionFlags {
    static constexpr unsigned None = 0;
    static constexpr unsigned Sides = 1;
    static constexpr unsigned Above = 2;
    static constexpr unsigned Below = 4;
};

class CharacterController : public Collider {
public:
    // Moves by `motion` (world units) and returns the CollisionFlags bits of this move.
    unsigned Move(const glm::vec3& motion);

    // Standing on something after the last Move.
    bool isGrounded() const { return (mFlags & CollisionFlags::Below) != 0; }
    unsigned collisionFlags() const { return mFlags; }

    float height() const { return mHeight; }
    float radius() const { return mRadius; }
    float stepOffset() const { return mStepOffset; }
    float skinWidth() const { return mSkinWidth; }
    float slopeLimit() const { return mSlopeLimit; }
    std::uint32_t collisionMask() const { return mMask; }
    void SetHeight(float h);
    void SetRadius(float r);
    void SetStepOffset(float s);  // clamped to 0..height
    void SetSkinWidth(float s);   // clamped to 0.0001..radius
    void SetSlopeLimit(float deg); // steepest walkable slope, clamped to 0..90
    void SetCollisionMask(std::uint32_t mask) { mMask = mask; }

    ColliderShape Shape(const glm::vec3& absScale) const override;
    bool upright() const override { return true; }

    // Largest single motion accepted, world units.
    static constexpr float kMaxMotion = 10000.0f;

protected:
    void Awake() override;

private:
    bool GoodPlace(const glm::vec3& p) const;

    float mHeight = 2.0f;
    float mRadius = 0.5f;
    float mStepOffset = 0.3f;
    float mSkinWidth = 0.08f;
    float mSlopeLimit = 45.0f;
    std::uint32_t mMask = 0xFFFFFFFFu;
    unsigned mFlags = CollisionFlags::None;
    glm::vec3 mLastGood{0.0f};
};

} // namespace eng
