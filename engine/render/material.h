// Surface description shared by renderers: shading kind, colour, optional texture,
// vertex colours and transparency, plus the gradient of a sky material and the
// colours of a sea material. Plain data; the renderer reads it every frame.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace eng {

struct Material {
    enum class shading { lit, unlit, sky, sea };

    std::string name;
    shading shader = shading::lit;
    glm::vec4 color{1.0f};   // multiplies vertex colour and texture; alpha for transparency
    std::string texturePath; // PNG below the streaming-assets root; empty for none
    bool vertexColor = true;
    bool transparent = false;
    bool doubleSided = false;

    // Sky materials: gradient from the zenith down to the horizon and below it, and a
    // glow around the sun's direction (0 for none).
    glm::vec3 skyTop{0.25f, 0.5f, 0.85f};
    glm::vec3 skyHorizon{0.75f, 0.87f, 0.95f};
    glm::vec3 skyBottom{0.2f, 0.35f, 0.45f};
    float sunGlow = 0.0f;

    // Sea materials: deep colour looking down, shallow/grazing colour, wave height in
    // world units and wave speed.
    glm::vec3 seaDeep{0.05f, 0.3f, 0.45f};
    glm::vec3 seaShallow{0.2f, 0.55f, 0.65f};
    float waveHeight = 0.12f;
    float waveSpeed = 1.0f;

    // The fallback drawn for anything whose shader or texture failed: flat magenta.
    static std::shared_ptr<Material> Magenta();
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace eng
