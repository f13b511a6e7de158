// Anchored positions.
#include "engine/ui/ui_anchor.h"

#include "engine/core/game_object.h"

namespace eng {

// Places an object at a screen point plus an offset, converted to its parent's space. Point reads
// the side as a cell of a 3 x 3 grid, so the enum must stay in row order: right is 5, column 2 and
// row 1, which gives (1280, 360) on 1280 x 720.
glm::vec2 UIAnchor::Point(side s, glm::vec2 screen) {
    const int i = static_cast<int>(s);
    const float fx = (i % 3) * 0.5f, fy = (i / 3) * 0.5f;
    return {screen.x * fx, screen.y * fy};
}

void UIAnchor::Apply(glm::vec2 screen) {
    Transform& t = transform();
    const Transform* parent = t.parent();
    const unsigned parentVersion = parent ? parent->version() : 0;
    // Comparing the local position means an object moved by other code is put back.
    if (mLaidOut && screen == mLastScreen && parent == mLastParent && parentVersion == mLastParentVersion &&
        t.localPosition() == mLastLocal)
        return;
    const glm::vec2 p = Point(mSide, screen) + mOffset;
    glm::vec3 world{p.x, p.y, t.position().z};
    if (parent) {
        const glm::vec3 ps = parent->lossyScale();
        // A zero scale has no inverse, so the point cannot be converted.
        if (ps.x == 0.0f || ps.y == 0.0f) {
            mLaidOut = false; // a hidden parent keeps its children where they are
            return;
        }
        glm::vec3 local = parent->InverseTransformPoint(world);
        if (local != t.localPosition()) t.SetLocalPosition(local);
    } else if (world != t.localPosition()) {
        t.SetLocalPosition(world);
    }
    mLaidOut = true;
    mLastScreen = screen;
    mLastParent = parent;
    mLastParentVersion = parent ? parent->version() : 0;
    mLastLocal = t.localPosition();
}

} // namespace eng
