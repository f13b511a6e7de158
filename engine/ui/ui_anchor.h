// Pins an object to a point of the screen (an edge, a corner or the centre) plus an
// offset in UI units; applied by the UI root before every layout, so it follows window
// size changes. A layout whose screen, parent and own position are as the last one left
// them does nothing (the HUD's anchors are laid out every frame).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace eng {

class UIAnchor : public Component {
public:
    enum class side { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

    side anchorSide() const { return mSide; }
    glm::vec2 offset() const { return mOffset; }
    void Set(side s, glm::vec2 offset) {
        mSide = s;
        mOffset = offset;
        mLaidOut = false;
    }
    // The anchored point for a screen of `screen` UI units.
    static glm::vec2 Point(side s, glm::vec2 screen);
    void Apply(glm::vec2 screen);

private:
    side mSide = side::center;
    glm::vec2 mOffset{0, 0};
    // What the last layout saw and left: it stands while none of it changed.
    bool mLaidOut = false;
    glm::vec2 mLastScreen{0, 0};
    const Transform* mLastParent = nullptr;
    unsigned mLastParentVersion = 0;
    glm::vec3 mLastLocal{0, 0, 0};
};

} // namespace eng
