// Camera component: view and projection matrices.
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_list.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Camera::Camera() { RenderList<Camera>::Add(this); }
Camera::~Camera() { RenderList<Camera>::Remove(this); }

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    glm::vec3 p = t.position();
    // Looking along +z with +y up; glm's lookAt builds a right-handed view (camera looks
    // down its -z), so the target is ahead along our forward.
    return glm::lookAt(p, p + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (aspect <= 0.0f) aspect = 1.0f;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    World* w = &World::Current();
    for (Camera* c : RenderList<Camera>::Items())
        if (&c->world() == w && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

} // namespace eng
