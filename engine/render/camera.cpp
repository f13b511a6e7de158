// Camera component: view and projection matrices.
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/render_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace eng {

Camera::Camera() { RenderList<Camera>::Add(this); }
Camera::~Camera() { RenderList<Camera>::Remove(this); }

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    glm::vec3 p = t.position();
    // The game's frame is left-handed (+x right, +y up, +z forward): the view keeps it, so
    // view space has +x to the screen's right and +z into the screen.
    return glm::lookAtLH(p, p + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const { return ProjectionMatrix(aspect, farClip); }

glm::mat4 Camera::ProjectionMatrix(float aspect, float farLimit) const {
    if (aspect <= 0.0f) aspect = 1.0f;
    const float farPlane = std::max(std::min(farClip, farLimit), nearClip * 2.0f);
    if (orthographic) {
        float h = orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farPlane);
    }
    // Left-handed (looking along +z), depth to GL's -1..1.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& viewportSize) const {
    const float aspect = viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f;
    return Physics::ScreenPointToRay(ViewMatrix(), ProjectionMatrix(aspect),
                                     glm::vec4(0.0f, 0.0f, viewportSize.x, viewportSize.y), screenPoint);
}

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    World* w = &World::Current();
    for (Camera* c : RenderList<Camera>::Items())
        if (&c->world() == w && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

} // namespace eng
