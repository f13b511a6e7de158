// Named animation clip: keyframed position, rotation and scale tracks, each for one
// transform addressed by its path of child names below the animated object ("" = the
// object itself). Keys are linearly interpolated (rotations by shortest-arc slerp); before
// the first key a track holds its first value, after the last its last value.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>
#include <vector>

namespace eng {

// What a clip does at its end: loop from the start, or clamp (hold the last pose and stop).
enum class WrapMode { loop, clamp };

template <class T>
struct Keyframe {
    float time = 0.0f; // seconds from the clip start
    T value{};
};

struct TransformTrack {
    std::string path; // child path below the animated object, '/'-separated
    std::vector<Keyframe<glm::vec3>> position; // local position; empty = untouched
    std::vector<Keyframe<glm::quat>> rotation; // local rotation; empty = untouched
    std::vector<Keyframe<glm::vec3>> scale;    // local scale; empty = untouched
};

// One track's values at a time (absent channels are left alone).
struct TrackPose {
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::clamp) : mName(std::move(name)), mWrap(wrap) {}

    const std::string& name() const { return mName; }
    WrapMode wrapMode() const { return mWrap; }
    void SetWrapMode(WrapMode w) { mWrap = w; }

    // Adds a track; its keys are sorted by time. Keys with bad times or values are
    // dropped with a log line.
    void AddTrack(TransformTrack track);
    const std::vector<TransformTrack>& tracks() const { return mTracks; }

    // Seconds: the last key time over all tracks, unless set explicitly (0 for no keys).
    float length() const { return mLength; }
    void SetLength(float seconds);

    // The pose of track `index` at clip time `time` (already wrapped or clamped).
    TrackPose Sample(std::size_t index, float time) const;

private:
    std::string mName;
    WrapMode mWrap = WrapMode::clamp;
    std::vector<TransformTrack> mTracks;
    float mLength = 0.0f;
    bool mLengthSet = false;
};

} // namespace eng
