// Directional light component.
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/render_list.h"

namespace eng {

// Keeps each light listed from construction to destruction and takes its direction from the
// object's forward axis.
Light::Light() { RenderList<Light>::Add(this); }
Light::~Light() { RenderList<Light>::Remove(this); }

glm::vec3 Light::Direction() const { return glm::normalize(transform().forward()); }

} // namespace eng
