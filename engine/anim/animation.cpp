// Animation player: play states, fades, wrapping and pose blending.
#include "engine/anim/animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {

// Keeps the old time when given NaN or infinity, which would otherwise spread into the sampled
// pose. Times outside the clip are accepted, since SampleTime brings them into range.
void AnimationState::SetTime(float t) {
    if (std::isfinite(t)) mTime = t;
}

// A negative speed plays backwards. At 0 the time stands still and a clamped clip never ends, but
// fades go on, as Advance steps them without the speed.
void AnimationState::SetSpeed(float s) {
    if (std::isfinite(s)) mSpeed = s;
}

// Maps the stored time into the clip without changing it. With a length of 2, a looping clip at 5
// samples 1 and at -0.5 samples 1.5, while a clamped one gives 2 and 0. An empty clip returns 0
// before fmod could divide by zero.
float AnimationState::SampleTime() const {
    float len = mClip.length();
    if (len <= 0.0f) return 0.0f;
    if (mClip.wrapMode() == WrapMode::loop) {
        float t = std::fmod(mTime, len);
        return t < 0.0f ? t + len : t;
    }
    return std::clamp(mTime, 0.0f, len);
}

// Replacing a clip destroys its old state, so pointers obtained earlier from state() for that name
// dangle. The other states stay at their addresses when the list grows, because each is held by
// its own unique_ptr.
void Animation::AddClip(AnimationClip clip) {
    auto st = std::make_unique<AnimationState>(std::move(clip));
    for (auto& s : mStates)
        if (s->name() == st->name()) {
            s = std::move(st);
            return;
        }
    mStates.push_back(std::move(st));
}

AnimationState* Animation::Find(const std::string& name) const {
    for (const auto& s : mStates)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Unlike Stop, this leaves the other clips' times alone, so they resume from there when played
// again. Sampling at once shows the new pose without waiting for the next Update.
bool Animation::Play(const std::string& name) {
    AnimationState* st = Find(name);
    if (!st) {
        Log::Warning("animation on \"" + gameObject().name() + "\": no clip \"" + name + "\"");
        return false;
    }
    for (auto& s : mStates)
        if (s.get() != st) {
            s->mPlaying = false;
            s->mWeight = 0.0f;
            s->mFadeRate = 0.0f;
        }
    // A clamped clip parked at the end it runs towards starts over from the other end.
    float len = st->length();
    if (st->wrapMode() == WrapMode::clamp && !st->mPlaying) {
        // With a length of 2, a forward clip parked at 2 restarts from 0 and a backward one parked
        // at 0 restarts from 2; one standing at 1.2 goes on from there.
        if (st->mSpeed >= 0.0f && st->mTime >= len) st->mTime = 0.0f;
        if (st->mSpeed < 0.0f && st->mTime <= 0.0f) st->mTime = len;
    }
    st->mPlaying = true;
    st->mWeight = 1.0f;
    st->mFadeTarget = 1.0f;
    st->mFadeRate = 0.0f;
    Sample();
    return true;
}

// Only sets targets and rates; Advance moves the weights and applies the pose. Written as a
// negated comparison, the test also catches NaN, and a duration that is zero, negative or not
// finite becomes a plain Play.
void Animation::CrossFade(const std::string& name, float fadeSeconds) {
    AnimationState* st = Find(name);
    if (!st) {
        Log::Warning("animation on \"" + gameObject().name() + "\": no clip \"" + name + "\"");
        return;
    }
    if (!(fadeSeconds > 0.0f) || !std::isfinite(fadeSeconds)) {
        Play(name);
        return;
    }
    float rate = 1.0f / fadeSeconds;
    // Weights fall from where they stand: a fade of 0.5 s gives a rate of 2 per second, so a clip
    // at weight 0.4 is gone after 0.2 s.
    for (auto& s : mStates) {
        if (s.get() == st || !s->mPlaying) continue;
        s->mFadeTarget = 0.0f;
        s->mFadeRate = rate;
    }
    // A clip that is still playing keeps its weight and time, so fading back to one that was on
    // its way out turns it round without a jump. A clip that ended by itself still holds its old
    // weight, which must be cleared or it would come in at once.
    if (!st->mPlaying) {
        if (st->wrapMode() == WrapMode::clamp && st->mSpeed >= 0.0f && st->mTime >= st->length()) st->mTime = 0.0f;
        st->mWeight = 0.0f;
    }
    st->mPlaying = true;
    st->mFadeTarget = 1.0f;
    st->mFadeRate = rate;
}

// Rewinds the clips but does not sample, so the object keeps the last pose applied to it.
void Animation::Stop() {
    for (auto& s : mStates) {
        s->mPlaying = false;
        s->mTime = 0.0f;
        s->mWeight = 0.0f;
        s->mFadeRate = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* st = Find(name)) {
        st->mPlaying = false;
        st->mTime = 0.0f;
        st->mWeight = 0.0f;
        st->mFadeRate = 0.0f;
    }
}

// A clip that is fading out counts as playing until its weight reaches 0.
bool Animation::isPlaying() const {
    return std::any_of(mStates.begin(), mStates.end(), [](const auto& s) { return s->mPlaying; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* st = Find(name);
    return st && st->mPlaying;
}

void Animation::Update() { Advance(world().clock().deltaTime); }

void Animation::Advance(float dt) {
    if (!std::isfinite(dt)) return;
    // Ended clips are gathered here and stopped after sampling, because Sample skips states that
    // are not playing and the exact end pose would be lost.
    std::vector<AnimationState*> ended;
    for (auto& sp : mStates) {
        AnimationState& s = *sp;
        if (!s.mPlaying) continue;
        s.mTime += dt * s.mSpeed;
        if (s.mFadeRate > 0.0f) {
            // The absolute value lets a negative dt run clips backwards while fades still move
            // towards their target. Clamping to the target makes the equality test below exact:
            // 0.9 plus a step of 0.2 gives 1.
            float step = s.mFadeRate * std::abs(dt);
            s.mWeight = s.mWeight < s.mFadeTarget ? std::min(s.mFadeTarget, s.mWeight + step)
                                                  : std::max(s.mFadeTarget, s.mWeight - step);
            if (s.mWeight == s.mFadeTarget) s.mFadeRate = 0.0f;
            // The target is checked too, since a clip just starting to fade in also has weight 0
            // when dt is 0.
            if (s.mWeight <= 0.0f && s.mFadeTarget <= 0.0f) {
                s.mPlaying = false; // faded out
                s.mTime = 0.0f;
                continue;
            }
        }
        if (s.wrapMode() == WrapMode::clamp) {
            float len = s.length();
            if ((s.mSpeed > 0.0f && s.mTime >= len) || (s.mSpeed < 0.0f && s.mTime <= 0.0f)) {
                s.mTime = std::clamp(s.mTime, 0.0f, len);
                ended.push_back(&s);
            }
        }
    }
    Sample(); // the ended clips give their end pose once more
    for (AnimationState* s : ended) s->mPlaying = false;
}

// Finds a track's object by path, with the empty path meaning this object, and remembers it
// through a weak reference. A destroyed target is looked up again into the same entry. A path that
// finds nothing is searched for on each call, so a child added later is picked up.
Transform* Animation::Resolve(const std::string& path) {
    for (Bound& b : mBound)
        if (b.path == path) {
            if (GameObject* g = b.target.get(); g && !g->destroyed()) return &g->transform();
            b.target.reset();
            break;
        }
    Transform* t = path.empty() ? &transform() : transform().Find(path);
    auto it = std::find_if(mBound.begin(), mBound.end(), [&](const Bound& b) { return b.path == path; });
    if (it == mBound.end()) it = mBound.insert(mBound.end(), Bound{path, {}});
    it->target = t ? WeakRef<GameObject>(&t->gameObject()) : WeakRef<GameObject>();
    return t;
}

void Animation::Sample() {
    struct Blend {
        glm::vec3 pos{0.0f}, scale{0.0f};
        glm::quat rot{0.0f, 0.0f, 0.0f, 0.0f};
        float wPos = 0.0f, wRot = 0.0f, wScale = 0.0f;
    };
    std::map<Transform*, Blend> blends; // one entry per animated transform
    for (auto& sp : mStates) {
        const AnimationState& s = *sp;
        if (!s.mPlaying || s.mWeight <= 0.0f) continue;
        float t = s.SampleTime();
        const auto& tracks = s.clip().tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            Transform* target = Resolve(tracks[i].path);
            if (!target) continue; // a missing child: that track is skipped
            TrackPose p = s.clip().Sample(i, t);
            Blend& b = blends[target];
            float w = s.mWeight;
            if (p.position) {
                b.pos += *p.position * w;
                b.wPos += w;
            }
            if (p.scale) {
                b.scale += *p.scale * w;
                b.wScale += w;
            }
            if (p.rotation) {
                glm::quat q = *p.rotation;
                // q and -q are the same rotation, but summed with opposite signs they would
                // cancel. The first clip meets a zero sum, is not flipped, and sets the side for
                // the rest.
                if (glm::dot(b.rot, q) < 0.0f) q = -q; // same hemisphere for the weighted sum
                b.rot = glm::quat(b.rot.w + q.w * w, b.rot.x + q.x * w, b.rot.y + q.y * w, b.rot.z + q.z * w);
                b.wRot += w;
            }
        }
    }
    for (auto& [target, b] : blends) {
        // A channel no playing clip supplies has weight 0 and is left as it stands. Rotation needs
        // no division, as normalizing removes the scale, but a sum near zero has no direction and
        // is skipped.
        if (b.wPos > 0.0f) target->SetLocalPosition(b.pos / b.wPos);
        if (b.wScale > 0.0f) target->SetLocalScale(b.scale / b.wScale);
        if (b.wRot > 0.0f && glm::dot(b.rot, b.rot) > 1e-12f) target->SetLocalRotation(glm::normalize(b.rot));
    }
}

} // namespace eng
