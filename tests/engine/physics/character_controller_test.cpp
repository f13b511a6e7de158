// Character controller: walls, stairs, ground, ceilings, overlaps and bad input.
#include "engine/physics/character_controller.h"
#include "physics_scene.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace eng;

// Each test gets its own scene with a floor whose top is at y = 0 and a capsule already standing
// on it. The position is the capsule's centre, so standing means y = 1.08: half the height plus
// the skin. cc points into the scene's world and lives no longer than s.
class ControllerTest : public ::testing::Test {
protected:
    PhysicsScene s;
    CharacterController* cc = nullptr;

    void SetUp() override {
        s.Box("floor", {0, -0.1f, 0}, {40, 0.2f, 40});
        GameObject* g = s.world.CreateObject("castaway");
        g->transform().SetPosition({0, 1.5f, 0});
        cc = g->AddComponent<CharacterController>(); // height 2, radius 0.5, step 0.3, skin 0.08
        // The feet start 0.5 above the floor, so a move of 1 down is cut short by it. This first
        // landing is what sets the grounded state the tests begin with.
        cc->Move({0, -1, 0});
    }
    glm::vec3 pos() const { return cc->transform().position(); }
    // Walks at `velocity` for `frames` frames of `dt` with gravity, like the castaway.
    void Walk(const glm::vec3& velocity, int frames, float dt = 0.1f) {
        float vy = 0.0f;
        for (int i = 0; i < frames; ++i) {
            // On the ground a steady -1 presses the capsule down, so each move meets the floor
            // again. In the air the speed builds up: with dt = 0.1, stepping off an edge gives -2,
            // then -3. The y of the given velocity is not used.
            vy = cc->isGrounded() ? -1.0f : vy - 10.0f * dt;
            cc->Move(glm::vec3(velocity.x, vy, velocity.z) * dt);
        }
    }
};

TEST_F(ControllerTest, LandsAndStandsOneSkinAboveTheFloor) {
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(pos().y, 1.0f + cc->skinWidth(), 1e-3f);
    // Walking on flat ground keeps it grounded without gravity (the step pass finds the floor).
    EXPECT_TRUE(cc->Move({0.2f, 0, 0}) & CollisionFlags::Below);
    EXPECT_NEAR(pos().y, 1.08f, 1e-3f);
    EXPECT_NEAR(pos().x, 0.2f, 1e-4f);
}

TEST_F(ControllerTest, WallStopsAndSlidesWithoutTunnellingAtTenFps) {
    s.Box("wall", {3, 1.5f, 0}, {0.2f, 3, 40});
    Walk({2, 0, 0}, 30);
    // The wall's near face is at 2.9, so a centre beyond 2.4 would put the capsule into it.
    // Unblocked, 30 frames of 0.2 would end at x = 6, well past the wall.
    EXPECT_LE(pos().x, 3.0f - 0.1f - 0.5f);
    EXPECT_GT(pos().x, 2.2f);
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
    // Diagonal: blocked in x, slides along z.
    float z0 = pos().z;
    Walk({2, 0, 2}, 10);
    EXPECT_LE(pos().x, 2.4f);
    // Ten frames of 0.2 make 2 units along z. Asking for more than 1.5 leaves room for small
    // losses but not for sticking to the wall.
    EXPECT_GT(pos().z, z0 + 1.5f);
    // One huge step still stops at the wall.
    cc->Move({50, 0, 0});
    EXPECT_LE(pos().x, 2.4f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, StepsUpAStairButNotAWall) {
    s.Box("stair", {3, 0.125f, 0}, {2, 0.25f, 2});     // 0.25 high, below the 0.3 step
    s.Box("wall", {3, 0.5f, 5}, {2, 1.0f, 2});          // 1.0 high
    Walk({2, 0, 0}, 20);
    EXPECT_GT(pos().x, 2.5f);
    // The stair's top at 0.25, half the height and the skin put the centre at 1.33.
    EXPECT_NEAR(pos().y, 1.25f + cc->skinWidth(), 0.02f);
    EXPECT_TRUE(cc->isGrounded());
    cc->transform().SetPosition({0, 1.08f, 5});
    Walk({2, 0, 0}, 20);
    // The wall begins at x = 2, so the centre stops a radius short of it, at 1.5. An unchanged
    // height below shows that it did not climb.
    EXPECT_LT(pos().x, 2.0f - 0.5f + 1e-3f);
    EXPECT_NEAR(pos().y, 1.08f, 0.02f);
}

TEST_F(ControllerTest, GroundTestAndHeadBump) {
    // Off the floor's edge: falling, not grounded.
    cc->transform().SetPosition({19.8f, 1.08f, 0});
    Walk({2, 0, 0}, 10);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(pos().y, 0.0f);
    // Under a ceiling 1.2 above the head: a jump stops under it and reports the bump.
    cc->transform().SetPosition({0, 1.08f, 0});
    cc->Move({0, -0.1f, 0});
    s.Box("ceiling", {0, 3.5f, 0}, {4, 0.2f, 4}); // underside at 3.4
    unsigned f = cc->Move({0, 3, 0});
    EXPECT_TRUE(f & CollisionFlags::Above);
    EXPECT_FALSE(f & CollisionFlags::Below);
    // The head stops one skin below the ceiling, at 3.32. The centre thus rises from 1.08 to 2.32,
    // not by the full 3 asked for.
    EXPECT_NEAR(pos().y + 1.0f, 3.4f - cc->skinWidth(), 0.02f);
    // The flags describe a single move, so the bump must not linger into the next one.
    unsigned free = cc->Move({0, -0.05f, 0}); // falling again: no bump
    EXPECT_FALSE(free & CollisionFlags::Above);
}

TEST_F(ControllerTest, PushedOutOfAnOverlapAndSeenByTriggers) {
    s.Box("crate", {0.9f, 1, 0}, {1, 1, 1}); // overlaps the capsule by 0.1
    cc->Move({0, -0.01f, 0});
    EXPECT_LE(pos().x, 0.4f + 1e-3f);
    auto* zone = s.Box("zone", {-3, 1, 0}, {1, 2, 1}, 0, true);
    struct Count : Component {
        int enters = 0;
        void OnTriggerEnter(GameObject&) override { ++enters; }
    };
    auto* count = zone->gameObject().AddComponent<Count>();
    // Fifteen frames of 0.2 lead about 3 units to the left, into the zone between x = -3.5 and
    // -2.5. The count is read after a physics step, and one entry is expected however many moves
    // it took.
    Walk({-2, 0, 0}, 15);
    Physics::Step();
    EXPECT_EQ(count->enters, 1);
}

TEST_F(ControllerTest, BadMovesAndTeleportsAreRefused) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    glm::vec3 before = pos();
    // The last case is finite but far too long, so a check for NaN and infinity alone would let it
    // through. The 50 units in the wall test must stay allowed.
    for (const glm::vec3& bad : {glm::vec3(nan, 0, 0), glm::vec3(0, inf, 0), glm::vec3(2e5f, 0, 0)}) {
        cc->Move(bad);
        EXPECT_EQ(pos(), before);
    }
    EXPECT_TRUE(log.Contains("character \"castaway\": bad move refused; it stays where it was"));
    cc->transform().SetPosition({nan, 0, 0});
    cc->Move({0.1f, 0, 0});
    EXPECT_TRUE(log.Contains("was placed at a bad position"));
    // The bad position was written straight to the transform, so the controller meets it at the
    // next move. It goes back to the last good place and still makes that move, ending 0.1 further
    // on.
    EXPECT_NEAR(pos().x, before.x + 0.1f, 1e-4f);
    EXPECT_TRUE(std::isfinite(pos().y));
}

// Each run builds its own scene, so nothing carries over from the first to the second. The winding
// path meets floor, wall and stair, and the end points are compared without tolerance because even
// a tiny difference would mean the result depends on something besides the input.
TEST(ControllerDeterminism, SameStepsSamePlaces) {
    auto run = [] {
        PhysicsScene s;
        s.Box("floor", {0, -0.1f, 0}, {40, 0.2f, 40});
        s.Box("wall", {2, 1, 1}, {0.3f, 2, 3});
        s.Box("stair", {-2, 0.1f, 0}, {1, 0.2f, 1});
        GameObject* g = s.world.CreateObject("c");
        g->transform().SetPosition({0, 2, 0});
        auto* cc = g->AddComponent<CharacterController>();
        float vy = 0;
        for (int i = 0; i < 200; ++i) {
            float a = i * 0.1f;
            vy = cc->isGrounded() ? -1.0f : vy - 10.0f * 0.05f;
            cc->Move(glm::vec3(std::cos(a) * 2, vy, std::sin(a * 0.7f) * 2) * 0.05f);
        }
        return g->transform().position();
    };
    glm::vec3 a = run(), b = run();
    EXPECT_EQ(a, b);
}

} // namespace
