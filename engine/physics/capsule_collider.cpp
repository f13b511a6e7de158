// Capsule collider sizes.
#include "engine/physics/capsule_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <algorithm>

namespace eng {

// Keeps the capsule's local sizes and derives a world-unit shape from them on request, with each
// accepted change passing through ShapeChanged.
void CapsuleCollider::SetRadius(float r) {
    mRadius = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    mHeight = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("capsule on \"" + gameObject().name() + "\": direction " + std::to_string(axis) +
                     " is not 0, 1 or 2; ignored");
        return;
    }
    mDirection = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::MakeShape(float radius, float height, int axis, const glm::vec3& absScale) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::capsule;
    s.axis = axis;
    float along = absScale[axis];
    // A capsule's cross section stays round, so the larger of the two cross scales wins; axis 1
    // compares axes 2 and 0.
    float across = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
    s.radius = radius * across;
    // At scale 1, radius 0.5 and height 2 leave 0.5; height 0.8 would give -0.1, so it is held at
    // 0.
    s.halfHeight = std::max(0.0f, 0.5f * height * along - s.radius);
    return s;
}

ColliderShape CapsuleCollider::Shape(const glm::vec3& absScale) const {
    return MakeShape(mRadius, mHeight, mDirection, absScale);
}

} // namespace eng
