// The rod's float: it hangs on the rod tip while the cast plays, flies out on a ballistic
// arc, bobs where it lands, is pulled under when a fish bites ten seconds later, lets the
// fish go after ten more seconds, and is reeled back to the rod tip. Touching the raft
// ends the cast at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <cstdint>

class FloatFly : public eng::Component {
public:
    enum class mode : std::uint8_t { idle, fly, flotage, fish, collect };

    static constexpr float GRAVITY = 10.0f;
    static constexpr float BITE_TIME = 10.0f;   // seconds on the water before a fish bites
    static constexpr float ESCAPE_TIME = 10.0f; // seconds a hooked fish struggles
    static constexpr float WATER_Y = 0.1f;      // where the float rests

    float mDistance = 1.0f; // set by the cast: up to 2

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::GameObject& other) override;

    // Reels the float in to `target` (the rod tip).
    void Collect(eng::GameObject* target);

    mode currentMode() const { return mMode; }
    glm::vec3 startPos() const { return mStartPos; }
    float hSpeed() const { return mHSpeed; }
    float vSpeed() const { return mVSpeed; }
    glm::vec3 direction() const { return mDirection; }

private:
    glm::vec3 mDirection{0.0f, 0.0f, 1.0f};
    float mHSpeed = 0.0f;
    float mVSpeed = 0.0f;
    eng::WeakRef<eng::GameObject> mTargetTrans;
    glm::vec3 mStartPos{0.0f};
    double mStartTime = 0.0;
    mode mMode = mode::idle;
    eng::WeakRef<eng::GameObject> mParticle;
};
