// The crop screen over a real plot: its time text, what it shows as a seed grows and
// ripens, harvesting a ripe carrot by tapping its icon, and a ripe palm that only the axe
// takes.
#include "tests/game/crafting/crafting_fixture.h"

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "game/crafting/screens/ui_plantation.h"
#include "game/ui/text/texts.h"

namespace {

class UIPlantationTest : public CraftingTest {
protected:
    void SetUp() override {
        CraftingTest::SetUp();
        Texts::ResetForTests();
        Texts::Init();
        Texts::SetLanguage(Texts::lang::zh, false);
        mRoot = mWorld.CreateObject("UIManager");
        mRoot->AddComponent<eng::UIRoot>();
    }
    void TearDown() override {
        Texts::ResetForTests();
        CraftingTest::TearDown();
    }
    // The text of the screen's label so named ("" when it is hidden or empty).
    static std::string Label(const UIPlantation& s, const std::string& name) {
        const nlohmann::json d = s.Describe();
        for (const auto& w : d["ui"])
            if (w["name"] == name && w.contains("text")) return w["text"].get<std::string>();
        return {};
    }
    eng::GameObject* mRoot = nullptr;
};

TEST_F(UIPlantationTest, TimeTextShowsMinutesAboveAMinuteAndSecondsBelow) {
    EXPECT_EQ(UIPlantation::TimeText(119), "1分59秒");
    EXPECT_EQ(UIPlantation::TimeText(61), "1分1秒");
    EXPECT_EQ(UIPlantation::TimeText(60), "60秒");
    EXPECT_EQ(UIPlantation::TimeText(1), "1秒");
    EXPECT_EQ(UIPlantation::TimeText(0), "");
}

TEST_F(UIPlantationTest, ACarrotGrowsRipensAndIsHarvestedByATap) {
    Plantation* plot = Plot(4009, 1);
    mWorld.Step(1.0f / 60.0f); // the plot starts idle
    UIPlantation* s = UIPlantation::Open(mWorld, mRoot, 94, plot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Label(*s, "Title"), "简单农场");
    EXPECT_EQ(Label(*s, "Hint"), "把种子拖进来");

    plot->Plant(2010);
    plot->Clock();
    s->RefreshPlant();
    EXPECT_EQ(Label(*s, "Title"), "胡萝卜苗");
    EXPECT_EQ(Label(*s, "Time"), UIPlantation::TimeText(plot->TotalTime - 1));
    // Not ripe: a tap takes nothing.
    s->OnIconClick();
    EXPECT_EQ(plot->State(), Plantation::state::running);

    while (plot->State() == Plantation::state::running) plot->Clock();
    s->RefreshPlant();
    EXPECT_EQ(Label(*s, "Title"), "胡萝卜");
    EXPECT_EQ(Label(*s, "Hint"), "收获");
    EXPECT_EQ(Label(*s, "Time"), "");
    s->OnIconClick();
    EXPECT_TRUE(plot->IsIdle());
    EXPECT_EQ(NewInvStore::GetBagItemNum(2009), 3) << "three carrots reaped";
    EXPECT_EQ(Label(*s, "Title"), "简单农场");
    EXPECT_EQ(Label(*s, "Hint"), "把种子拖进来");
    s->Close();
    mWorld.Step(1.0f / 60.0f);
}

TEST_F(UIPlantationTest, ARipePalmIsNotHarvestedByATap) {
    Plantation* plot = Plot(4010, 1);
    mWorld.Step(1.0f / 60.0f);
    UIPlantation* s = UIPlantation::Open(mWorld, mRoot, 104, plot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Label(*s, "Title"), "树丛");
    plot->Plant(2012);
    while (plot->State() == Plantation::state::running) plot->Clock();
    s->RefreshPlant();
    EXPECT_EQ(Label(*s, "Title"), "棕榈树");
    EXPECT_EQ(Label(*s, "Hint"), "用斧头砍倒");
    s->OnIconClick();
    EXPECT_EQ(plot->State(), Plantation::state::done) << "only the axe fells it";
    s->Close();
    mWorld.Step(1.0f / 60.0f);
}

} // namespace
