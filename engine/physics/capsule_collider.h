// Capsule collider: `height` (total, caps included) along `direction` (0 x, 1 y, 2 z) and
// `radius`, local units. A height below twice the radius gives a sphere.
#pragma once

#include "engine/physics/collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    float radius() const { return mRadius; }
    float height() const { return mHeight; }
    int direction() const { return mDirection; }
    void SetRadius(float r);
    void SetHeight(float h);
    void SetDirection(int axis); // 0..2; other values are logged and ignored
    ColliderShape Shape(const glm::vec3& absScale) const override;

    // The capsule of a given local radius, height and axis under an object scale.
    static ColliderShape MakeShape(float radius, float height, int axis, const glm::vec3& absScale);

private:
    float mRadius = 0.5f;
    float mHeight = 2.0f;
    int mDirection = 1;
};

} // namespace eng
