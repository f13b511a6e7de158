// The right arm's clips on an island.
#include "game/islands/arm_right.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "game/core/ids/anim.h"
#include "game/core/player/player_motor.h"

// Plays the arm's clips and returns it to an idle afterwards. PlayAnim starts a clip and notes in
// mState which idle should follow; Update waits until nothing is playing, starts that idle and
// sets mState back to normal.
void ArmRight::Start() {
    mAnim = gameObject().GetComponent<eng::Animation>();
    if (!mAnim) return;
    if (eng::AnimationState* s = mAnim->state(Anim::USE)) s->SetSpeed(-1.0f);
}

void ArmRight::Update() {
    if (!mAnim) return;
    // Without a motor the sway keeps its base speed of 0.2.
    mAnimSpeed = 0.3f * (ScriptPlayer ? ScriptPlayer->CurrentSpeed * ScriptPlayer->moveSpeed() : 0.0f) + 0.2f;
    for (const char* idle : {Anim::IDLE, Anim::IDLE02})
        if (eng::AnimationState* s = mAnim->state(idle)) s->SetSpeed(mAnimSpeed);
    if (mState == state::normal || mAnim->isPlaying()) return;
    mLast = mState == state::idle ? Anim::IDLE : Anim::IDLE02;
    mAnim->Play(mLast);
    mState = state::normal;
}

void ArmRight::PlayAnim(const std::string& name) {
    // An unknown clip leaves the current one and its pending idle untouched.
    if (!mAnim || !mAnim->HasClip(name)) return;
    const std::string n = name;
    if (n == Anim::ATTACK) mState = state::idle02;
    else if (n == Anim::LOGGING || n == Anim::COLLECT || n == Anim::MINING) mState = state::idle;
    if (n == Anim::USE) {
        mState = state::idle02;
        // Backwards from its end.
        if (eng::AnimationState* s = mAnim->state(Anim::USE)) {
            s->SetSpeed(-1.0f);
            // With a negative speed time runs down, so the clip has to begin at its length.
            s->SetTime(s->length());
        }
    }
    mLast = n;
    mAnim->Play(n);
}
