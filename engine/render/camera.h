// Camera component: perspective (vertical field of view in degrees) or orthographic
// (half height in world units), clip planes, a culling mask by object layer and a depth
// order (lower depth draws first). The view looks along the object's +z with its +x to
// the screen's right and +y up, as the game's left-handed frame has it.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/ray.h"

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
    // World to view (left-handed: +x right, +y up, +z ahead) and view to GL clip space.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // The same with the far plane no farther than `farLimit`.
    glm::mat4 ProjectionMatrix(float aspect, float farLimit) const;
    // The ray from this camera through `screenPoint`, in pixels from the bottom-left
    // corner of a view of `viewportSize` pixels; it starts on the near plane.
    Ray ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& viewportSize) const;

    // The first enabled camera tagged "MainCamera" of the current world, or none.
    static Camera* Main();
};

} // namespace eng
