// Audio service: clips registered by name at start-up (made, or a recipe with its length
// that makes the samples the first time they are to be heard), sources by name that play
// a clip with loop and volume, and the output device. Without a device (headless runs, no
// sound card) the game runs silent but sources still report playing for their clip's
// length on the game's unscaled clock, so game logic behaves the same, and no recipe is
// ever made. Main thread only; the device mixes on its own thread through the mixer.
#pragma once

#include "engine/audio/audio_clip.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class AudioSource {
public:
    AudioSource(int id, std::string name) : mId(id), mName(std::move(name)), mClip(mName) {}

    const std::string& name() const { return mName; }
    // The clip it plays; by default the clip of the source's own name.
    const std::string& clip() const { return mClip; }
    void SetClip(std::string clipName) { mClip = std::move(clipName); }

    // Starts from the beginning; an unknown clip is logged once per name and nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;
    bool loop() const { return mLoop; }
    void SetLoop(bool loop);
    float volume() const { return mVolume; }
    void SetVolume(float volume); // clamped to 0..1

private:
    int mId;
    std::string mName;
    std::string mClip;
    bool mLoop = false;
    float mVolume = 1.0f;
    bool mPlaying = false;
    double mStartedAt = 0.0;
    float mLength = 0.0f;
};

class Audio {
public:
    static void RegisterClip(const std::string& name, AudioClip clip);
    // A clip of `seconds` made by `make` when first needed, then kept.
    static void RegisterClip(const std::string& name, float seconds, std::function<AudioClip()> make);
    static bool HasClip(const std::string& name);
    // The clip's samples (made now if it is a recipe not made yet); none when unknown.
    static AudioClipPtr FindClip(const std::string& name);
    // The clip's length in seconds without making it; negative when unknown.
    static float ClipLength(const std::string& name);
    // How many recipes have been made so far.
    static int clipsMade();
    static std::vector<std::string> ClipNames();

    // The source of that name, made on first use; references stay valid for the program.
    static AudioSource& Source(const std::string& name);
    static void StopAll();

    // Opens the SDL output device. A failure is logged once and the game runs silent.
    static bool OpenDevice();
    static void CloseDevice();
    static bool deviceOpen();
};

} // namespace eng
