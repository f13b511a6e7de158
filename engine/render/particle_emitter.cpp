// Particle emitter simulation.
#include "engine/render/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_list.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Simulate ages and moves the particles in one vector, drops the expired ones and then emits new
// ones at the steady rate, with Emit drawing its variation from the emitter's own seed.
ParticleEmitter::ParticleEmitter() { RenderList<ParticleEmitter>::Add(this); }
ParticleEmitter::~ParticleEmitter() { RenderList<ParticleEmitter>::Remove(this); }

float ParticleEmitter::Random01() {
    mSeed = mSeed * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(mSeed >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit(int count) {
    const Transform& t = transform();
    glm::vec3 origin = t.position();
    glm::vec3 up = t.up();
    glm::vec3 right = t.right();
    glm::vec3 fwd = t.forward();
    for (int i = 0; i < count && mParticles.size() < maxParticles; ++i) {
        float a = Random01() * 6.2831853f;
        float s = spread * Random01();
        // The sideways part reaches twice spread: 0.5 tilts by at most 45 degrees.
        glm::vec3 dir = glm::normalize(up + (right * std::cos(a) + fwd * std::sin(a)) * s * 2.0f);
        float v = speed * (0.6f + 0.4f * Random01());
        mParticles.push_back({origin, dir * v, 0.0f, lifetime * (0.7f + 0.3f * Random01())});
    }
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0.0f || !std::isfinite(dt)) return;
    for (Particle& p : mParticles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, freeing places under maxParticles.
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.life; });
    if (playing && rate > 0.0f) {
        // The fraction carries over: 0.4 particles a step emits one on the third step and keeps
        // 0.2.
        mCarry += rate * dt;
        int n = static_cast<int>(mCarry);
        mCarry -= static_cast<float>(n);
        Emit(n);
    }
}

} // namespace eng
