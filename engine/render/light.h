// Directional light (the sun): shines along its object's +z with a colour and intensity.
// The renderer uses the first enabled one of the world, or the render settings' sun.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace eng {

class Light : public Component {
public:
    Light();
    ~Light() override;

    glm::vec3 color{1.0f};
    float intensity = 1.0f;

    glm::vec3 Direction() const; // unit vector the light travels along
};

} // namespace eng
