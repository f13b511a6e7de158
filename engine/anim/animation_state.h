// Play state of one clip on an Animation: time, speed, weight and whether it plays.
#pragma once

#include "engine/anim/animation_clip.h"

#include <string>

namespace eng {

class AnimationState {
public:
    explicit AnimationState(AnimationClip clip) : mClip(std::move(clip)) {}

    const std::string& name() const { return mClip.name(); }
    const AnimationClip& clip() const { return mClip; }
    float length() const { return mClip.length(); }
    WrapMode wrapMode() const { return mClip.wrapMode(); }
    void SetWrapMode(WrapMode w) { mClip.SetWrapMode(w); }

    // Seconds into the clip; a looping clip's time keeps growing past its length.
    float time() const { return mTime; }
    void SetTime(float t);
    // Time as a fraction of the length (0 for an empty clip).
    float normalizedTime() const { return mClip.length() > 0.0f ? mTime / mClip.length() : 0.0f; }
    // Playback rate; negative plays backwards. Bad numbers are ignored.
    float speed() const { return mSpeed; }
    void SetSpeed(float s);

    bool playing() const { return mPlaying; }
    float weight() const { return mWeight; }

    // The clip time to sample at: wrapped into the clip for loops, clamped otherwise.
    float SampleTime() const;

private:
    friend class Animation;
    AnimationClip mClip;
    float mTime = 0.0f;
    float mSpeed = 1.0f;
    bool mPlaying = false;
    float mWeight = 0.0f;
    float mFadeTarget = 0.0f; // weight the state is fading to
    float mFadeRate = 0.0f;   // weight per second; 0 = no fade
};

} // namespace eng
