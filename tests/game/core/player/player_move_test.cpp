// The raft castaway on the starting boat: the limit square before the first lesson, the
// ten seconds in the sea, jumps under a low floor and on stairs, bad positions, and a walk
// off the edge, a swim and a climb back on.
#include "player_fixture.h"

#include "engine/core/time.h"
#include "game/core/ids/const.h"
#include "support/log_capture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

bool Finite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

using PlayerMoveTest = PlayerFixture;

TEST_F(PlayerMoveTest, StandsOnTheStartingBoatWithTheCameraAtEyeHeight) {
    EXPECT_NEAR(Pos().y, 0.7f, 0.05f);
    EXPECT_FALSE(move->isDrowning());
    EXPECT_FLOAT_EQ(camera->transform().localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(move->moveSpeed(), 2.0f);
}

TEST_F(PlayerMoveTest, LimitSquareHoldsUntilTheFirstLessonThenTheBorder) {
    struct Case {
        bool guideDone;
        glm::vec2 stick;
        float lo, hi;
    };
    const std::vector<Case> cases = {
        {false, {1, 0}, -2.5f, 3.5f}, {false, {-1, 0}, -2.5f, 3.5f},
        {false, {0, 1}, -2.5f, 3.5f}, {false, {0, -1}, -2.5f, 3.5f},
    };
    for (const Case& c : cases) {
        GuideDone(c.guideDone);
        ASSERT_TRUE(move->Teleport({0.5f, 0.72f, 0.5f}));
        Settle();
        Joystick::OffsetH = c.stick.x;
        Joystick::OffsetV = c.stick.y;
        Frames(6.0f); // 12 units of walking: far past the boat
        const glm::vec3 p = Pos();
        EXPECT_GE(p.x, c.lo - 1e-4f) << c.stick.x << "," << c.stick.y;
        EXPECT_LE(p.x, c.hi + 1e-4f) << c.stick.x << "," << c.stick.y;
        EXPECT_GE(p.z, c.lo - 1e-4f);
        EXPECT_LE(p.z, c.hi + 1e-4f);
        EXPECT_FALSE(move->isDrowning()); // held on the planks, never in the sea
        EXPECT_NEAR(std::max(std::abs(p.x - 0.5f), std::abs(p.z - 0.5f)), 3.0f, 1e-3f);
    }
    // With the lesson learned the same walk goes over the edge, and far walks stop at 40.
    GuideDone(true);
    ASSERT_TRUE(move->Teleport({0.5f, 0.72f, 0.5f}));
    Settle();
    Joystick::OffsetH = 0;
    Joystick::OffsetV = 1;
    Frames(3.0f);
    EXPECT_GT(Pos().z, 3.5f);
    EXPECT_TRUE(move->isDrowning());
    Frames(45.0f); // one unit a second in the sea
    EXPECT_NEAR(Pos().z, Const::BORDER, 1e-3f);
}

TEST_F(PlayerMoveTest, TenSecondsInTheSeaBeforeDrowningAndTheBarGetsTheRatio) {
    std::vector<float> bar;
    int removed = 0;
    move->Drowning.Add([&](float r) { bar.push_back(r); });
    move->RemovePB.Add([&] { ++removed; });
    ASSERT_TRUE(move->Teleport({0.5f, 0.5f, 8.0f})); // over open water
    Frame();
    Frames(1.0f);
    ASSERT_TRUE(move->isDrowning());
    ASSERT_FALSE(bar.empty());
    EXPECT_FLOAT_EQ(bar.front(), 0.0f); // a full bar when going under
    EXPECT_FLOAT_EQ(move->moveSpeed(), 1.0f);
    const double entered = eng::Time::time() - static_cast<double>(move->ratio()) * 10.0;
    // Up to 9.9 s: no drowning yet, the bar shrinks (the hub draws 1 - ratio).
    while (eng::Time::time() - entered < 9.9 - 1e-3) Frame(0.05f);
    EXPECT_FALSE(gm->isDrown());
    EXPECT_NEAR(bar.back(), 0.99f, 0.006f);
    for (std::size_t i = 1; i < bar.size(); ++i) EXPECT_GE(bar[i], bar[i - 1]);
    // From 10 s on the raft tick drains health.
    while (eng::Time::time() - entered < 10.0 + 1e-3) Frame(0.05f);
    Frame(0.05f);
    EXPECT_TRUE(gm->isDrown());
    const std::size_t shown = bar.size();
    Frames(2.0f);
    EXPECT_EQ(bar.size(), shown); // the bar is no longer updated once drowning
    EXPECT_EQ(removed, 0);
}

TEST_F(PlayerMoveTest, WalksOffTheEdgeSwimsBackAndClimbsOn) {
    int removed = 0;
    move->RemovePB.Add([&] { ++removed; });
    Joystick::OffsetV = 1.0f;
    Frames(2.5f);
    ASSERT_TRUE(move->isDrowning());
    Frames(1.0f);
    EXPECT_LT(Pos().y, Const::SEA_LEVEL);
    EXPECT_GT(Pos().y, PlayerContent::SEA_BED_TOP); // resting on the sea bed, head above water
    EXPECT_GT(camera->transform().position().y, Const::SEA_LEVEL);
    // Turn round (a half turn of the castaway), swim back and jump at the edge.
    player->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    for (int i = 0; i < 600 && move->isDrowning(); ++i) {
        move->Jump();
        Frame();
    }
    EXPECT_FALSE(move->isDrowning());
    EXPECT_FALSE(gm->isDrown());
    EXPECT_EQ(removed, 1);
    EXPECT_FLOAT_EQ(move->moveSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(camera->transform().localPosition().y, 0.5f);
    Frames(1.0f); // on towards the middle of the boat
    Joystick::OffsetV = 0.0f;
    Settle();
    EXPECT_NEAR(Pos().y, 0.7f, 0.05f);
    EXPECT_LT(Pos().z, 3.5f + PlayerContent::RADIUS);
}

TEST(PlayerJumpHeightTest, OneUnitAtMostTheRoomUnderTheNextFloorAndNeverNegative) {
    struct Case {
        int layer;
        float y;
        float expected;
    };
    const std::vector<Case> cases = {
        {0, 0.72f, 1.0f},    // on the raft: a full jump
        {0, 1.3f, 0.5f},     // under the next floor: the room above the head
        {0, 1.8f, 0.0f},     // head against the next floor
        {0, 2.3f, 0.0f},     // high on stairs: nothing, not a negative height
        {1, 3.22f, 1.0f},    // on the second layer
        {1, 4.1f, 0.2f},
    };
    for (const Case& c : cases) {
        const float h = PlayerMove::JumpHeight(c.layer, c.y);
        EXPECT_NEAR(h, c.expected, 1e-5f) << c.layer << " " << c.y;
        EXPECT_TRUE(std::isfinite(std::sqrt(20.0f * h)));
    }
    EXPECT_EQ(PlayerMove::JumpHeight(0, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_F(PlayerMoveTest, JumpUnderALowFloorRisesOnlyAsFarAsTheRoom) {
    // Standing on a step 0.6 high under the next layer's floor (its underside at 2.5):
    // less than half a unit over the head.
    eng::GameObject* step = world.CreateObject("Step");
    step->transform().SetPosition({0.5f, 0.3f, 0.5f});
    step->AddComponent<eng::BoxCollider>()->SetSize({2, 0.6f, 2}); // top at 0.6
    eng::GameObject* ceil = world.CreateObject("Ceiling");
    ceil->transform().SetPosition({0.5f, 2.55f, 0.5f});
    ceil->AddComponent<eng::BoxCollider>()->SetSize({4, 0.1f, 4});
    eng::Physics::Step();
    ASSERT_TRUE(move->Teleport({0.5f, 1.33f, 0.5f}));
    Settle();
    const float base = Pos().y;
    ASSERT_NEAR(base, 1.33f, 0.02f);
    move->Jump();
    float top = base;
    for (int i = 0; i < 90; ++i) {
        Frame();
        top = std::max(top, Pos().y);
    }
    EXPECT_NEAR(move->jumpHeight(), 2.5f - 0.7f - base, 1e-4f);
    EXPECT_LT(move->jumpHeight(), 0.5f);
    EXPECT_LE(top - base, move->jumpHeight() + 0.01f);
    EXPECT_GT(top - base, move->jumpHeight() * 0.8f);
    EXPECT_NEAR(Pos().y, base, 0.02f); // landed again
}

TEST_F(PlayerMoveTest, JumpHighOnStairsStaysOnTheStepAndTheSavedPositionStaysANumber) {
    eng::GameObject* stairTop = world.CreateObject("StairTop");
    stairTop->transform().SetPosition({0.5f, 1.0f, 0.5f});
    stairTop->AddComponent<eng::BoxCollider>()->SetSize({2, 0.4f, 2}); // top at 1.2: 1.9 above the base
    ASSERT_TRUE(move->Teleport({0.5f, 1.95f, 0.5f}));
    eng::Physics::Step();
    Settle();
    ASSERT_GT(Pos().y, 1.8f);
    move->Jump();
    Frames(1.0f);
    EXPECT_EQ(move->jumpHeight(), 0.0f);
    EXPECT_TRUE(Finite(Pos()));
    EXPECT_TRUE(Finite(move->velocity()));
    EXPECT_NEAR(Pos().y, 1.9f + 0.03f, 0.05f);
}

TEST_F(PlayerMoveTest, BadPositionsAreRefusedAndTheCastawayStays) {
    LogCapture log;
    const glm::vec3 before = Pos();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const glm::vec3& bad : {glm::vec3(nan, 0.7f, 0), glm::vec3(0, std::numeric_limits<float>::infinity(), 0),
                                 glm::vec3(1e9f, 0.7f, 0)}) {
        EXPECT_FALSE(move->Teleport(bad));
        EXPECT_EQ(Pos(), before);
    }
    // Set from outside: the castaway goes back at its next frame, before any save reads it.
    player->transform().SetPosition({nan, nan, nan});
    Frame();
    EXPECT_TRUE(Finite(Pos()));
    EXPECT_NEAR(glm::length(Pos() - before), 0.0f, 1e-3f);
    // A stick with bad numbers moves nothing anywhere.
    Joystick::OffsetV = nan;
    Frames(0.5f);
    EXPECT_TRUE(Finite(Pos()));
    Joystick::OffsetV = 0;
    EXPECT_TRUE(log.Contains("bad position"));
}

TEST_F(PlayerMoveTest, JumpInTheAirNeedsGroundWithinReach) {
    ASSERT_TRUE(move->Teleport({0.5f, 6.0f, 0.5f}));
    Frame(); // in the air now
    move->Jump();
    const float vy = move->velocity().y;
    Frame();
    EXPECT_LT(move->velocity().y, vy); // still falling: the request was ignored
    Settle();
    for (int i = 0; i < 3; ++i) Frame();
    const float base = Pos().y;
    move->Jump();
    Frames(0.3f);
    EXPECT_GT(Pos().y, base + 0.5f);
}

} // namespace
