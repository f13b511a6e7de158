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
struct AudioState {
    std::map<std::string, AudioClipPtr> clips;
    std::deque<AudioSource> sources; // stable addresses
    std::set<std::string> missingLogged;
    AudioMixer mixer{44100};
    SDL_AudioDeviceID device = 0;
    bool failureLogged = false;
};

AudioState& A() {
    static AudioState s;
    return s;
}

double Now() { return World::HasCurrent() ? Time::unscaledTime() : 0.0; }

void Callback(void* user, Uint8* stream, int len) {
    auto* mixer = static_cast<AudioMixer*>(user);
    mixer->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}
} // namespace

void AudioSource::Play() {
    AudioClipPtr c = Audio::FindClip(mClip);
    if (!c) {
        if (A().missingLogged.insert(mClip).second) Log::Warning("audio clip \"" + mClip + "\" does not exist");
        mPlaying = false;
        return;
    }
    mPlaying = true;
    mStartedAt = Now();
    mLength = c->Length();
    if (A().device) A().mixer.Play(mId, std::move(c), mLoop, mVolume);
}

void AudioSource::Stop() {
    mPlaying = false;
    if (A().device) A().mixer.Stop(mId);
}

bool AudioSource::IsPlaying() const {
    if (!mPlaying) return false;
    if (mLoop) return true;
    return Now() - mStartedAt < static_cast<double>(mLength);
}

void AudioSource::SetLoop(bool loop) {
    if (mPlaying && mLoop && !loop) mStartedAt = Now() - std::fmod(Now() - mStartedAt, static_cast<double>(mLength));
    mLoop = loop;
    if (A().device) A().mixer.SetLoop(mId, loop);
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (A().device) A().mixer.SetVolume(mId, mVolume);
}

void Audio::RegisterClip(const std::string& name, AudioClip clip) {
    A().clips[name] = std::make_shared<const AudioClip>(std::move(clip));
}

bool Audio::HasClip(const std::string& name) { return A().clips.count(name) != 0; }

AudioClipPtr Audio::FindClip(const std::string& name) {
    auto it = A().clips.find(name);
    return it == A().clips.end() ? nullptr : it->second;
}

std::vector<std::string> Audio::ClipNames() {
    std::vector<std::string> out;
    for (auto& [n, c] : A().clips) out.push_back(n);
    return out;
}

AudioSource& Audio::Source(const std::string& name) {
    for (AudioSource& s : A().sources)
        if (s.name() == name) return s;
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
    a.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!a.device) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    SDL_PauseAudioDevice(a.device, 0);
    return true;
}

void Audio::CloseDevice() {
    AudioState& a = A();
    if (!a.device) return;
    SDL_CloseAudioDevice(a.device);
    a.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::deviceOpen() { return A().device != 0; }

} // namespace eng
