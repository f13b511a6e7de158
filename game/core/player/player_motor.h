// The island castaway: walks from the island joystick's direction, turns from view drags,
// jumps, and reports every frame spent in the sea through Drowning(seconds) (the island HUD
// turns more than ten seconds into the health drain). Its transform is the character
// controller's centre; x and z stay within the walkable square of half-size Border.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

namespace eng {
class CharacterController;
}

class PlayerMotor : public eng::Component {
public:
    // Editor-set.
    eng::WeakRef<eng::GameObject> CamTrans;
    float VRotateSpeed = 0.3f; // camera tilt per reference pixel, degrees
    float HRotateSpeed = 0.6f; // turn per reference pixel, degrees
    float JumpSpeed = 4.5f;    // units per second upward
    float Gravity = 10.0f;     // units per second squared
    int ViewField = 45;        // largest tilt up or down, degrees
    int Border = 50;           // half-size of the walkable square

    float CurrentSpeed = 0.0f; // length of the joystick direction (the arm animation reads it)
    eng::Event<float> Drowning; // seconds in the sea; 0 when out again

    void Awake() override;
    void Update() override;

    void Move(glm::vec2 dir);
    void RotateView(glm::vec2 delta);
    void Jump();

    bool isDrowning() const { return mIsDrowning; }
    float moveSpeed() const { return mMoveSpeed; }
    glm::vec3 velocity() const { return mMoveDirection; }

private:
    eng::CharacterController* mController = nullptr;
    glm::vec3 mMoveDirection{0.0f};
    glm::vec3 mCamStartPos{0.0f};
    glm::vec3 mDesPos{0.0f};
    glm::vec2 mDir{0.0f};
    double mStartTime = 0.0;
    float mDuration = 0.0f;
    float mMoveSpeed = 3.0f;
    bool mIsDrowning = false;
    bool mIsJump = false;
    bool mCamKnown = false;
};
