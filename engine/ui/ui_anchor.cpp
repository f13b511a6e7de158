// Anchored positions.
#include "engine/ui/ui_anchor.h"

#include "engine/core/game_object.h"

namespace eng {

glm::vec2 UIAnchor::Point(side s, glm::vec2 screen) {
    const int i = static_cast<int>(s);
    const float fx = (i % 3) * 0.5f, fy = (i / 3) * 0.5f;
    return {screen.x * fx, screen.y * fy};
}

void UIAnchor::Apply(glm::vec2 screen) {
    const glm::vec2 p = Point(mSide, screen) + mOffset;
    Transform& t = transform();
    glm::vec3 world{p.x, p.y, t.position().z};
    if (t.parent()) {
        const glm::vec3 ps = t.parent()->lossyScale();
        if (ps.x == 0.0f || ps.y == 0.0f) return; // a hidden parent keeps its children where they are
        glm::vec3 local = t.parent()->InverseTransformPoint(world);
        if (local != t.localPosition()) t.SetLocalPosition(local);
    } else if (world != t.localPosition()) {
        t.SetLocalPosition(world);
    }
}

} // namespace eng
