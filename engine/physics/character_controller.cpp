// Character controller: step up, slide along, step down, with the capsule sweeps of the
// physics world.
#include "engine/physics/character_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Move resolves a motion in phases on a working capsule centre `c`: out of overlaps, up by the
// step lift and rise, along with sliding, then down by the lift used and the fall. The transform
// is written only after the end position passes GoodPlace, so a refused move leaves no partial
// result. Two fields carry over between calls: mFlags, whose Below bit decides whether the next
// Move may step up, and mLastGood, the place to return to after a bad teleport.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;

} // namespace

// Gives the first Move a place to fall back to; without it that would be the origin.
void CharacterController::Awake() {
    glm::vec3 p = transform().position();
    if (GoodPlace(p)) mLastGood = p;
}

bool CharacterController::GoodPlace(const glm::vec3& p) const {
    const float lim = PhysicsWorld::kMaxCoordinate;
    return Finite(p) && std::abs(p.x) <= lim && std::abs(p.y) <= lim && std::abs(p.z) <= lim;
}

void CharacterController::SetHeight(float h) {
    mHeight = h;
    ShapeChanged();
}

void CharacterController::SetRadius(float r) {
    mRadius = r;
    ShapeChanged();
}

// std::clamp passes a NaN through, so numbers that are not finite become 0 first.
void CharacterController::SetStepOffset(float s) { mStepOffset = std::clamp(std::isfinite(s) ? s : 0.0f, 0.0f, mHeight); }

void CharacterController::SetSkinWidth(float s) {
    // The upper bound is raised to at least 0.0001 because std::clamp needs its low bound not to
    // exceed its high one.
    mSkinWidth = std::clamp(std::isfinite(s) ? s : 0.0f, 0.0001f, std::max(0.0001f, mRadius));
}

void CharacterController::SetSlopeLimit(float deg) { mSlopeLimit = std::clamp(std::isfinite(deg) ? deg : 0.0f, 0.0f, 90.0f); }

ColliderShape CharacterController::Shape(const glm::vec3& absScale) const {
    return CapsuleCollider::MakeShape(mRadius, mHeight, 1, absScale);
}

unsigned CharacterController::Move(const glm::vec3& motion) {
    Transform& t = transform();
    glm::vec3 start = t.position();
    if (!GoodPlace(start)) {
        Log::Warning("character \"" + gameObject().name() + "\" was placed at a bad position; it stays where it was");
        t.SetPosition(mLastGood);
        start = mLastGood;
    }
    if (!Finite(motion) || glm::length(motion) > kMaxMotion || !GoodPlace(start + motion)) {
        Log::Warning("character \"" + gameObject().name() + "\": bad move refused; it stays where it was");
        // A refusal returns the flags of the last completed move, so the grounded state survives
        // it.
        return mFlags;
    }
    PhysicsWorld* world = physicsWorld();
    if (!world || !hasShape()) {
        // Nothing to collide with as: the move goes through unchecked.
        t.SetPosition(start + motion);
        mLastGood = start + motion;
        mFlags = CollisionFlags::None;
        return mFlags;
    }
    ColliderShape cap = Shape(glm::abs(t.lossyScale()));
    const float r = cap.radius, hh = cap.halfHeight, skin = mSkinWidth;
    // Scaled but not rotated, in keeping with upright().
    const glm::vec3 offset = center() * glm::abs(t.lossyScale());
    const Transform* self = &t;
    // The least upward normal that counts as walkable, about 0.707 for 45 degrees. The small
    // margin keeps a slope right at the limit walkable despite rounding.
    const float walkable = std::cos(glm::radians(mSlopeLimit)) - 1e-4f;
    glm::vec3 c = start + offset;
    unsigned flags = CollisionFlags::None;

    // Out of anything that has come to overlap the capsule (a structure placed on it).
    for (int i = 0; i < 4; ++i) {
        // Repeated because a push out of one thing can lead into another.
        glm::vec3 push = world->Depenetration(r, hh, c, mMask, self);
        if (glm::length(push) < 1e-5f) break;
        c += push;
    }

    glm::vec3 horiz(motion.x, 0.0f, motion.z);
    float rise = std::max(motion.y, 0.0f);
    float fall = std::max(-motion.y, 0.0f);
    bool walking = glm::length(horiz) > kTiny;
    // Only a grounded walk that is not rising gets the lift, so a jump has no step to undo later.
    float step = (isGrounded() && walking && motion.y <= 0.0f) ? mStepOffset : 0.0f;

    // Up: the step lift plus any rise; a ceiling stops it.
    float stepUsed = 0.0f;
    if (step + rise > kTiny) {
        float want = step + rise;
        auto hit = world->SweepCapsule(r, hh, c, c + glm::vec3(0, want, 0), mMask, self);
        // Stops one skin short, and never moves backwards when the hit is already closer than
        // that.
        float moved = hit.hit ? std::max(0.0f, hit.distance - skin) : want;
        // A ceiling met by the step lift alone is not reported.
        if (hit.hit && rise > 0.0f) flags |= CollisionFlags::Above;
        stepUsed = std::min(moved, step);
        c.y += moved;
    }

    // Along: slide over walls, climb walkable slopes.
    glm::vec3 remaining = horiz;
    for (int i = 0; i < kSlideIterations; ++i) {
        float len = glm::length(remaining);
        if (len < kTiny) break;
        auto hit = world->SweepCapsule(r, hh, c, c + remaining, mMask, self);
        if (!hit.hit) {
            c += remaining;
            break;
        }
        glm::vec3 dir = remaining / len;
        float travel = std::max(0.0f, hit.distance - skin);
        c += dir * travel;
        glm::vec3 n = hit.normal;
        if (n.y < walkable) {
            flags |= CollisionFlags::Sides;
            n.y = 0.0f; // walls and ceilings: slide horizontally, never climb
            float nl = glm::length(n);
            // A level ceiling's normal has no horizontal part, hence no direction to slide in.
            if (nl < kTiny) break;
            n /= nl;
        }
        glm::vec3 rest = dir * (len - travel);
        // Removes the part of the motion that goes into the surface: (1, 0, 1) left over against
        // normal (-1, 0, 0) becomes (0, 0, 1). A walkable normal keeps its y, which turns the rest
        // uphill.
        remaining = rest - n * glm::dot(rest, n);
    }

    // Down: undo the step lift, fall, and look for ground a little further (resting one
    // skin above it counts as standing on it).
    float drop = stepUsed + fall;
    // The extra two skins find ground the capsule already rests on. With skin 0.08 and ground at
    // 0.08, the descent is 0 but Below is still set.
    auto ground = world->SweepCapsule(r, hh, c, c - glm::vec3(0, drop + 2.0f * skin, 0), mMask, self);
    if (ground.hit) {
        c.y -= std::min(drop, std::max(0.0f, ground.distance - skin));
        flags |= CollisionFlags::Below;
    } else {
        c.y -= drop;
    }

    glm::vec3 end = c - offset;
    if (!GoodPlace(end)) {
        Log::Warning("character \"" + gameObject().name() + "\": move ended at a bad position; refused");
        return mFlags;
    }
    t.SetPosition(end);
    mLastGood = end;
    mFlags = flags;
    world->SyncOne(*this);
    return flags;
}

} // namespace eng
