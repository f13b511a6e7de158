// Tween replays on real time.
#include "game/ui/tools/ui_tweener_cycle.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/tween.h"

// Counts unscaled time in Update against Delay, then against Cycle, and restarts the tween each
// time the limit is reached; Start zeroes the count and looks up a tween only when none was set
// here.
void UITweenerCycle::SetTween(eng::Tween* tween) { mTweener = tween; }

void UITweenerCycle::Start() {
    if (!mTweener) mTweener = gameObject().GetComponent<eng::Tween>();
    mTime = 0.0f;
    mStarted = false;
    mIsFinished = false;
}

void UITweenerCycle::Update() {
    eng::Tween* t = mTweener.get();
    if (!t) return;
    mTime += eng::Time::unscaledDeltaTime();
    const float due = mStarted ? Cycle : Delay;
    if (mTime >= due) {
        // Keeps the overshoot, so 1.02 s against a 1 s cycle starts the next count at 0.02.
        mTime -= due;
        mStarted = true;
        mIsFinished = false;
        ++mPlays;
        transform().SetLocalScale(glm::vec3(1.0f));
        t->ResetToBeginning();
        t->PlayForward();
        return;
    }
    if (mStarted && !mIsFinished && !t->playing()) {
        mIsFinished = true;
        transform().SetLocalScale(glm::vec3(0.0f));
    }
}
