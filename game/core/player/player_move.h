// The raft castaway: walks from the joystick, jumps, falls into the sea and drowns after
// ten seconds there, and plays the arm animations the tools ask for. It sits on the
// object carrying the character controller, whose transform is the capsule's centre
// (0.7 above the feet); the first-person camera rides 0.5 above it.
//
// Bad input: a NaN or far-away position, from a move or from a teleport, is refused with a
// log line and the castaway stays where it was.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <string>

namespace eng {
class Animation;
class CharacterController;
} // namespace eng

class PlayerMove : public eng::Component {
public:
    static constexpr float CAM_HEIGHT = 0.5f;   // camera local height above the centre
    static constexpr float HALF_HEIGHT = 0.7f;  // centre to the top of the head
    static constexpr float START_MIN = -2.5f;   // the starting boat, before guide step 0
    static constexpr float START_MAX = 3.5f;
    static constexpr float JUMP_PROBE = 0.7f;   // ray down that lets a jump start in the air
    static constexpr float GRAVITY = 10.0f;

    // Editor-set: the arm models, each with an Animation.
    eng::WeakRef<eng::GameObject> ArmLeft;
    eng::WeakRef<eng::GameObject> ArmRight;
    eng::WeakRef<eng::GameObject> MainCamera; // the first-person camera (a child)

    // The drowning bar of the UI hub: Drowning(ratio) with ratio = seconds under / 10
    // (0 = full bar; the hub shows 1 - ratio), RemovePB when the castaway is out again.
    eng::Event<float> Drowning;
    eng::Event<> RemovePB;
    // Drown(true) every frame once 10 s in the sea are up, Drown(false) when out again:
    // the raft controller's drain of health (GameManager::Drown).
    eng::Event<bool> Drown;
    // Raised after each move of the castaway (the hook's rope and the fishing line follow).
    eng::Event<> Moved;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Requests a jump for the next frame: on the ground, or in the air with something
    // within 0.7 units below.
    void Jump();
    void PlayAnim(const std::string& name, float speed = 1.0f);
    bool IsPlaying(const std::string& name) const;

    // Puts the castaway at `pos`; bad numbers or places beyond the physics world's range
    // are refused with a log line (false) and the castaway stays.
    bool Teleport(const glm::vec3& pos);

    // State for the HUD, the guide and tests.
    bool isDrowning() const { return mIsDrowning; }
    float ratio() const { return mRatio; }
    float moveSpeed() const { return mMoveSpeed; }
    float jumpHeight() const { return mJumpHt; }
    glm::vec3 velocity() const { return mMoveDirection; }
    int armState() const { return mState; }
    float animSpeed() const { return mAnimSpeed; }

    // The height a jump from `y` on building layer `layer` may rise: at most 1, no more
    // than the room under the next floor up, and never below 0.
    static float JumpHeight(int layer, float y);

private:
    void Bind(); // finds the arms' players once the arms are given
    void Sea(float y, bool grounded);
    void Walk(float dt, bool grounded);
    void Arms();

    eng::CharacterController* mController = nullptr;
    eng::Animation* mArmLeftAnim = nullptr;
    eng::Animation* mArmRightAnim = nullptr;
    glm::vec3 mMoveDirection{0.0f};
    glm::vec3 mDesPos{0.0f};
    glm::vec3 mLastGood{0.0f};
    float mMoveSpeed = 2.0f;
    double mStartTime = 0.0;
    float mDuration = 0.0f;
    float mJumpHt = 0.0f;
    float mRatio = 0.0f;
    float mAnimSpeed = 0.25f;
    bool mIsDrowning = false;
    bool mIsJump = false;
    int mState = 0;
    bool mBound = false;
};
