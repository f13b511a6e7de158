// Box collider sizes.
#include "engine/physics/box_collider.h"

namespace eng {

// Keeps full edge lengths and turns them into scaled half extents, rebuilding the shape after a
// size change.
void BoxCollider::SetSize(const glm::vec3& s) {
    mSize = s;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape(const glm::vec3& absScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::box;
    // An edge of 2 at scale 3 gives a half extent of 3.
    s.halfExtents = mSize * absScale * 0.5f;
    return s;
}

} // namespace eng
