// Sound synthesis: enveloped tones, sweeps and filtered noise bursts at 22050 Hz.
#include "game/content/sound_recipes.h"

#include "engine/audio/audio.h"
#include "game/core/ids/sound.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace {
constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

struct Noise {
    std::uint32_t state = 0x12345678u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// `fn(t, u)` gives a sample at time t seconds, u = t / length.
eng::AudioClip Make(float seconds, const std::function<float(float, float)>& fn) {
    eng::AudioClip c;
    c.sampleRate = kRate;
    const int n = static_cast<int>(seconds * kRate);
    c.samples.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float v = fn(t, t / seconds);
        c.samples[static_cast<std::size_t>(i)] = std::fmax(-1.0f, std::fmin(1.0f, v));
    }
    return c;
}

float Decay(float u, float k) { return std::exp(-k * u); }

// Noise through a one-pole low-pass whose cut-off is `smooth` (0..1, higher is darker).
eng::AudioClip NoiseBurst(float seconds, float smooth, float decay, float gain, std::uint32_t seed) {
    Noise rng{seed};
    float y = 0.0f;
    return Make(seconds, [=, &rng, &y](float, float u) mutable {
        y = y * smooth + rng.Next() * (1.0f - smooth);
        return y * gain * Decay(u, decay) * std::fmin(1.0f, u * 40.0f);
    });
}

eng::AudioClip Sweep(float seconds, float f0, float f1, float decay, float gain) {
    float phase = 0.0f;
    return Make(seconds, [=, &phase](float, float u) mutable {
        phase += kTau * (f0 + (f1 - f0) * u) / kRate;
        return std::sin(phase) * gain * Decay(u, decay) * std::fmin(1.0f, u * 60.0f);
    });
}

eng::AudioClip Mix(eng::AudioClip a, const eng::AudioClip& b) {
    if (b.samples.size() > a.samples.size()) a.samples.resize(b.samples.size(), 0.0f);
    for (std::size_t i = 0; i < b.samples.size(); ++i)
        a.samples[i] = std::fmax(-1.0f, std::fmin(1.0f, a.samples[i] + b.samples[i]));
    return a;
}

// A calm eight-bar loop: soft pentatonic plucks over a low drone, 16 seconds.
eng::AudioClip Music() {
    static const float notes[] = {0, 3, 5, 7, 10, 7, 5, 3, 0, 5, 7, 12, 10, 7, 3, 5};
    const float beat = 1.0f;
    return Make(16.0f, [&](float t, float) {
        int i = static_cast<int>(t / beat) % 16;
        float local = std::fmod(t, beat);
        float f = 220.0f * std::pow(2.0f, notes[i] / 12.0f);
        float pluck = std::sin(kTau * f * t) * std::exp(-4.0f * local) * 0.18f;
        float drone = std::sin(kTau * 110.0f * t) * 0.05f + std::sin(kTau * 164.8f * t) * 0.03f;
        return pluck + drone;
    });
}
} // namespace

const std::vector<std::string>& SoundRecipes::Names() {
    static const std::vector<std::string> names = {
        Sound::THROW_HOOK,     Sound::HOOK_WATER, Sound::COLLECT_HOOK, Sound::ATTACK,     Sound::FOOTSTEP,
        Sound::CRAFT,          Sound::SHARK_BITE, Sound::WOLF_ATTACK,  Sound::BEAR_ATTACK, Sound::DRINK,
        Sound::EAT,            Sound::OCTOPUS_ATTACK, Sound::RAFT,     Sound::UNDER_ATTACK, Sound::ISLAND_FOOTSTEP,
        Sound::SHOOT,          Sound::ACC,        MUSIC};
    return names;
}

eng::AudioClip SoundRecipes::Synthesize(const std::string& n) {
    if (n == Sound::THROW_HOOK) return NoiseBurst(0.35f, 0.6f, 6.0f, 0.6f, 11);
    if (n == Sound::HOOK_WATER) return Mix(NoiseBurst(0.5f, 0.85f, 5.0f, 0.8f, 12), Sweep(0.25f, 500, 200, 8, 0.2f));
    if (n == Sound::COLLECT_HOOK) return Sweep(0.25f, 600, 900, 5.0f, 0.4f);
    if (n == Sound::ATTACK) return NoiseBurst(0.2f, 0.3f, 10.0f, 0.7f, 13);
    if (n == Sound::FOOTSTEP) return NoiseBurst(0.12f, 0.92f, 12.0f, 0.9f, 14);
    if (n == Sound::CRAFT) return Mix(NoiseBurst(0.3f, 0.7f, 9.0f, 0.6f, 15), Sweep(0.3f, 300, 320, 9, 0.3f));
    if (n == Sound::SHARK_BITE) return Mix(NoiseBurst(0.4f, 0.5f, 6.0f, 0.9f, 16), Sweep(0.4f, 140, 60, 4, 0.5f));
    if (n == Sound::WOLF_ATTACK) return Sweep(0.6f, 500, 750, 2.0f, 0.5f);
    if (n == Sound::BEAR_ATTACK) return Mix(Sweep(0.7f, 110, 80, 2.5f, 0.6f), NoiseBurst(0.7f, 0.9f, 3, 0.5f, 17));
    if (n == Sound::DRINK) return Sweep(0.4f, 300, 700, 3.0f, 0.35f);
    if (n == Sound::EAT) return NoiseBurst(0.3f, 0.5f, 7.0f, 0.6f, 18);
    if (n == Sound::OCTOPUS_ATTACK) return Mix(Sweep(0.6f, 90, 60, 2.0f, 0.6f), NoiseBurst(0.6f, 0.95f, 3, 0.6f, 19));
    if (n == Sound::RAFT) return NoiseBurst(0.5f, 0.95f, 4.0f, 0.8f, 20);
    if (n == Sound::UNDER_ATTACK) return Sweep(0.5f, 880, 440, 1.5f, 0.4f);
    if (n == Sound::ISLAND_FOOTSTEP) return NoiseBurst(0.15f, 0.75f, 10.0f, 0.8f, 21);
    if (n == Sound::SHOOT) return Mix(Sweep(0.2f, 1200, 300, 6.0f, 0.3f), NoiseBurst(0.2f, 0.4f, 12, 0.4f, 22));
    if (n == Sound::ACC) return Sweep(0.5f, 200, 600, 1.0f, 0.3f);
    if (n == MUSIC) return Music();
    return {};
}

void SoundRecipes::Register() {
    for (const std::string& n : Names()) eng::Audio::RegisterClip(n, Synthesize(n));
}
