// Box collider: an oriented box of `size` (full edge lengths, local units) around the centre.
// A box needs at least two non-zero edges (a flat plate is fine, a line or point is not).
#pragma once

#include "engine/physics/collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return mSize; }
    void SetSize(const glm::vec3& s);
    ColliderShape Shape(const glm::vec3& absScale) const override;

private:
    glm::vec3 mSize{1.0f};
};

} // namespace eng
