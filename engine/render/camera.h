// Camera component: perspective (vertical field of view in degrees) or orthographic
// (half height in world units), clip planes, a culling mask by object layer and a depth
// order (lower depth draws first). The view looks along the object's +z.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace eng {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClip = 0.1f;
    float farClip = 2000.0f;
    std::uint32_t cullingMask = 0xffffffffu;
    int depth = 0;
    // Clears colour and depth before drawing when set; otherwise only depth.
    bool clearColor = true;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // The first enabled camera tagged "MainCamera" of the current world, or none.
    static Camera* Main();
};

} // namespace eng
