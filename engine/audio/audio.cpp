// Audio service: clip registry, sources and the SDL output device.
#include "engine/audio/audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>

namespace eng {
namespace {
// Keeps named clips and sources, and lets the game follow playback with or without an SDL device.
// Play, Stop and the setters update the source's own fields first and pass the change to the mixer
// only while a device is open. IsPlaying works from the clock and the stored clip length, so a
// silent run behaves the same. Clips registered as a recipe are built by FindClip when first
// needed. All state sits in one static AudioState, and SDL pulls the mixed samples through
// Callback.
struct ClipEntry {
    AudioClipPtr clip;                // none until a recipe is made
    float seconds = 0.0f;
    std::function<AudioClip()> make;  // the recipe, when not made yet
};

struct AudioState {
    std::map<std::string, ClipEntry> clips;
    int made = 0;
    std::deque<AudioSource> sources; // stable addresses
    std::set<std::string> missingLogged;
    // The rate must match the frequency asked for in OpenDevice, or clips play at the wrong speed
    // and pitch.
    AudioMixer mixer{44100};
    SDL_AudioDeviceID device = 0;
    bool failureLogged = false;
};

AudioState& A() {
    static AudioState s;
    return s;
}

// Unscaled, so sounds run their length while the game's time scale is 0. Without a current world
// time stands still at 0.
double Now() { return World::HasCurrent() ? Time::unscaledTime() : 0.0; }

void Callback(void* user, Uint8* stream, int len) {
    auto* mixer = static_cast<AudioMixer*>(user);
    // SDL gives the length in bytes and the mixer takes stereo frames of two floats: 8192 bytes
    // are 1024 frames.
    mixer->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}
} // namespace

void AudioSource::Play() {
    // The registered length is enough here, so a run without a device does not build the clip. A
    // negative length means an unknown name, which is logged once per name.
    const float length = Audio::ClipLength(mClip);
    if (length < 0.0f) {
        if (A().missingLogged.insert(mClip).second) Log::Warning("audio clip \"" + mClip + "\" does not exist");
        mPlaying = false;
        return;
    }
    mPlaying = true;
    mStartedAt = Now();
    mLength = length;
    // Only a device needs the samples.
    if (A().device)
        if (AudioClipPtr c = Audio::FindClip(mClip)) A().mixer.Play(mId, std::move(c), mLoop, mVolume);
}

void AudioSource::Stop() {
    mPlaying = false;
    if (A().device) A().mixer.Stop(mId);
}

bool AudioSource::IsPlaying() const {
    if (!mPlaying) return false;
    if (mLoop) return true;
    // mPlaying stays set when a one-shot clip runs out; the elapsed time is what ends it.
    return Now() - mStartedAt < static_cast<double>(mLength);
}

void AudioSource::SetLoop(bool loop) {
    // Moves the start to the beginning of the current pass, so the clip ends with that pass. With
    // length 2, started at 10 and now 15, the start becomes 14 and the sound ends at 16.
    if (mPlaying && mLoop && !loop) mStartedAt = Now() - std::fmod(Now() - mStartedAt, static_cast<double>(mLength));
    mLoop = loop;
    if (A().device) A().mixer.SetLoop(mId, loop);
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (A().device) A().mixer.SetVolume(mId, mVolume);
}

void Audio::RegisterClip(const std::string& name, AudioClip clip) {
    // Read before the clip is moved into the registry entry.
    const float seconds = clip.Length();
    A().clips[name] = {std::make_shared<const AudioClip>(std::move(clip)), seconds, nullptr};
}

void Audio::RegisterClip(const std::string& name, float seconds, std::function<AudioClip()> make) {
    A().clips[name] = {nullptr, seconds, std::move(make)};
}

bool Audio::HasClip(const std::string& name) { return A().clips.count(name) != 0; }

AudioClipPtr Audio::FindClip(const std::string& name) {
    auto it = A().clips.find(name);
    if (it == A().clips.end()) return nullptr;
    ClipEntry& e = it->second;
    // Runs the recipe at most once, then drops it together with whatever it captured. The real
    // length replaces the declared one.
    if (!e.clip && e.make) {
        e.clip = std::make_shared<const AudioClip>(e.make());
        e.seconds = e.clip->Length();
        e.make = nullptr;
        ++A().made;
    }
    return e.clip;
}

float Audio::ClipLength(const std::string& name) {
    auto it = A().clips.find(name);
    return it == A().clips.end() ? -1.0f : it->second.seconds;
}

int Audio::clipsMade() { return A().made; }

std::vector<std::string> Audio::ClipNames() {
    std::vector<std::string> out;
    for (auto& [n, c] : A().clips) out.push_back(n);
    return out;
}

AudioSource& Audio::Source(const std::string& name) {
    for (AudioSource& s : A().sources)
        if (s.name() == name) return s;
    // Ids count up from 1 in order of creation. The source stays in the deque, so the returned
    // reference remains valid as more are added.
    return A().sources.emplace_back(static_cast<int>(A().sources.size()) + 1, name);
}

void Audio::StopAll() {
    for (AudioSource& s : A().sources) s.Stop();
}

bool Audio::OpenDevice() {
    AudioState& a = A();
    if (a.device) return true;
    auto fail = [&](const std::string& why) {
        if (!a.failureLogged) Log::Warning("audio device unavailable (" + why + "); the game runs silent");
        a.failureLogged = true;
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = &a.mixer;
    // No format changes are allowed (the last 0), so SDL converts if it must and Callback can rely
    // on stereo floats.
    a.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!a.device) {
        // Copied before the subsystem is shut down, since that may replace SDL's error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    // SDL opens devices paused; this starts the callback.
    SDL_PauseAudioDevice(a.device, 0);
    return true;
}

void Audio::CloseDevice() {
    AudioState& a = A();
    if (!a.device) return;
    SDL_CloseAudioDevice(a.device);
    a.device = 0;
    // Balances the init in OpenDevice, as SDL counts subsystem users.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::deviceOpen() { return A().device != 0; }

} // namespace eng
