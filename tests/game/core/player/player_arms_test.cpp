// The castaway's arm clips and arm states: the left arm's pick-up, the return to the
// matching idle after a one-shot clip, "use" running backwards, the hook's slow charge.
#include "player_fixture.h"

#include "engine/anim/animation.h"
#include "game/content/arm_clips.h"
#include "game/core/ids/anim.h"

#include <string>
#include <vector>

namespace {

// Reaches the two arms by path below the camera. The left arm can be found while it is switched
// off, which the pick-up test relies on.
class PlayerArmsTest : public PlayerFixture {
protected:
    eng::GameObject* Left() { return camera->transform().Find("Arms/ArmL") ? &camera->transform().Find("Arms/ArmL")->gameObject() : nullptr; }
    eng::Animation* RightAnim() { return camera->transform().Find("Arms/ArmR")->gameObject().GetComponent<eng::Animation>(); }
};

TEST_F(PlayerArmsTest, EveryClipTheToolsAskForExistsWithALength) {
    eng::Animation* right = RightAnim();
    ASSERT_NE(right, nullptr);
    for (const char* name : {Anim::IDLE, Anim::IDLE02, Anim::USE, Anim::ATTACK, Anim::COLLECT, Anim::COLLECT_GUN,
                             Anim::FISH02, Anim::LOGGING, Anim::FFORCE, Anim::TFORCE, Anim::DOWN, Anim::FETCH,
                             Anim::THROW, Anim::FISH}) {
        // An ASSERT, since asking for the state of a clip that is not there would break the next
        // line.
        ASSERT_TRUE(right->HasClip(name)) << name;
        EXPECT_GT(right->state(name)->length(), 0.0f) << name;
    }
    EXPECT_EQ(right->state(Anim::IDLE)->wrapMode(), eng::WrapMode::loop);
    EXPECT_EQ(right->state(Anim::IDLE02)->wrapMode(), eng::WrapMode::loop);
    // A clamped clip comes to an end, which lets the player fall back to an idle; the idles
    // themselves loop.
    EXPECT_EQ(right->state(Anim::COLLECT)->wrapMode(), eng::WrapMode::clamp);
    ASSERT_NE(Left(), nullptr);
    EXPECT_TRUE(Left()->GetComponent<eng::Animation>()->HasClip(Anim::PICKUP));
    // The pick-up clip lives on the left arm alone, which is why playing it can leave the right
    // arm undisturbed.
    EXPECT_FALSE(right->HasClip(Anim::PICKUP));
    EXPECT_FLOAT_EQ(right->state(Anim::USE)->speed(), -1.0f);
}

TEST_F(PlayerArmsTest, PickUpShowsTheLeftArmLeavesTheRightStateAndEndsHidden) {
    EXPECT_FALSE(Left()->activeSelf()); // hidden once the castaway runs
    // Gives the right arm something to do and a state other than 0, so a pick-up that reset either
    // would show.
    move->PlayAnim(Anim::LOGGING);
    ASSERT_EQ(move->armState(), 1);
    move->PlayAnim(Anim::PICKUP, 1);
    EXPECT_EQ(move->armState(), 1);
    EXPECT_TRUE(Left()->activeSelf());
    EXPECT_TRUE(move->IsPlaying(Anim::PICKUP));
    EXPECT_TRUE(move->IsPlaying(Anim::LOGGING)); // the right arm goes on with its swing
    // Long enough for the pick-up to finish, upon which the left arm is switched off again.
    Frames(1.0f);
    EXPECT_FALSE(Left()->activeSelf());
    EXPECT_FALSE(move->IsPlaying(Anim::PICKUP));
}

// Runs each clip from the same starting point and checks three moments: its state while playing,
// the return to state 0 at the end, and which idle follows. State 1 leads back to IDLE and state 2
// to IDLE02; clips in state 0 start nothing.
TEST_F(PlayerArmsTest, OneShotClipsReturnToTheirIdle) {
    struct Case {
        const char* clip;
        int state;
        const char* after; // nullptr: nothing is started after it
    };
    const std::vector<Case> cases = {
        {Anim::COLLECT, 1, Anim::IDLE},   {Anim::COLLECT_GUN, 1, Anim::IDLE}, {Anim::FISH02, 1, Anim::IDLE},
        {Anim::LOGGING, 1, Anim::IDLE},   {Anim::ATTACK, 2, Anim::IDLE02},    {Anim::USE, 2, Anim::IDLE02},
        {Anim::FFORCE, 0, nullptr},       {Anim::THROW, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Starting from an idle would prove nothing, because it could still be playing from
        // before. After this clip neither idle runs, so an idle seen later was started by the clip
        // under test.
        move->PlayAnim(Anim::FFORCE); // state 0 and a clip that is not an idle
        Frames(1.2f);
        move->PlayAnim(c.clip);
        EXPECT_EQ(move->armState(), c.state) << c.clip;
        EXPECT_TRUE(move->IsPlaying(c.clip)) << c.clip;
        Frames(1.5f);
        EXPECT_FALSE(move->IsPlaying(c.clip)) << c.clip;
        EXPECT_EQ(move->armState(), 0) << c.clip;
        if (c.after) EXPECT_TRUE(move->IsPlaying(c.after)) << c.clip;
        else EXPECT_FALSE(move->IsPlaying(Anim::IDLE) || move->IsPlaying(Anim::IDLE02)) << c.clip;
    }
}

TEST_F(PlayerArmsTest, UseRunsBackwardsFromItsEndAndTheChargeIsSlow) {
    eng::Animation* right = RightAnim();
    move->PlayAnim(Anim::USE);
    const eng::AnimationState* use = right->state(Anim::USE);
    // With speed -1 playback has to start at the clip's end. Started at 0 it would be over at
    // once.
    EXPECT_NEAR(use->time(), use->length(), 0.02f);
    Frame();
    EXPECT_LT(use->time(), use->length());
    move->PlayAnim(Anim::TFORCE);
    // At 0.04 the clip takes 25 times its length. It is not tied to an arm state, hence the 0.
    EXPECT_FLOAT_EQ(right->state(Anim::TFORCE)->speed(), 0.04f);
    EXPECT_EQ(move->armState(), 0);
    // The second argument of PlayAnim becomes the playback speed of the clip.
    move->PlayAnim(Anim::DOWN, 3.0f);
    EXPECT_FLOAT_EQ(right->state(Anim::DOWN)->speed(), 3.0f);
    // An unknown name is logged by the player and changes no state.
    move->PlayAnim(Anim::ATTACK);
    move->PlayAnim("no-such-clip");
    EXPECT_EQ(move->armState(), 2);
}

TEST_F(PlayerArmsTest, IdleSpeedFollowsWalking) {
    eng::Animation* right = RightAnim();
    Frame();
    EXPECT_NEAR(right->state(Anim::IDLE)->speed(), 0.2f, 1e-5f);
    Joystick::OffsetV = 1.0f;
    Frames(0.2f);
    // Walking raises the idle speed from 0.2 to 2 * 0.125 + 0.2 = 0.45. Both idles follow, so the
    // sway keeps its pace whichever of them is playing.
    EXPECT_NEAR(right->state(Anim::IDLE)->speed(), 2.0f * 0.125f + 0.2f, 1e-4f);
    EXPECT_NEAR(right->state(Anim::IDLE02)->speed(), 2.0f * 0.125f + 0.2f, 1e-4f);
}

} // namespace
