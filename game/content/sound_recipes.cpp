// Sound synthesis: enveloped tones, sweeps and filtered noise bursts at 22050 Hz, each
// made the first time it is to be heard.
#include "game/content/sound_recipes.h"

#include "engine/audio/audio.h"
#include "game/core/ids/sound.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace {
// Computes each sound's samples by arithmetic. A name finds a recipe, which pairs a length with a
// function; that function hands per-sample formulas to Make, which steps them over the clip and
// clamps the result. Registration passes on the length and a deferred call, so the samples are
// worked out when that call runs. Noise and sweeps carry state from sample to sample, so they
// depend on Make calling the formula once per sample in rising time. The seeds are fixed, so a
// name gives the same clip each time.
constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

struct Noise {
    std::uint32_t state = 0x12345678u;
    // Xorshift step, scaled from 32 bits to about -1..1. A state of zero would stay zero and give
    // a constant -1, so seeds must be nonzero.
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
    // The fraction is dropped: 0.25 s is 5512.5 samples and becomes 5512. The last sample lies
    // before the end, so u stays below 1.
    const int n = static_cast<int>(seconds * kRate);
    c.samples.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float v = fn(t, t / seconds);
        c.samples[static_cast<std::size_t>(i)] = std::fmax(-1.0f, std::fmin(1.0f, v));
    }
    return c;
}

// Falls from 1 at the start to exp(-k) at the end, whatever the length: k = 5 leaves about 0.7 %.
float Decay(float u, float k) { return std::exp(-k * u); }

// Noise through a one-pole low-pass whose cut-off is `smooth` (0..1, higher is darker).
eng::AudioClip NoiseBurst(float seconds, float smooth, float decay, float gain, std::uint32_t seed) {
    Noise rng{seed};
    float y = 0.0f;
    // The generator and filter memory are captured by reference, which is sound because Make
    // finishes with the function before returning.
    return Make(seconds, [=, &rng, &y](float, float u) mutable {
        y = y * smooth + rng.Next() * (1.0f - smooth);
        // The last factor fades the burst in over the first fortieth of its length, 10 ms of a 0.4
        // s clip, so that it doesn't start with a click.
        return y * gain * Decay(u, decay) * std::fmin(1.0f, u * 40.0f);
    });
}

eng::AudioClip Sweep(float seconds, float f0, float f1, float decay, float gain) {
    float phase = 0.0f;
    return Make(seconds, [=, &phase](float, float u) mutable {
        // The phase is summed step by step because the pitch moves. Taking sin(tau * f * t) with a
        // changing f would bend the pitch twice as far: a sweep from 600 to 900 Hz would end near
        // 1200.
        phase += kTau * (f0 + (f1 - f0) * u) / kRate;
        return std::sin(phase) * gain * Decay(u, decay) * std::fmin(1.0f, u * 60.0f);
    });
}

// Adds b onto a from the start, padding a with silence if b is longer. The result has the longer
// length, so a 0.25 s sweep under a 0.5 s burst leaves 0.5 s.
eng::AudioClip Mix(eng::AudioClip a, const eng::AudioClip& b) {
    if (b.samples.size() > a.samples.size()) a.samples.resize(b.samples.size(), 0.0f);
    for (std::size_t i = 0; i < b.samples.size(); ++i)
        a.samples[i] = std::fmax(-1.0f, std::fmin(1.0f, a.samples[i] + b.samples[i]));
    return a;
}

// A calm eight-bar loop: soft pentatonic plucks over a low drone, a beat a second.
eng::AudioClip Music(float seconds) {
    static const float notes[] = {0, 3, 5, 7, 10, 7, 5, 3, 0, 5, 7, 12, 10, 7, 3, 5};
    float freq[16];
    // The notes are semitones above 220 Hz: 12 gives 440 Hz, 7 about 329.6 Hz.
    for (int i = 0; i < 16; ++i) freq[i] = 220.0f * std::pow(2.0f, notes[i] / 12.0f);
    const float beat = 1.0f;
    return Make(seconds, [&](float t, float) {
        // One note per beat, so the sixteen notes fill the recipe's 16 s exactly; a longer clip
        // would start the row again.
        int i = static_cast<int>(t / beat) % 16;
        float local = std::fmod(t, beat);
        float f = freq[i];
        float pluck = std::sin(kTau * f * t) * std::exp(-4.0f * local) * 0.18f;
        float drone = std::sin(kTau * 110.0f * t) * 0.05f + std::sin(kTau * 164.8f * t) * 0.03f;
        return pluck + drone;
    });
}
} // namespace

// Register walks this list, not the recipe table, so a new sound needs an entry in both. A name
// without a recipe would be registered with length 0 and an empty clip.
const std::vector<std::string>& SoundRecipes::Names() {
    static const std::vector<std::string> names = {
        Sound::THROW_HOOK,     Sound::HOOK_WATER, Sound::COLLECT_HOOK, Sound::ATTACK,     Sound::FOOTSTEP,
        Sound::CRAFT,          Sound::SHARK_BITE, Sound::WOLF_ATTACK,  Sound::BEAR_ATTACK, Sound::DRINK,
        Sound::EAT,            Sound::OCTOPUS_ATTACK, Sound::RAFT,     Sound::UNDER_ATTACK, Sound::ISLAND_FOOTSTEP,
        Sound::SHOOT,          Sound::ACC,        MUSIC};
    return names;
}

namespace {
// Each sound's length and how it is made from that length.
struct Recipe {
    float seconds;
    std::function<eng::AudioClip(float)> make;
};

const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = {
        {Sound::THROW_HOOK, {0.35f, [](float s) { return NoiseBurst(s, 0.6f, 6.0f, 0.6f, 11); }}},
        {Sound::HOOK_WATER,
         {0.5f, [](float s) { return Mix(NoiseBurst(s, 0.85f, 5.0f, 0.8f, 12), Sweep(0.25f, 500, 200, 8, 0.2f)); }}},
        {Sound::COLLECT_HOOK, {0.25f, [](float s) { return Sweep(s, 600, 900, 5.0f, 0.4f); }}},
        {Sound::ATTACK, {0.2f, [](float s) { return NoiseBurst(s, 0.3f, 10.0f, 0.7f, 13); }}},
        {Sound::FOOTSTEP, {0.12f, [](float s) { return NoiseBurst(s, 0.92f, 12.0f, 0.9f, 14); }}},
        {Sound::CRAFT, {0.3f, [](float s) { return Mix(NoiseBurst(s, 0.7f, 9.0f, 0.6f, 15), Sweep(s, 300, 320, 9, 0.3f)); }}},
        {Sound::SHARK_BITE,
         {0.4f, [](float s) { return Mix(NoiseBurst(s, 0.5f, 6.0f, 0.9f, 16), Sweep(s, 140, 60, 4, 0.5f)); }}},
        {Sound::WOLF_ATTACK, {0.6f, [](float s) { return Sweep(s, 500, 750, 2.0f, 0.5f); }}},
        {Sound::BEAR_ATTACK,
         {0.7f, [](float s) { return Mix(Sweep(s, 110, 80, 2.5f, 0.6f), NoiseBurst(s, 0.9f, 3, 0.5f, 17)); }}},
        {Sound::DRINK, {0.4f, [](float s) { return Sweep(s, 300, 700, 3.0f, 0.35f); }}},
        {Sound::EAT, {0.3f, [](float s) { return NoiseBurst(s, 0.5f, 7.0f, 0.6f, 18); }}},
        {Sound::OCTOPUS_ATTACK,
         {0.6f, [](float s) { return Mix(Sweep(s, 90, 60, 2.0f, 0.6f), NoiseBurst(s, 0.95f, 3, 0.6f, 19)); }}},
        {Sound::RAFT, {0.5f, [](float s) { return NoiseBurst(s, 0.95f, 4.0f, 0.8f, 20); }}},
        {Sound::UNDER_ATTACK, {0.5f, [](float s) { return Sweep(s, 880, 440, 1.5f, 0.4f); }}},
        {Sound::ISLAND_FOOTSTEP, {0.15f, [](float s) { return NoiseBurst(s, 0.75f, 10.0f, 0.8f, 21); }}},
        {Sound::SHOOT,
         {0.2f, [](float s) { return Mix(Sweep(s, 1200, 300, 6.0f, 0.3f), NoiseBurst(s, 0.4f, 12, 0.4f, 22)); }}},
        {Sound::ACC, {0.5f, [](float s) { return Sweep(s, 200, 600, 1.0f, 0.3f); }}},
        {SoundRecipes::MUSIC, {16.0f, [](float s) { return Music(s); }}},
    };
    return recipes;
}
} // namespace

// Builds a new clip on every call; nothing is cached here. The recipe gets its own stored length,
// which keeps the clip in step with what Length reports.
eng::AudioClip SoundRecipes::Synthesize(const std::string& n) {
    auto it = Recipes().find(n);
    return it == Recipes().end() ? eng::AudioClip{} : it->second.make(it->second.seconds);
}

float SoundRecipes::Length(const std::string& n) {
    auto it = Recipes().find(n);
    return it == Recipes().end() ? 0.0f : it->second.seconds;
}

// The deferred call captures its own copy of the name, so it doesn't depend on the loop's
// reference when it runs later.
void SoundRecipes::Register() {
    // Made the first time a device is to play them: a run without sound makes none.
    for (const std::string& n : Names()) eng::Audio::RegisterClip(n, Length(n), [n] { return Synthesize(n); });
}
