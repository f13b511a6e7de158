// Raft castaway: sea and drowning, walking and jumping, arm animations.
#include "game/core/player/player_move.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/ids/anim.h"
#include "game/core/ids/const.h"
#include "game/core/player/joystick.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/raft/grid_store.h"

#include <algorithm>
#include <cmath>

namespace {
// Runs the raft castaway frame by frame: Update first restores a bad position, then calls Sea,
// Walk and Arms in that order and remembers where the castaway ended up. Sea picks the speed that
// Walk uses in the same frame, and Walk turns the joystick and a pending jump into one velocity
// that lasts through the air. Jump and PlayAnim come from outside between frames; they leave a
// flag and an arm state that Walk and Arms use up later. Positions pass through GoodPlace before
// they are kept as the fallback, which Teleport also updates.
bool GoodPlace(const glm::vec3& p) {
    const float lim = eng::PhysicsWorld::kMaxCoordinate;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::abs(p.x) <= lim &&
           std::abs(p.y) <= lim && std::abs(p.z) <= lim;
}

// Null both when the arm is gone and when it has no Animation, so callers test one pointer.
eng::Animation* AnimOf(const eng::WeakRef<eng::GameObject>& arm) {
    eng::GameObject* g = arm.get();
    return g ? g->GetComponent<eng::Animation>() : nullptr;
}

void StopWalkSounds() {
    SoundManager::MuteSound(Sound::FOOTSTEP);
    SoundManager::MuteSound(Sound::RAFT);
}
} // namespace

void PlayerMove::Awake() {
    mController = gameObject().GetComponent<eng::CharacterController>();
    mMoveSpeed = Const::LAND_SPD;
    // Gives the first Update a place to go back to.
    mLastGood = transform().position();
}

// Tried from Start and again from each PlayAnim until an arm with an Animation turns up, so arms
// may be given late. One arm is enough to end the search; the pointers are then kept and not
// looked up again.
void PlayerMove::Bind() {
    if (mBound) return;
    if (!mController) mController = gameObject().GetComponent<eng::CharacterController>();
    mArmLeftAnim = AnimOf(ArmLeft);
    mArmRightAnim = AnimOf(ArmRight);
    if (!mArmLeftAnim && !mArmRightAnim) return; // arms not given yet
    mBound = true;
    if (mArmRightAnim) {
        // "use" always runs backwards from its end; the idles start slow.
        if (eng::AnimationState* s = mArmRightAnim->state(Anim::USE)) s->SetSpeed(-1.0f);
        for (const char* idle : {Anim::IDLE, Anim::IDLE02})
            if (eng::AnimationState* s = mArmRightAnim->state(idle)) s->SetSpeed(mAnimSpeed);
    }
}

void PlayerMove::Start() { Bind(); }

bool PlayerMove::Teleport(const glm::vec3& pos) {
    if (!GoodPlace(pos)) {
        eng::Log::Warning("PlayerMove : refused to put the castaway at a bad position; it stays where it was");
        return false;
    }
    transform().SetPosition(pos);
    mLastGood = pos;
    // Drops the old velocity, or a fall begun before the teleport would go on at the new place.
    mMoveDirection = glm::vec3(0.0f);
    // Standing or not is known again only after a move: probe the new place now.
    if (mController) mController->Move(glm::vec3(0.0f));
    return true;
}

void PlayerMove::Update() {
    // A teleport from outside to a bad place is undone before anything reads it.
    glm::vec3 pos = transform().position();
    if (!GoodPlace(pos)) {
        eng::Log::Warning("PlayerMove : the castaway was placed at a bad position; it goes back where it was");
        transform().SetPosition(mLastGood);
        pos = mLastGood;
        mMoveDirection = glm::vec3(0.0f);
    }
    // Rising from a jump is never standing, however close the floor still is.
    const bool grounded = mController && mController->isGrounded() && mMoveDirection.y <= 0.0f;
    // Judges the height at which the castaway starts this frame; the result of the walk below is
    // seen by Sea in the next one.
    Sea(pos.y, grounded);
    Walk(eng::Time::deltaTime(), grounded);
    Arms();
    const glm::vec3 now = transform().position();
    if (GoodPlace(now)) mLastGood = now;
}

// Entering needs only a height below the sea level, while leaving needs footing as well, so a jump
// out of the water keeps the clock running. On the way out the camera offset, speed and bar are
// all reset. Until then the ratio grows past 1 uncapped: below 1 each frame raises Drowning, from
// 1 on each frame raises Drown(true) instead.
void PlayerMove::Sea(float y, bool grounded) {
    eng::GameObject* cam = MainCamera.get();
    if (y < Const::SEA_LEVEL && !mIsDrowning) {
        SoundManager::PlaySound(Sound::HOOK_WATER);
        mIsDrowning = true;
        mMoveSpeed = Const::DROWN_SPD;
        mStartTime = eng::Time::time();
        mRatio = 0.0f;
        Drowning(0.0f);
    } else if (y >= Const::SEA_LEVEL && grounded && mIsDrowning) {
        mIsDrowning = false;
        if (cam) cam->transform().SetLocalPosition({0.0f, CAM_HEIGHT, 0.0f});
        mMoveSpeed = Const::LAND_SPD;
        mRatio = 0.0f;
        mDuration = 0.0f;
        RemovePB();
        Drown(false);
    }
    if (!mIsDrowning) return;
    // Subtracted as doubles and narrowed afterwards, so the seconds stay fine-grained however long
    // the game has run.
    const double t = eng::Time::time() - mStartTime;
    mDuration = static_cast<float>(t);
    mRatio = static_cast<float>(t / Const::DROWN_TIME);
    if (cam) cam->transform().SetLocalPosition({0.0f, CAM_HEIGHT + 0.05f * std::sin(3.0f * mDuration), 0.0f});
    if (mRatio >= 1.0f) {
        Drown(true);
    } else {
        Drowning(mRatio); // the hub draws 1 - ratio
    }
}

// A room of 3 gives 1, a room of 0.4 gives 0.4 and a room of -0.2 gives 0. A room that is not
// finite gives 0 too, so the square root in Walk never sees a bad number.
float PlayerMove::JumpHeight(int layer, float y) {
    // Room under the next floor up, from the top of the head. Higher than 1.8 above the
    // layer's floor (on stairs) there is none: no jump rather than a root of a negative.
    const float room = static_cast<float>(layer + 1) * Const::GRID_HT - HALF_HEIGHT - y;
    if (!std::isfinite(room)) return 0.0f;
    return std::clamp(room, 0.0f, 1.0f);
}

// On the ground the velocity is built anew from the stick, which also clears any fall speed. In
// the air the stick is ignored: the horizontal part stays as it was at take-off and only gravity
// changes y.
void PlayerMove::Walk(float dt, bool grounded) {
    if (grounded) {
        // A stick with bad numbers counts as at rest.
        const bool good = std::isfinite(Joystick::OffsetH) && std::isfinite(Joystick::OffsetV);
        const float h = good ? Joystick::OffsetH : 0.0f, v = good ? Joystick::OffsetV : 0.0f;
        if (h != 0.0f || v != 0.0f) {
            glm::vec3 fwd = transform().forward(), right = transform().right();
            fwd.y = 0.0f;
            right.y = 0.0f;
            mMoveDirection = (fwd * v + right * h) * mMoveSpeed;
            if (mIsDrowning) {
                StopWalkSounds();
            } else {
                SoundManager::PlaySound(Sound::FOOTSTEP);
                SoundManager::PlaySound(Sound::RAFT);
            }
        } else {
            mMoveDirection = glm::vec3(0.0f);
            StopWalkSounds();
        }
        // Measured before the jump adds its upward part, so the idle speed follows walking alone:
        // 0.2 at rest, 0.45 at a speed of 2.
        mAnimSpeed = glm::length(mMoveDirection) * 0.125f + 0.2f;
        if (mArmRightAnim)
            for (const char* idle : {Anim::IDLE, Anim::IDLE02})
                if (eng::AnimationState* s = mArmRightAnim->state(idle)) s->SetSpeed(mAnimSpeed);
        if (mIsJump) {
            StopWalkSounds();
            const glm::vec3 p = transform().position();
            mJumpHt = JumpHeight(GridStore::GetLayer(gameObject()), p.y);
            // Rising to height h against GRAVITY takes a speed of sqrt(2 * 10 * h), hence the 20,
            // which must change together with GRAVITY. A height of 1 needs about 4.47 units per
            // second. In the sea the factor 1.2 on speed makes the rise 1.44 times as high.
            mMoveDirection.y = std::sqrt(20.0f * mJumpHt) * (mIsDrowning ? 1.2f : 1.0f);
            // Cleared even when the height was 0, so a jump without headroom is dropped and does
            // not fire later.
            mIsJump = false;
        }
    } else {
        mMoveDirection.y -= GRAVITY * dt;
    }
    if (mMoveDirection == glm::vec3(0.0f)) {
        // Standing still: a zero move only looks for the ground again, so a castaway whose
        // floor is taken away starts to fall.
        if (mController) mController->Move(glm::vec3(0.0f));
        // Leaves before Moved, so its listeners are not called while the castaway stands still.
        return;
    }
    const glm::vec3 p = transform().position();
    mDesPos = p + mMoveDirection * dt;
    mDesPos.x = std::clamp(mDesPos.x, -Const::BORDER, Const::BORDER);
    mDesPos.z = std::clamp(mDesPos.z, -Const::BORDER, Const::BORDER);
    if (!NoviceGuide::HasStep(NoviceGuide::ROPE)) {
        // Until the first lesson is learned the castaway stays on the starting boat.
        mDesPos.x = std::clamp(mDesPos.x, START_MIN, START_MAX);
        mDesPos.z = std::clamp(mDesPos.z, START_MIN, START_MAX);
    }
    if (!GoodPlace(mDesPos)) {
        eng::Log::Warning("PlayerMove : refused a move to a bad position; the castaway stays where it was");
        mMoveDirection = glm::vec3(0.0f);
        return;
    }
    // The controller takes a displacement, the bare transform an absolute position.
    if (mController) mController->Move(mDesPos - p);
    else transform().SetPosition(mDesPos);
    Moved();
}

// Hides the left arm once its clip is over. On the right arm mState names the idle to return to, 1
// for IDLE and 2 for IDLE02; it goes back to 0 once that idle starts, so the idle is not restarted
// every frame.
void PlayerMove::Arms() {
    if (eng::GameObject* left = ArmLeft.get(); left && left->activeSelf())
        if (!mArmLeftAnim || !mArmLeftAnim->isPlaying()) left->SetActive(false);
    if (!mArmRightAnim || mState == 0) return;
    if (mArmRightAnim->isPlaying()) return;
    mArmRightAnim->Play(mState == 1 ? Anim::IDLE : Anim::IDLE02);
    mState = 0;
}

void PlayerMove::Jump() {
    if (mController && !mController->isGrounded()) {
        eng::RaycastHit hit;
        const std::uint32_t mask = mController->collisionMask();
        // The castaway's own capsule is skipped: a ray starting inside a capsule does not hit it.
        if (!eng::Physics::Raycast(transform().position(), glm::vec3(0, -1, 0), JUMP_PROBE, mask, hit,
                                   eng::TriggerQuery::ignore))
            return;
    }
    // Only a request: it waits for the next grounded Walk, so a press shortly before landing is
    // kept.
    mIsJump = true;
}

// PICKUP belongs to the left arm and leaves the right one alone. For the right arm, the branches
// choose what Arms does after the clip: state 0 means no idle follows. A name outside the branches
// is played with mState unchanged, and `speed` counts only for DOWN.
void PlayerMove::PlayAnim(const std::string& name, float speed) {
    Bind();
    if (name == Anim::PICKUP) {
        if (eng::GameObject* left = ArmLeft.get()) left->SetActive(true);
        if (mArmLeftAnim) mArmLeftAnim->Play(name);
        return;
    }
    if (!mArmRightAnim) return;
    if (name == Anim::USE) {
        // Bind gave this clip a speed of -1, so it has to start from its end to have anything to
        // play.
        if (eng::AnimationState* s = mArmRightAnim->state(name)) s->SetTime(s->length());
        mState = 2;
    } else if (name == Anim::ATTACK) {
        mState = 2;
    } else if (name == Anim::COLLECT || name == Anim::COLLECT_GUN || name == Anim::FISH02 || name == Anim::LOGGING) {
        mState = 1;
    } else if (name == Anim::FFORCE) {
        mState = 0;
    } else if (name == Anim::TFORCE) {
        mState = 0;
        if (eng::AnimationState* s = mArmRightAnim->state(name)) s->SetSpeed(0.04f);
    } else if (name == Anim::DOWN) {
        mState = 0;
        if (eng::AnimationState* s = mArmRightAnim->state(name)) s->SetSpeed(speed);
    }
    mArmRightAnim->Play(name);
}

bool PlayerMove::IsPlaying(const std::string& name) const {
    if (name == Anim::PICKUP) {
        eng::GameObject* left = ArmLeft.get();
        return left && left->activeSelf() && mArmLeftAnim && mArmLeftAnim->IsPlaying(name);
    }
    return mArmRightAnim && mArmRightAnim->IsPlaying(name);
}
