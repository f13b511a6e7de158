// Projector (the build preview's footprint): a coloured rectangle of `size` (x by z)
// cast straight down from the object onto surfaces up to `distance` below it. It is
// drawn as a decal at the first receiving height, the top of the highest render bounds
// under its centre whose layer is in `receiverMask` (the floor when nothing else is
// there), lifted slightly against z-fighting.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace eng {

class Projector : public Component {
public:
    Projector();
    ~Projector() override;

    glm::vec2 size{2.0f, 2.0f};
    glm::vec4 color{0.3f, 1.0f, 0.4f, 0.45f};
    float distance = 10.0f;
    std::uint32_t receiverMask = 0xffffffffu;
};

} // namespace eng
