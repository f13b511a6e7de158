// Clip rectangle of a panel.
#include "engine/ui/ui_panel.h"

#include "engine/core/game_object.h"

#include <cmath>

namespace eng {

// Scales the clip size and centres it on the object's world position; absolute scales keep a
// mirrored object from flipping the extents' sign.
UIRect UIPanel::ClipRect() const {
    const glm::vec3 p = transform().position();
    const glm::vec3 s = transform().lossyScale();
    const float w = mClipSize.x * std::fabs(s.x), h = mClipSize.y * std::fabs(s.y);
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

} // namespace eng
