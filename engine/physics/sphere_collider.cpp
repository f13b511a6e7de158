// Sphere collider sizes.
#include "engine/physics/sphere_collider.h"

#include <algorithm>

namespace eng {

void SphereCollider::SetRadius(float r) {
    mRadius = r;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape(const glm::vec3& absScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::sphere;
    // The largest axis keeps it a sphere under uneven scale: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    s.radius = mRadius * std::max({absScale.x, absScale.y, absScale.z});
    return s;
}

} // namespace eng
