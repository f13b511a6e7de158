// Software mixer.
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Holds one list of playing voices, keyed by source id, and sums them into a stereo buffer. Play,
// Stop and the setters edit the list while Mix moves each voice forward and drops the finished
// ones, so they share one mutex. Play removes the source's old voice before looking at the clip,
// which keeps one voice per source and lets a null or empty clip just silence it.
void AudioMixer::Play(int source, AudioClipPtr clip, bool loop, float volume) {
    std::lock_guard lock(mMutex);
    std::erase_if(mVoices, [source](const Voice& v) { return v.source == source; });
    if (!clip || clip->samples.empty()) return;
    mVoices.push_back({source, std::move(clip), 0.0, loop, std::clamp(volume, 0.0f, 1.0f)});
}

void AudioMixer::Stop(int source) {
    std::lock_guard lock(mMutex);
    std::erase_if(mVoices, [source](const Voice& v) { return v.source == source; });
}

void AudioMixer::SetVolume(int source, float volume) {
    std::lock_guard lock(mMutex);
    for (Voice& v : mVoices)
        if (v.source == source) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetLoop(int source, bool loop) {
    std::lock_guard lock(mMutex);
    for (Voice& v : mVoices)
        if (v.source == source) v.loop = loop;
}

bool AudioMixer::IsVoiceActive(int source) const {
    std::lock_guard lock(mMutex);
    return std::any_of(mVoices.begin(), mVoices.end(), [source](const Voice& v) { return v.source == source; });
}

std::size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mMutex);
    return mVoices.size();
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mMutex);
    for (Voice& v : mVoices) {
        const std::vector<float>& s = v.clip->samples;
        // A 22050 Hz clip on a 44100 Hz output steps 0.5, so each sample serves two frames.
        const double step = static_cast<double>(v.clip->sampleRate) / static_cast<double>(mRate);
        const double n = static_cast<double>(s.size());
        for (int f = 0; f < frames; ++f) {
            if (v.position >= n) {
                if (!v.loop) break;
                // Keeps the fraction past the end: position 100.5 in a 100-sample clip resumes at
                // 0.5. Play admits no empty clip, so n is not 0.
                v.position = std::fmod(v.position, n);
            }
            float x = s[static_cast<std::size_t>(v.position)] * v.volume;
            out[2 * f] += x;
            out[2 * f + 1] += x;
            v.position += step;
        }
    }
    std::erase_if(mVoices, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.clip->samples.size()); });
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace eng
