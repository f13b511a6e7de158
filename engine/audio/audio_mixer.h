// Software mixer: voices of mono clips summed into interleaved stereo float frames,
// clipped to -1..1. Voices are started and stopped on the main thread and mixed on the
// audio device's thread; a mutex guards them.
#pragma once

#include "engine/audio/audio_clip.h"

#include <mutex>
#include <vector>

namespace eng {

class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 44100) : mRate(outputRate) {}

    // Starts (or restarts) the voice of `source`.
    void Play(int source, AudioClipPtr clip, bool loop, float volume);
    void Stop(int source);
    void SetVolume(int source, float volume);
    void SetLoop(int source, bool loop);
    bool IsVoiceActive(int source) const;
    std::size_t voiceCount() const;

    // Fills `frames` stereo frames (2 floats each). Clips at other rates are resampled
    // by nearest sample.
    void Mix(float* out, int frames);

private:
    struct Voice {
        int source;
        AudioClipPtr clip;
        double position; // in clip samples
        bool loop;
        float volume;
    };

    int mRate;
    mutable std::mutex mMutex;
    std::vector<Voice> mVoices;
};

} // namespace eng
