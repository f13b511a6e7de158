// The guide's arrow in the world: a marker standing where the castaway should go (the
// raft's edge over the sea, the water purifier), its pointer bobbing up and down. The first
// time the castaway comes within reach of it, it tells its owner and removes itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <functional>

namespace eng {
class GameObject;
}

class Arrow : public eng::Component {
public:
    // The bob: from half a unit below the rest height up to it in one second, eased in and
    // out, back and forth this many times.
    static constexpr float BOB_DROP = 0.5f;
    static constexpr float BOB_SECONDS = 1.0f;
    static constexpr int BOB_REPEATS = 9999;
    // Within this many units of the marker (across the deck; the castaway's centre stands
    // about a unit above the floor the marker stands on) the castaway has arrived.
    static constexpr float REACH = 1.0f;
    static constexpr float REACH_HEIGHT = 2.5f;

    // The pointer's local height `seconds` into its bob about `rest`.
    static float BobHeight(float rest, float seconds);

    // Sets up the marker: its guide step, who walks to it, the pointer child that bobs
    // (none: the marker itself) and what to do when the castaway gets there (after which
    // the marker is destroyed). The rest height is 2 units for the purifier's step (7),
    // the pointer's own height otherwise.
    void Init(int step, eng::GameObject* body, eng::GameObject* pointer, std::function<void(int step)> onReached);

    int step() const { return mStep; }
    bool reached() const { return mReached; }
    float restHeight() const { return mRest; }

    void Update() override;

private:
    int mStep = -1;
    eng::WeakRef<eng::GameObject> mBody, mPointer;
    std::function<void(int)> mOnReached;
    float mRest = 0.0f;
    float mTime = 0.0f;
    bool mReached = false;
};
