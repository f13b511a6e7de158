// Simple particle effect (splash, chips, blood, fire glow): camera-facing squares
// emitted from the object's position in bursts or at a steady rate, moving under
// gravity, shrinking and fading over their lifetime. Simulated in Update on scaled game
// time, so it behaves the same headless; the renderer only draws the live particles.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace eng {

class ParticleEmitter : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
    };

    ParticleEmitter();
    ~ParticleEmitter() override;

    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float startSize = 0.1f;
    float endSize = 0.02f;
    float lifetime = 1.0f;      // seconds
    float speed = 2.0f;         // initial speed, world units per second
    float spread = 0.5f;        // 0: straight along +y of the object, 1: any upward direction
    float gravity = 9.81f;      // downward acceleration
    float rate = 0.0f;          // particles per second while playing; 0 for bursts only
    bool playing = false;
    std::size_t maxParticles = 256;
    bool additive = false;      // glows (fire) add light instead of covering

    void Emit(int count);
    void Play() { playing = true; }
    void Stop() { playing = false; }
    void Clear() { mParticles.clear(); }
    bool IsAlive() const { return playing || !mParticles.empty(); }
    const std::vector<Particle>& particles() const { return mParticles; }

    void Update() override;
    // Advances the simulation by `dt` seconds (Update uses the frame's scaled delta).
    void Simulate(float dt);

private:
    float Random01();

    std::vector<Particle> mParticles;
    float mCarry = 0.0f;
    std::uint32_t mSeed = 0x9e3779b9u;
};

} // namespace eng
