// Creature health bars: shown only near the camera, in front of it and inside the view;
// a dead bar stays hidden until it revives.
#include "game/ui/hud/ui_life_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_sprite.h"

#include <gtest/gtest.h>

namespace {

class LifeBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        cam = world.CreateObject("Cam");
        cam->AddComponent<eng::Camera>();
        target = world.CreateObject("Shark");
        eng::GameObject* hud = world.CreateObject("Hud");
        bar = UILifeBar::Create(world, hud, target, cam);
    }
    bool ChildrenShown() const { return bar->LifeBar->gameObject().transform().localScale().x > 0.5f; }
    void At(glm::vec3 p) {
        target->transform().SetPosition(p);
        world.Step(1.0f / 60.0f);
    }
    eng::World world;
    eng::GameObject* cam = nullptr;
    eng::GameObject* target = nullptr;
    UILifeBar* bar = nullptr;
};

TEST_F(LifeBarTest, ShowsWithinFourUnitsInFrontAndInsideTheView) {
    struct Case {
        glm::vec3 pos;
        bool shown;
    };
    const Case cases[] = {
        {{0, 0, 5}, false},  // too far
        {{0, 0, 3}, true},   // near, straight ahead
        {{0, 0, -3}, false}, // behind the camera
        {{3, 0, 1}, false},  // near but outside the view
        {{0, 0, 3.9f}, true},
    };
    for (const Case& c : cases) {
        At(c.pos);
        EXPECT_EQ(bar->isVisible(), c.shown) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(ChildrenShown(), c.shown) << c.pos.x << "," << c.pos.z;
    }
    // Nearer is larger: scale 1 - 0.19 x distance.
    At({0, 0, 2});
    EXPECT_NEAR(bar->transform().localScale().x, 1.0f - 0.19f * 2.0f, 1e-4);
}

TEST_F(LifeBarTest, HealthTrailsAndADeadBarStaysHiddenUntilRevival) {
    At({0, 0, 3});
    bar->OnHPChange(50, 100);
    EXPECT_FLOAT_EQ(bar->LifeBar->fillAmount(), 0.5f);
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f); // half a second: the trail drops 0.25
    EXPECT_NEAR(bar->LifeBar2->fillAmount(), 0.75f, 0.02f);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(bar->LifeBar2->fillAmount(), 0.5f) << "never below the health bar";

    bar->OnDeath();
    EXPECT_FALSE(ChildrenShown());
    bar->OnHPChange(80, 100);
    for (int i = 0; i < 60 * 19; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(ChildrenShown()) << "still dead after 19 s";
    for (int i = 0; i < 60 * 2; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(ChildrenShown()) << "back after 20 s";

    world.Destroy(target);
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.Find("Hud/UILifeBar"), nullptr) << "the bar goes with its creature";
}

} // namespace
