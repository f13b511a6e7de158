// Animation clips: key clean-up and sampling.
#include "engine/anim/animation_clip.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Cleans keyframes as a track is added, so that sampling can rely on finite keys in time order and
// unit rotations. AddTrack puts each channel through Clean, stores the track and lets its last key
// stretch the clip's length unless SetLength has fixed it. Sample then runs Eval on each channel,
// and an empty channel gives no value.
bool Good(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A quaternion of almost no length is refused too, because AddTrack later divides by that length
// when it normalizes.
bool Good(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}

template <class T>
void Clean(std::vector<Keyframe<T>>& keys, const std::string& clip, const std::string& path) {
    std::size_t before = keys.size();
    std::erase_if(keys, [](const Keyframe<T>& k) { return !std::isfinite(k.time) || k.time < 0.0f || !Good(k.value); });
    if (keys.size() != before)
        Log::Warning("clip \"" + clip + "\", track \"" + path + "\": " + std::to_string(before - keys.size()) +
                     " bad keys dropped");
    // Sorting comes after the drop since a NaN time would break the ordering; keys of equal time
    // keep their given order, which makes a sudden jump possible.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

template <class T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float f) { return a + (b - a) * f; }
glm::quat Mix(const glm::quat& a, const glm::quat& b, float f) { return glm::normalize(glm::slerp(a, b, f)); }

template <class T>
std::optional<T> Eval(const std::vector<Keyframe<T>>& keys, float t) {
    if (keys.empty()) return std::nullopt;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two returns above leave t strictly between the first and last times, so hi is neither
    // begin nor end. With keys at 0, 1 and 3 s, t = 2 finds hi = 3, lo = 1 and f = 0.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe<T>& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0.0f ? (t - lo->time) / span : 1.0f;
    return Mix(lo->value, hi->value, f);
}

} // namespace

void AnimationClip::AddTrack(TransformTrack track) {
    Clean(track.position, mName, track.path);
    Clean(track.rotation, mName, track.path);
    Clean(track.scale, mName, track.path);
    for (auto& k : track.rotation) k.value = glm::normalize(k.value);
    mTracks.push_back(std::move(track));
    if (!mLengthSet) {
        const TransformTrack& t = mTracks.back();
        mLength = std::max({mLength, LastTime(t.position), LastTime(t.rotation), LastTime(t.scale)});
    }
}

void AnimationClip::SetLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning("clip \"" + mName + "\": bad length ignored");
        return;
    }
    mLength = seconds;
    mLengthSet = true;
}

TrackPose AnimationClip::Sample(std::size_t index, float time) const {
    TrackPose p;
    if (index >= mTracks.size()) return p;
    const TransformTrack& t = mTracks[index];
    p.position = Eval(t.position, time);
    p.rotation = Eval(t.rotation, time);
    p.scale = Eval(t.scale, time);
    return p;
}

} // namespace eng
