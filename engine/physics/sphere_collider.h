// Sphere collider: `radius` in local units, scaled by the largest axis of the object's scale.
#pragma once

#include "engine/physics/collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius() const { return mRadius; }
    void SetRadius(float r);
    ColliderShape Shape(const glm::vec3& absScale) const override;

private:
    float mRadius = 0.5f;
};

} // namespace eng
