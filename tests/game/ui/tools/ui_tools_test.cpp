// The screens' shared display helpers: sprite fitting (even sides, aspect kept, missing
// sprites only logged), root-relative positions, screen adaptation against the UI root's
// own layout, tween replays on real time, and the press effect.
#include "game/ui/tools/ui_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/tools/btn_effect.h"
#include "game/ui/tools/ui_adjustor.h"
#include "game/ui/tools/ui_tweener_cycle.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The side that limits the fit takes the box's full length. The other is worked out as a half,
// rounded, and doubled, which makes it even.
TEST(UIToolsTest, FitsAPictureInsideItsBoxWithEvenSides) {
    struct Case {
        float aspect;
        int w, h;
        glm::ivec2 size;
    };
    // The picture's aspect is compared with the box's own: 0.6 is narrower than 50/75 = 0.67, so
    // height is the full side there. That side keeps the box's length even when odd, as the 75
    // shows, and the even side may pass the exact value slightly: 34 for 33.3.
    const Case cases[] = {
        {2.0f, 100, 100, {100, 50}},  // wider than the box: full width
        {0.5f, 100, 100, {50, 100}},  // taller: full height
        {1.0f, 80, 40, {40, 40}},     // square in a wide box
        {3.0f, 100, 50, {100, 34}},   // 100 * 0.5 / 3 = 16.67 -> 17, doubled
        {1.5f, 60, 60, {60, 40}},
        {1.25f, 100, 40, {50, 40}},   // 40 * 0.5 * 1.25 = 25 -> 25, doubled
        {0.6f, 50, 75, {44, 75}},     // 75 * 0.5 * 0.6 = 22.5: halves go to the even 22
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UITools::FitSize(c.aspect, c.w, c.h), c.size) << c.aspect << " in " << c.w << "x" << c.h;
    }
}

TEST(UIToolsTest, SetSpriteSizesFromTheAtlasAndOnlyLogsAMissingName) {
    eng::World world;
    eng::Atlas atlas("test", 64, 64);
    // 20 by 10 pixels of four bytes each, so the aspect is 2.
    std::vector<std::uint8_t> px(20 * 10 * 4, 255);
    ASSERT_TRUE(atlas.Add("wide", 20, 10, px.data()));
    eng::GameObject* g = world.CreateObject("Icon");
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&atlas, "wide");
    // A size that no fit below would give, so the 60 by 30 can only come from SetSprite.
    s->SetSize({7, 7});
    LogCapture log;
    // Full width 60, then 60 * 0.5 / 2 = 15, doubled to 30.
    UITools::SetSprite(s, "wide", 60, 60);
    EXPECT_EQ(s->size(), glm::vec2(60, 30));
    UITools::SetSprite(s, "", 10, 10);
    EXPECT_EQ(s->size(), glm::vec2(60, 30)) << "an empty name does nothing";
    // The message names the object and the sprite, and the size from the last good call stays.
    UITools::SetSprite(s, "gone", 10, 10);
    EXPECT_TRUE(log.Contains("Icon : gone doesn't exist !"));
    EXPECT_EQ(s->size(), glm::vec2(60, 30));
}

TEST(UIToolsTest, LocalPositionsAddUpToTheRoot) {
    eng::World world;
    eng::GameObject* root = world.CreateObject("Root");
    root->AddComponent<eng::UIRoot>();
    // The root's own offset must not count: the sum stops below it, giving 10 - 3 = 7 and 20 + 5 =
    // 25. Adding the root would give 1007 and 1025.
    root->transform().SetLocalPosition({1000, 1000, 0});
    eng::GameObject* a = world.CreateObject("A", root);
    a->transform().SetLocalPosition({10, 20, 0});
    eng::GameObject* b = world.CreateObject("B", a);
    b->transform().SetLocalPosition({-3, 5, 0});
    EXPECT_EQ(UITools::GetLocalPosition(&b->transform()), glm::vec2(7, 25));
}

TEST(UIAdjustorTest, TheLayoutHeightMatchesTheUIRootsOnEveryShape) {
    struct Case {
        int w, h;
        int height, newHeight;
    };
    // Screens of 800:480 or wider keep a height of 480. Narrower ones keep a width of 800 and grow
    // in height: 800 * 768 / 1024 = 600, and 800 * 800 / 480 = 1333.3, cut to 1333.
    const Case cases[] = {
        {800, 480, 480, 480}, {1280, 720, 480, 480}, {1024, 768, 600, 600},
        {2400, 1080, 480, 480}, {480, 800, 1333, 1333},
    };
    for (const Case& c : cases) {
        UIAdjustor::Compute(c.w, c.h);
        EXPECT_EQ(UIAdjustor::ManualHeight(), c.height) << c.w << "x" << c.h;
        EXPECT_EQ(UIAdjustor::NewManualHeight(c.w, c.h), c.newHeight) << c.w << "x" << c.h;
        eng::UIRoot::SetScreenPixels(c.w, c.h);
        // The leeway of one unit covers the adjustor's whole-number height against the root's
        // float.
        EXPECT_NEAR(eng::UIRoot::screenSize().y, static_cast<float>(c.height), 1.0f) << "the root lays out alike";
    }
    // The screen size is static, so it goes back to the base for later tests.
    eng::UIRoot::SetScreenPixels(800, 480);
    // An empty screen has no ratio to work with, and the zoom must come out as 1.
    UIAdjustor::Compute(0, 0);
    EXPECT_FLOAT_EQ(UIAdjustor::ScreenZoom, 1.0f);
}

TEST(UITweenerCycleTest, ReplaysAfterTheDelayEveryCycleInRealTimeAndHidesBetween) {
    eng::World world;
    eng::GameObject* g = world.CreateObject("Badge");
    eng::Tween* t = eng::Tween::Scale(*g, glm::vec3(0.5f), glm::vec3(1.0f), 0.25f);
    t->ignoreTimeScale = true;
    auto* c = g->AddComponent<UITweenerCycle>();
    // Delay runs to the first play and Cycle from one start to the next, so plays begin at 0.5 s
    // and 1.5 s and each lasts 0.25 s. The checks fall at 0.3, 0.6, 1.0 and 1.6 s.
    c->Delay = 0.5f;
    c->Cycle = 1.0f;
    c->SetTween(t);
    eng::Time::SetTimeScale(0.0f); // real time runs on
    auto run = [&](float s) {
        // The small margin keeps rounding in the summed float from adding a step.
        for (float x = 0; x < s - 1e-4f; x += 0.05f) world.Step(0.05f);
    };
    run(0.3f);
    EXPECT_EQ(c->plays(), 0);
    run(0.3f);
    EXPECT_EQ(c->plays(), 1);
    run(0.4f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 0.0f) << "finished: scaled to nothing until the next play";
    run(0.6f);
    EXPECT_EQ(c->plays(), 2) << "a second after the first";
    // The second play has begun again from 0.5, so the scale is no longer zero.
    EXPECT_GT(g->transform().localScale().x, 0.4f);
    // The time scale is shared by the whole process; left at 0 it would stop scaled time in later
    // tests.
    eng::Time::SetTimeScale(1.0f);
}

// Press and release are invoked on the button directly, so no pointer or camera is involved.
TEST(BtnEffectTest, ShrinksWhileHeldGrowsBackAndLeavesAHiddenButtonHidden) {
    eng::World world;
    eng::GameObject* g = world.CreateObject("Btn");
    auto* b = g->AddComponent<eng::UIButton>();
    g->AddComponent<BtnEffect>();
    auto run = [&](float s) {
        for (float x = 0; x < s - 1e-4f; x += 0.02f) world.Step(0.02f);
    };
    b->onPress.Invoke(0);
    run(0.05f);
    // run(0.05) rounds up to three steps of 0.02 s, so 0.06 s have passed. The leeway accepts a
    // scale of about 0.94 to 0.96, which is enough to show that the shrink is under way and not a
    // jump.
    EXPECT_NEAR(g->transform().localScale().x, 0.95f, 0.011f);
    run(0.1f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 0.9f);
    b->onRelease.Invoke(0);
    run(0.12f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 1.0f);
    // Hidden by its tap while held: it stays hidden when let go.
    b->onPress.Invoke(0);
    run(0.04f);
    // Set by hand halfway through the shrink, as a tap handler that hides its button would. The
    // release must notice the zero scale, or growing back would make the button visible again.
    g->transform().SetLocalScale(glm::vec3(0.0f));
    b->onRelease.Invoke(0);
    // Longer than the 0.12 s that was enough to grow back above, so a late start would show.
    run(0.2f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 0.0f);
}

} // namespace
