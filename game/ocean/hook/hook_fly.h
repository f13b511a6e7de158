// The thrown hook: it flies straight along the view at 10 units per second for its
// charged distance, then falls; it stops where it meets the sea or catches a piece of
// debris or a special box, and comes straight back when it flies past 16 units or hits
// the raft (a shipway excepted). The raft controller reels it in and collects it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

class HookFly : public eng::Component {
public:
    static constexpr float SPEED = 10.0f;   // units per second, straight flight
    static constexpr float GRAVITY = 10.0f;
    static constexpr float RANGE_SQR = 256.0f; // 16 units from the gun
    static constexpr float AIM_RIGHT = 0.03f;  // the line leaves a little left of the view centre

    void SetDistance(float d) { mDistance = d; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::GameObject& other) override;

    float distance() const { return mDistance; }
    bool stopped() const { return mIsStop; }
    glm::vec3 direction() const { return mDirection; }

private:
    void Fly();
    void Stop();

    eng::WeakRef<eng::GameObject> mHookTrans; // the resting hook on the gun
    glm::vec3 mDirection{0.0f, 0.0f, 1.0f};
    float mVSpeed = 0.0f;
    float mDistance = 2.0f;
    float mHDst = 4.0f;
    float mMax = RANGE_SQR;
    float mMag = 0.0f;
    bool mIsStop = false;
};
