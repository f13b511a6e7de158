// The guide's arrows in the world: the pointer's bob, the castaway's arrival told once
// (and the marker gone), the purifier's arrow resting two units up; the spinning marker
// starting its bob again when switched back on.
#include "game/core/guide/arrow.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/guide/guide_arrow.h"
#include "game/core/guide/novice_guide.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Checks the bob as a pure function of rest height and time. With rest height 2 the low point is
// 1.5, and one full rise and fall takes two seconds.
TEST(ArrowBobTest, RisesFromHalfAUnitBelowToRestInOneSecondAndBack) {
    struct Case {
        float t, height;
    };
    const Case cases[] = {
        {0.0f, 1.5f},  {0.5f, 1.75f}, {1.0f, 2.0f}, // up, eased: half-way at half time
        {1.5f, 1.75f}, {2.0f, 1.5f},                // and down again
        {0.25f, 1.5f + 0.5f * (1.0f - std::cos(3.14159265f * 0.25f)) * 0.5f},
        {9999.5f, 1.5f}, // the repeats are over: it stays low
        {-1.0f, 1.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Arrow::BobHeight(2.0f, c.t), c.height, 1e-3f) << c.t;
}

// Fixture with a castaway five units away from the origin, where the markers are placed, so
// nothing is reached until a test moves the body.
class ArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        body = world.CreateObject("Player");
        body->transform().SetPosition({5, 1, 0});
    }
    Arrow* Make(int step, glm::vec3 at) {
        eng::GameObject* g = world.CreateObject("GuideArrow");
        g->transform().SetPosition(at);
        pointer = world.CreateObject("Pointer", g);
        // The pointer gets its height before Init, because the ordinary arrow is expected to take
        // this 1.5 as its rest height.
        pointer->transform().SetLocalPosition({0, 1.5f, 0});
        auto* a = g->AddComponent<Arrow>();
        a->Init(step, body, pointer, [this](int s) { reached.push_back(s); });
        return a;
    }
    // Steps in sixtieths of a second, as a running game would, so that arrival is tested frame by
    // frame and not in one long step.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) world.Step(1.0f / 60.0f);
    }
    eng::World world;
    eng::GameObject* body = nullptr;
    eng::GameObject* pointer = nullptr;
    std::vector<int> reached;
};

TEST_F(ArrowTest, TheCastawayArrivingWithinAUnitIsToldOnceAndTheMarkerGoes) {
    Arrow* a = Make(NoviceGuide::WATER, {0, 0, 0});
    // The arrow removes itself on arrival, after which a plain pointer would dangle. The weak
    // reference turns false instead and can be tested.
    eng::WeakRef<eng::GameObject> marker(&a->gameObject());
    EXPECT_FLOAT_EQ(a->restHeight(), 1.5f) << "the pointer's own height";
    Run(0.5f);
    EXPECT_TRUE(reached.empty());
    // Half a second in, the pointer is midway between its low point 1.0 and rest at 1.5, so both
    // limits hold with room to spare.
    EXPECT_GT(pointer->transform().localPosition().y, 1.0f);
    EXPECT_LT(pointer->transform().localPosition().y, 1.5f);
    // Across the deck but still out of reach, then a layer above, then beside it.
    body->transform().SetPosition({1.2f, 1, 0});
    Run(0.1f);
    body->transform().SetPosition({0.3f, 3.6f, 0.3f});
    Run(0.1f);
    EXPECT_TRUE(reached.empty());
    // About 0.85 away across the deck. The full distance including the one unit of height would be
    // 1.31, so reach is measured flat, with height judged separately: that is what ruled out the
    // spot at 3.6.
    body->transform().SetPosition({0.6f, 1, 0.6f});
    Run(0.1f);
    EXPECT_EQ(reached, std::vector<int>{NoviceGuide::WATER});
    EXPECT_FALSE(marker) << "the arrow removes itself";
    // Further steps with the castaway still in place must not report the step again.
    Run(0.2f);
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(ArrowTest, ThePurifiersArrowRestsTwoUnitsUp) {
    Arrow* a = Make(NoviceGuide::COM, {0, 0, 0});
    EXPECT_FLOAT_EQ(a->restHeight(), 2.0f);
    // Init sets the rest height but does not move the pointer. Its 1.5 is also the low point of a
    // bob that rests at 2, so the rise starts without a jump.
    EXPECT_FLOAT_EQ(pointer->transform().localPosition().y, 1.5f);
    Run(1.0f);
    EXPECT_NEAR(pointer->transform().localPosition().y, 2.0f, 0.02f);
}

TEST(GuideArrowTest, SpinsFiftyDegreesASecondAndBobsAgainWhenSwitchedOn) {
    eng::World world;
    eng::GameObject* g = world.CreateObject("Marker");
    eng::GameObject* p = world.CreateObject("Pointer", g);
    auto* m = g->AddComponent<GuideArrow>();
    m->arrow = p;
    auto run = [&](float s) {
        // The small margin absorbs rounding in the summed time; without it, a second could come
        // out as 21 steps of 0.05 instead of 20.
        for (float t = 0; t < s - 1e-4f; t += 0.05f) world.Step(0.05f);
    };
    run(1.0f);
    const glm::vec3 f = g->transform().rotation() * glm::vec3(0, 0, 1);
    // The angle is measured from +z towards +x. A single step turns 2.5 degrees, so the tolerance
    // of 3 allows for one step more or less.
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 50.0f, 3.0f) << "a positive turn about +y turns right";
    EXPECT_NEAR(p->transform().localPosition().y, 1.0f, 0.05f) << "up at rest after a second";
    g->SetActive(false);
    run(0.5f);
    g->SetActive(true);
    world.Step(0.05f);
    // One step into a fresh bob the height is about 0.503. A bob that merely went on from where it
    // stopped would still be close to 1.0.
    EXPECT_LT(p->transform().localPosition().y, 0.52f) << "the bob starts again from below";
}

} // namespace
