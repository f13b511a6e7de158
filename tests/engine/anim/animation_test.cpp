// Animation clips and the player: sampling, loop and clamp, speed, stop, is-playing,
// child paths, cross-fade and scaled time.
#include "engine/anim/animation.h"
#include "engine/core/world.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using namespace eng;

// "swing": the "Arm" child moves x 0 -> 2 over 2 s and turns 90 degrees about y.
AnimationClip Swing(WrapMode wrap) {
    AnimationClip c("swing", wrap);
    TransformTrack t;
    t.path = "Arm";
    // One unit a second from zero, so the arm's x equals the clip time in seconds; the expected
    // values in the tests rely on this.
    t.position = {{0.0f, {0, 0, 0}}, {2.0f, {2, 0, 0}}};
    t.rotation = {{0.0f, glm::quat(1, 0, 0, 0)}, {2.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))}};
    c.AddTrack(t);
    return c;
}

// The world is declared first because the initialisers below it use it, in order. The animation
// sits on the body, and the track path "Arm" names the body's child.
class AnimationTest : public ::testing::Test {
protected:
    World world;
    GameObject* body = world.CreateObject("Body");
    GameObject* arm = world.CreateObject("Arm", body);
    Animation* anim = body->AddComponent<Animation>();
    float armX() const { return arm->transform().localPosition().x; }
};

struct SampleCase {
    WrapMode wrap;
    float speed;
    float advance;   // seconds after Play
    float x;         // the arm's x then
    bool playing;
};

TEST_F(AnimationTest, LoopClampAndSpeedTable) {
    // Expected x is advance times speed, wrapped or held at the 2 s length. Looping for 6.25 s
    // leaves 6.25 - 3 * 2 = 0.25. A clamped clip at speed 2 reaches exactly 2.0 after 1 s, and
    // that already counts as finished.
    const SampleCase cases[] = {
        {WrapMode::clamp, 1.0f, 0.5f, 0.5f, true},  {WrapMode::clamp, 1.0f, 1.9f, 1.9f, true},
        {WrapMode::clamp, 1.0f, 2.5f, 2.0f, false}, {WrapMode::loop, 1.0f, 2.5f, 0.5f, true},
        {WrapMode::loop, 1.0f, 6.25f, 0.25f, true}, {WrapMode::clamp, 2.0f, 0.5f, 1.0f, true},
        {WrapMode::clamp, 2.0f, 1.0f, 2.0f, false}, {WrapMode::loop, 0.5f, 3.0f, 1.5f, true},
    };
    for (const auto& c : cases) {
        // Each case adds its clip under the same name, so the results hold only if the newest wrap
        // mode is the one played. The state is looked up after the add for the same reason.
        anim->AddClip(Swing(c.wrap));
        anim->state("swing")->SetSpeed(c.speed);
        ASSERT_TRUE(anim->Play("swing"));
        // In small steps, like frames.
        float left = c.advance;
        for (; left > 0.125f; left -= 0.125f) anim->Advance(0.125f);
        // The loop stops with at most 0.125 left, and this plays the rest: an advance of 0.5 is
        // three steps in the loop and one here.
        anim->Advance(left);
        EXPECT_NEAR(armX(), c.x, 1e-4f) << "advance " << c.advance << " speed " << c.speed;
        EXPECT_EQ(anim->IsPlaying("swing"), c.playing) << "advance " << c.advance;
        anim->Stop();
    }
}

TEST_F(AnimationTest, RotationIsSlerpedAndLengthIsTheLastKey) {
    anim->AddClip(Swing(WrapMode::clamp));
    EXPECT_FLOAT_EQ(anim->state("swing")->length(), 2.0f);
    anim->Play("swing");
    anim->Advance(1.0f);
    // Halfway through the 2 s turn of 90 degrees is 45 degrees.
    glm::quat expect = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped before comparing with 1.
    EXPECT_NEAR(std::abs(glm::dot(arm->transform().localRotation(), expect)), 1.0f, 1e-5f);
    EXPECT_NEAR(anim->state("swing")->normalizedTime(), 0.5f, 1e-6f);
}

TEST_F(AnimationTest, BackwardsFromTheEndStopsAtTheStart) {
    anim->AddClip(Swing(WrapMode::clamp));
    AnimationState* s = anim->state("swing");
    s->SetSpeed(-1.0f);
    // Set before Play, which must start from this time and not rewind; otherwise the arm would
    // show x = 0 at once.
    s->SetTime(s->length()); // the tool "use" swing played in reverse
    anim->Play("swing");
    EXPECT_NEAR(armX(), 2.0f, 1e-5f); // Play shows the pose at once
    anim->Advance(1.5f);
    EXPECT_NEAR(armX(), 0.5f, 1e-4f);
    EXPECT_TRUE(anim->isPlaying());
    // 0.5 s was left, so this step would run to -0.5; the time is held at the start and the clip
    // ends.
    anim->Advance(1.0f);
    EXPECT_NEAR(armX(), 0.0f, 1e-5f);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, StopRewindsAndPlayStopsTheOthers) {
    anim->AddClip(Swing(WrapMode::loop));
    AnimationClip idle("idle", WrapMode::loop);
    // Idle moves only y and swing starts at x = 0, so the two clips' poses are easy to tell apart.
    idle.AddTrack({"Arm", {{0.0f, {0, 5, 0}}, {1.0f, {0, 6, 0}}}, {}, {}});
    anim->AddClip(idle);
    anim->Play("swing");
    anim->Advance(0.5f);
    EXPECT_FLOAT_EQ(anim->state("swing")->time(), 0.5f);
    anim->Play("idle");
    EXPECT_FALSE(anim->IsPlaying("swing"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->state("idle")->time(), 0.0f);
    float y = arm->transform().localPosition().y;
    anim->Advance(0.5f); // stopped: nothing moves
    EXPECT_FLOAT_EQ(arm->transform().localPosition().y, y);
    EXPECT_FALSE(anim->Play("nope"));
    anim->Play("swing");
    anim->state("swing")->SetTime(1.0f);
    // Poses the arm at the time just set without any time passing.
    anim->Sample();
    EXPECT_NEAR(armX(), 1.0f, 1e-5f);
}

TEST_F(AnimationTest, CrossFadeBlendsThenEndsTheOldClip) {
    // Both clips hold still, at x = 0 and x = 4, so the arm's x is four times the weight of "b".
    // Their 10 s length keeps looping out of the fade.
    AnimationClip a("a", WrapMode::loop), b("b", WrapMode::loop);
    a.AddTrack({"Arm", {{0.0f, {0, 0, 0}}, {10.0f, {0, 0, 0}}}, {}, {}});
    b.AddTrack({"Arm", {{0.0f, {4, 0, 0}}, {10.0f, {4, 0, 0}}}, {}, {}});
    anim->AddClip(a);
    anim->AddClip(b);
    anim->Play("a");
    anim->CrossFade("b", 1.0f);
    anim->Advance(0.25f);
    // A quarter of the 1 s fade has passed: 0.25 * 4 = 1.
    EXPECT_NEAR(armX(), 1.0f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying("a"));
    // 1.25 s in all, past the end of the fade, so the old clip must have stopped.
    anim->Advance(1.0f);
    EXPECT_NEAR(armX(), 4.0f, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_TRUE(anim->IsPlaying("b"));
}

TEST_F(AnimationTest, UpdateRunsOnScaledTime) {
    anim->AddClip(Swing(WrapMode::clamp));
    anim->Play("swing");
    world.Step(0.5f);
    EXPECT_NEAR(armX(), 0.5f, 1e-4f);
    world.clock().timeScale = 0.0f;
    world.Step(0.5f);
    EXPECT_NEAR(armX(), 0.5f, 1e-4f);
    // Half a second at double scale adds 1 s of clip time to the 0.5 s from the first step; the
    // step at scale 0 added nothing.
    world.clock().timeScale = 2.0f;
    world.Step(0.5f);
    EXPECT_NEAR(armX(), 1.5f, 1e-4f);
}

TEST(AnimationClipKeys, BadKeysAreDroppedAndOrderIsFixed) {
    AnimationClip c("c");
    TransformTrack t;
    // Two keys must go, one with a NaN time and one with a NaN value. The other two arrive in the
    // wrong order and must be sorted to 0 and 1 before sampling between them makes sense.
    t.position = {{1.0f, {1, 0, 0}}, {std::nanf(""), {9, 9, 9}}, {0.0f, {0, 0, 0}}, {0.5f, {std::nanf(""), 0, 0}}};
    c.AddTrack(t);
    ASSERT_EQ(c.tracks()[0].position.size(), 2u);
    EXPECT_FLOAT_EQ(c.length(), 1.0f);
    EXPECT_NEAR(c.Sample(0, 0.25f).position->x, 0.25f, 1e-6f);
    // A track without rotation keys gives no rotation at all, not an identity one.
    EXPECT_FALSE(c.Sample(0, 0.25f).rotation.has_value());
    // Times outside the keys hold the nearest end key.
    EXPECT_NEAR(c.Sample(0, -1.0f).position->x, 0.0f, 1e-6f);
    EXPECT_NEAR(c.Sample(0, 5.0f).position->x, 1.0f, 1e-6f);
}

} // namespace
