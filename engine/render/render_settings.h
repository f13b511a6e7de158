// The scene's lighting state the game sets: sun, ambient light, exponential fog and the
// sky material. One set for the program; scenes set it when they build.
#pragma once

#include "engine/core/weak_ref.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

#include <glm/glm.hpp>

namespace eng {

struct RenderSettings {
    glm::vec3 ambient{0.4f};
    bool fog = false;
    glm::vec3 fogColor{0.5f};
    float fogDensity = 0.01f; // exponential: visibility exp(-density * distance)
    MaterialPtr skybox;       // none: cameras clear to their background colour
    WeakRef<Light> sun;       // none (or gone): the first enabled light of the world

    static RenderSettings& Get();
    // Back to the defaults (scene builders start from these).
    static void Reset();
};

} // namespace eng
