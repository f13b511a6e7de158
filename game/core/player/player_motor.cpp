// Island castaway: walking, turning, jumping and the sea.
#include "game/core/player/player_motor.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/ids/const.h"
#include "game/core/ids/sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/player/view_ctrl.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Moves the island castaway once per frame from requests stored between frames. Move keeps a stick
// direction and Jump a pending flag; Update turns them into a velocity on the ground, lets gravity
// act in the air, moves the controller and then judges the sea from the new height. RotateView
// writes the rotation at once, and the next grounded Update walks along the new facing. Awake has
// to run first, as it finds the controller; without one the castaway never counts as grounded and
// only falls.
void PlayerMotor::Awake() {
    mController = gameObject().GetComponent<eng::CharacterController>();
    mMoveSpeed = Const::ISLAND_SPD;
}

// Directions longer than 1 are shortened and shorter ones kept, so a half-pushed stick walks
// slower: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays and gives CurrentSpeed 0.5. Bad
// numbers leave the last direction in force.
void PlayerMotor::Move(glm::vec2 dir) {
    if (!std::isfinite(dir.x) || !std::isfinite(dir.y)) return;
    if (glm::length(dir) > 1.0f) dir = glm::normalize(dir);
    mDir = dir;
    CurrentSpeed = glm::length(dir);
}

void PlayerMotor::RotateView(glm::vec2 delta) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    transform().SetRotation(glm::angleAxis(glm::radians(delta.x * HRotateSpeed), glm::vec3(0, 1, 0)) *
                            transform().rotation());
    eng::GameObject* cam = CamTrans.get();
    if (!cam) return;
    const float vf = static_cast<float>(ViewField);
    const float a = ViewCtrl::Pitch(*cam);
    const float diff = a - delta.y;
    float dy = delta.y;
    // The limit cuts the drag before VRotateSpeed scales it. With the default settings, at pitch
    // 40 a drag of -10 asks for 50, so dy becomes -5 and the pitch ends at 41.5.
    if (diff > 180.0f && diff < 360.0f - vf) dy = vf + a - 360.0f;
    else if (diff < 180.0f && diff > vf) dy = a - vf;
    cam->transform().SetLocalRotation(glm::angleAxis(glm::radians(a - dy * VRotateSpeed), glm::vec3(1, 0, 0)));
}

void PlayerMotor::Jump() {
    if (mController && !mController->isGrounded()) {
        eng::RaycastHit hit;
        const float probe = mController->height() * 0.5f + 0.05f;
        if (!eng::Physics::Raycast(transform().position(), glm::vec3(0, -1, 0), probe, mController->collisionMask(), hit,
                                   eng::TriggerQuery::ignore))
            return;
    }
    // Stays pending until a grounded Update uses it, so a press just before landing still jumps.
    mIsJump = true;
}

void PlayerMotor::Update() {
    eng::GameObject* cam = CamTrans.get();
    if (cam && !mCamKnown) {
        // Taken before the first bob, because the bob and the return from the sea are both
        // measured from it.
        mCamStartPos = cam->transform().localPosition();
        mCamKnown = true;
    }
    const float dt = eng::Time::deltaTime();
    const bool grounded = mController && mController->isGrounded();
    if (grounded) {
        glm::vec3 fwd = transform().forward(), right = transform().right();
        fwd.y = right.y = 0.0f;
        // The vertical speed outlives the rebuild, so after a fall the castaway keeps pressing
        // down even with the stick at rest.
        const float vy = mMoveDirection.y;
        mMoveDirection = (right * mDir.x + fwd * mDir.y) * mMoveSpeed;
        mMoveDirection.y = vy;
        if (mDir != glm::vec2(0.0f)) SoundManager::PlaySound(Sound::ISLAND_FOOTSTEP);
        else SoundManager::MuteSound(Sound::ISLAND_FOOTSTEP);
        if (mIsJump) {
            SoundManager::MuteSound(Sound::ISLAND_FOOTSTEP);
            mMoveDirection.y = JumpSpeed;
            mIsJump = false;
        }
    } else {
        mMoveDirection.y -= Gravity * dt;
    }
    if (mMoveDirection != glm::vec3(0.0f)) {
        const glm::vec3 p = transform().position();
        const float b = static_cast<float>(Border);
        mDesPos = p + mMoveDirection * dt;
        mDesPos.x = std::clamp(mDesPos.x, -b, b);
        mDesPos.z = std::clamp(mDesPos.z, -b, b);
        if (std::isfinite(mDesPos.x) && std::isfinite(mDesPos.y) && std::isfinite(mDesPos.z)) {
            if (mController) mController->Move(mDesPos - p);
            else transform().SetPosition(mDesPos);
        } else {
            eng::Log::Warning("PlayerMotor : refused a move to a bad position; the castaway stays where it was");
            mMoveDirection = glm::vec3(0.0f);
        }
    }
    // The sea.
    const float y = transform().position().y;
    // Asked again because the move above may have changed it; `grounded` dates from before the
    // move.
    const bool onGround = mController && mController->isGrounded();
    // Leaving the sea takes both height and footing, so a leap above the surface does not stop the
    // clock.
    if (y < 0.0f && !mIsDrowning) {
        SoundManager::PlaySound(Sound::HOOK_WATER);
        mIsDrowning = true;
        mMoveSpeed = Const::DROWN_SPD;
        mStartTime = eng::Time::time();
    } else if (y >= 0.0f && onGround && mIsDrowning) {
        mIsDrowning = false;
        Drowning(0.0f);
        if (cam) cam->transform().SetLocalPosition(mCamStartPos);
        mMoveSpeed = Const::ISLAND_SPD;
    }
    if (mIsDrowning) {
        mDuration = static_cast<float>(eng::Time::time() - mStartTime);
        if (cam) cam->transform().SetLocalPosition(mCamStartPos + glm::vec3(0.0f, 0.05f * std::sin(3.0f * mDuration), 0.0f));
        Drowning(mDuration);
    }
}
