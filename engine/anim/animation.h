// Animation player: holds named clips and plays them on this object's transform and its
// children, advancing on scaled game time in Update (a time scale of 0 holds it).
//
// Play starts a clip where its time stands and stops the others; Stop rewinds. A clamped
// clip stops by itself at its end (or at its start when playing backwards), leaving the
// end pose. CrossFade blends into a clip over a number of seconds. Names not held are
// logged and ignored.
#pragma once

#include "engine/anim/animation_state.h"
#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Animation : public Component {
public:
    // Adds a clip, replacing one of the same name (its play state is lost).
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
    // The play state of a clip, or none.
    AnimationState* state(const std::string& name) { return Find(name); }
    const AnimationState* state(const std::string& name) const { return Find(name); }

    bool Play(const std::string& name);
    void CrossFade(const std::string& name, float fadeSeconds = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Applies the playing clips' poses at their current times, without advancing.
    void Sample();

    void Update() override;

    // Advances by `dt` seconds of clip time (scaled by each state's speed) and applies the
    // pose; Update calls it with the frame's scaled delta.
    void Advance(float dt);

private:
    struct Bound {
        std::string path;
        WeakRef<GameObject> target;
    };

    AnimationState* Find(const std::string& name) const;
    Transform* Resolve(const std::string& path);

    std::vector<std::unique_ptr<AnimationState>> mStates;
    std::vector<Bound> mBound;
};

} // namespace eng
