// The castaway's right arm on an island: the idle sways run faster the faster he walks
// (0.3 × his movement speed + 0.2), "use" always runs backwards, and each one-shot clip
// falls back to the idle it belongs with once it has ended ("attack" and "use" to the
// raised weapon hold "idle_02"; "logging", "collect" and "mining" to "idle").
#pragma once

#include "engine/core/component.h"

#include <cstdint>
#include <string>

namespace eng {
class Animation;
}
class PlayerMotor;

class ArmRight : public eng::Component {
public:
    enum class state : std::uint8_t { normal = 0, idle = 1, idle02 = 2 };

    PlayerMotor* ScriptPlayer = nullptr;

    void Start() override;
    void Update() override;
    void PlayAnim(const std::string& name);

    const std::string& playing() const { return mLast; }

private:
    eng::Animation* mAnim = nullptr;
    float mAnimSpeed = 0.2f;
    state mState = state::normal;
    std::string mLast;
};
