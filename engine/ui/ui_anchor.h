// Pins an object to a point of the screen (an edge, a corner or the centre) plus an
// offset in UI units; applied by the UI root before every layout, so it follows window
// size changes.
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
    }
    // The anchored point for a screen of `screen` UI units.
    static glm::vec2 Point(side s, glm::vec2 screen);
    void Apply(glm::vec2 screen);

private:
    side mSide = side::center;
    glm::vec2 mOffset{0, 0};
};

} // namespace eng
