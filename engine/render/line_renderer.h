// A straight line between two points (the hook rope, the fishing line) drawn as a flat
// ribbon of `width` world units that faces the camera. Points are world positions unless
// `useWorldSpace` is off, then they are in the object's local space.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace eng {

class LineRenderer : public Component {
public:
    LineRenderer();
    ~LineRenderer() override;

    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    float width = 0.02f;
    glm::vec4 color{1.0f};
    bool useWorldSpace = true;

    void SetPositions(const glm::vec3& a, const glm::vec3& b) {
        start = a;
        end = b;
    }
    glm::vec3 WorldStart() const;
    glm::vec3 WorldEnd() const;
};

} // namespace eng
