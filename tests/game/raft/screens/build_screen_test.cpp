// The build screen as the hub opens it over build mode: its materials panel, its
// buttons and keys, the removal question, scrolling, and the first-build guide.
#include "engine/core/go_tools.h"
#include "engine/input/input.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/start_game.h"
#include "game/raft/screens/stct_scroll.h"
#include "game/raft/screens/ui_build.h"
#include "game/raft/wall_store.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/ui_manager.h"
#include "tests/game/raft/build/build_fixture.h"

namespace {

bool Shown(const eng::GameObject* g) { return g && g->transform().localScale().x != 0.0f; }

class BuildScreenTest : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        // The raft scene's own hub, in charge as in the game.
        screens = UIManager::Instance();
        ASSERT_NE(screens, nullptr);
        UIHub::Install(screens);
    }
    // Build mode through the hub, as the HUD's build button starts it.
    UIBuild* Open() {
        screens->StartBuild();
        for (int i = 0; i < 20 && !screens->BuildScreen(); ++i) Step();
        Step(); // laid out
        return screens->BuildScreen();
    }
    eng::GameObject* Button(UIBuild* ui, int sid) {
        for (std::size_t i = 0; i < ui->Sids.size(); ++i)
            if (ui->Sids[i] == sid) return ui->Btns[i].get();
        return nullptr;
    }
    std::string SlotText(UIBuild* ui, int slot) {
        eng::Transform* t = ui->ResSprites[static_cast<std::size_t>(slot)]->transform().Find("Count");
        return t ? t->gameObject().GetComponent<eng::UILabel>()->textValue() : std::string();
    }
    glm::vec4 SlotColor(UIBuild* ui, int slot) {
        return ui->ResSprites[static_cast<std::size_t>(slot)]->transform().Find("Count")->gameObject().GetComponent<eng::UILabel>()->color();
    }
    void Press(eng::Key k) {
        eng::Input::InjectKey(k, true);
        Step(0.02f);
        eng::Input::InjectKey(k, false);
        Step(0.02f);
    }
    UIManager* screens = nullptr;
};

TEST_F(BuildScreenTest, TheScreenOpensOnArrivalOnTheLowestLayerAndBackEndsBuildMode) {
    UIBuild* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(screens->HudVisible());
    EXPECT_FALSE(StartGame::CanShowExit);
    EXPECT_EQ(ui->LabelLayer->textValue(), "1层");
    EXPECT_EQ(ui->Step(), UIBuild::STEP_DONE);
    EXPECT_FALSE(Shown(ui->UIResset.get()));
    EXPECT_FALSE(Shown(ui->UIBtnsetBuild.get()));
    // Every kind the item table can build, each with its icon, the floor first.
    ASSERT_EQ(ui->Sids.size(), 20u);
    EXPECT_EQ(ui->Sids.front(), Sid::BASE);
    for (const auto& b : ui->Btns) {
        eng::Transform* icon = b->transform().Find("Icon");
        ASSERT_NE(icon, nullptr);
        const auto* s = icon->gameObject().GetComponent<eng::UISprite>();
        EXPECT_NE(ui->Icons->Find(s->spriteName()), nullptr) << b->name();
    }
    ui->OnBtnBackClick();
    Step();
    EXPECT_EQ(screens->BuildScreen(), nullptr);
    EXPECT_FALSE(bm->InBuildView());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(screens->HudVisible());
    EXPECT_TRUE(StartGame::CanShowExit);
}

TEST_F(BuildScreenTest, TheMaterialsPanelShowsOwnedAgainstNeededRedWhenShort) {
    // A window takes 4 planks and 1 rope; the bag holds 2 planks and the rope, a chest 1 plank.
    GiveFloors(1);
    Give(4001, 1);
    UIBuild* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
    eng::GameObject* chest = Place(Sid::CHEST, {4.5f, 0, 0.5f});
    ASSERT_NE(chest, nullptr);
    chest->GetComponent<Chest>()->Slots().SetItem(0, {1001, 1});
    Give(1001, 2);
    Give(1010, 1);
    ui->OnClick(Button(ui, Sid::WINDOW));
    EXPECT_TRUE(Shown(ui->UIResset.get()));
    EXPECT_EQ(SlotText(ui, 0), "3/4");
    EXPECT_EQ(SlotColor(ui, 0), glm::vec4(1.0f, 0.25f, 0.2f, 1.0f));
    EXPECT_EQ(SlotText(ui, 1), "1/1");
    EXPECT_EQ(SlotColor(ui, 1), glm::vec4(1.0f));
    EXPECT_FALSE(Shown(ui->ResSprites[2].get()));
    EXPECT_FALSE(Shown(ui->ResSprites[3].get()));
    // Short: the hint, no piece in hand, the settle button off.
    EXPECT_FALSE(bm->HasHand());
    EXPECT_EQ(screens->hints().back(), "缺少材料！");
    EXPECT_FALSE(ui->BtnSettle->GetComponent<eng::UIButton>()->isEnabled());
    EXPECT_TRUE(Shown(ui->SpriteSelected.get()));
    EXPECT_EQ(ui->SpriteSelected->transform().parent(), &Button(ui, Sid::WINDOW)->transform());
    // A kind placed from the bag shows the bag's count of it against one.
    Give(4002, 1);
    ui->OnClick(Button(ui, Sid::WATER_PURIFIER));
    EXPECT_EQ(SlotText(ui, 0), "1/1");
    EXPECT_TRUE(bm->HasHand());
    EXPECT_TRUE(ui->BtnSettle->GetComponent<eng::UIButton>()->isEnabled());
    EXPECT_TRUE(Shown(ui->UIBtnsetBuild.get()));
}

TEST_F(BuildScreenTest, ThePanelFollowsTheButtonAndItsArrowTakesWhatTheScreenCannot) {
    struct Case {
        float button, panel, arrow;
    };
    const Case cases[] = {{0, 0, 0},         {100, 100, 0},      {144, 144, 0},       {200, 144, 56},
                          {300, 144, 72},    {-144, -144, 0},    {-200, -144, -56},   {-500, -144, -72}};
    for (const Case& c : cases) {
        const glm::vec2 p = UIBuild::ResPanelPlace(c.button);
        EXPECT_FLOAT_EQ(p.x, c.panel) << c.button;
        EXPECT_FLOAT_EQ(p.y, c.arrow) << c.button;
    }
}

TEST_F(BuildScreenTest, RemovingAMovedStructureAsksFirstAndTheKeysDoWhatTheButtonsDo) {
    Give(1001, 20);
    Give(1010, 10);
    UIBuild* ui = Open();
    ASSERT_NE(ui, nullptr);
    eng::GameObject* tile = Place(Sid::BASE, {4.5f, 0, 0.5f});
    ASSERT_NE(tile, nullptr);
    const int no = No(tile);
    ASSERT_EQ(bm->PickUp(*tile), "");
    ui->OnBtnCancelClick();
    EXPECT_TRUE(ui->DialogShown());
    ui->OnBtnNoClick();
    EXPECT_FALSE(ui->DialogShown());
    EXPECT_TRUE(bm->HasHand());
    // Delete asks the same question; Enter answers yes.
    Press(eng::Key::Delete);
    ASSERT_TRUE(ui->DialogShown());
    Press(eng::Key::Enter);
    EXPECT_FALSE(ui->DialogShown());
    EXPECT_FALSE(bm->HasHand());
    EXPECT_FALSE(store.HasKey(std::to_string(no) + "stct"));

    // A new piece: R turns it, Enter settles it, Backspace drops the next one at once.
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
    ui->OnClick(Button(ui, Sid::WALL));
    ASSERT_TRUE(bm->HasHand());
    bm->PutHand({4.5f, 0, -0.4f}, 0);
    ASSERT_TRUE(bm->HandFits());
    const glm::vec3 f = bm->Hand()->transform().forward();
    Press(eng::Key::R);
    EXPECT_LT(glm::dot(bm->Hand()->transform().forward(), f), -0.99f);
    Press(eng::Key::Enter);
    EXPECT_FALSE(ui->DialogShown());
    EXPECT_EQ(WallStore::GetWall(WallStore::ToStdCo({4.5f, 0, -0.5f})), Sid::WALL);
    ASSERT_TRUE(bm->HasHand()); // the next wall, chained
    EXPECT_FALSE(bm->IsMove());
    Press(eng::Key::Backspace);
    EXPECT_FALSE(ui->DialogShown()); // a new piece goes without a question
    EXPECT_FALSE(bm->HasHand());
    // Escape goes back.
    Press(eng::Key::Escape);
    EXPECT_EQ(screens->BuildScreen(), nullptr);
    EXPECT_FALSE(bm->InBuildView());
}

TEST_F(BuildScreenTest, ScrollingTheListDropsTheStructureInHand) {
    GiveFloors(2);
    UIBuild* ui = Open();
    ASSERT_NE(ui, nullptr);
    ui->OnClick(Button(ui, Sid::BASE));
    ASSERT_TRUE(bm->HasHand());
    ui->ScrollView->Scroll({0, -120});
    Step(0.02f);
    EXPECT_FALSE(bm->HasHand());
    EXPECT_FALSE(Shown(ui->UIResset.get()));

    // The list's own bar moves the list and stays within 0.1..0.9.
    eng::GameObject* barObj = ui->gameObject().transform().Find("Menu/StctScroll")
                                  ? &ui->gameObject().transform().Find("Menu/StctScroll")->gameObject()
                                  : nullptr;
    ASSERT_NE(barObj, nullptr);
    StctScroll* bar = barObj->GetComponent<StctScroll>();
    const float content0 = ui->ScrollView->content()->transform().localPosition().y;
    const float value0 = bar->ScrollBar->value();
    bar->Press(3);
    bar->Drag(3, 48.0f); // a tenth of the screen's height down
    EXPECT_NEAR(bar->ScrollBar->value(), value0 + 0.1f, 1e-4f);
    EXPECT_LT(ui->ScrollView->content()->transform().localPosition().y, content0);
    bar->Drag(4, 480.0f); // another finger: ignored
    EXPECT_NEAR(bar->ScrollBar->value(), value0 + 0.1f, 1e-4f);
    bar->Drag(3, 4800.0f);
    EXPECT_FLOAT_EQ(bar->ScrollBar->value(), StctScroll::BOTTOM);
    bar->Drag(3, -9600.0f);
    EXPECT_FLOAT_EQ(bar->ScrollBar->value(), StctScroll::TOP);
    bar->Release(3);
}

// A castaway who carries a water purifier and three floor tiles' worth, and has not placed
// a purifier yet.
class BuildGuideTest : public BuildScreenTest {
protected:
    void SetUp() override {
        BuildScreenTest::SetUp();
        eng::Prefs::SetInt("isNovice", 1);
        NoviceGuide::Init();
        ASSERT_FALSE(NoviceGuide::HasStep(NoviceGuide::BUILD));
        Give(4002, 1);
        GiveFloors(3);
    }
};

TEST_F(BuildGuideTest, TheGuideTakesOnlyItsStepsAndCountsOnlySettlesThatLeftTheHand) {
    UIBuild* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Step(), UIBuild::STEP_PICK);
    ASSERT_NE(ui->RightHand(), nullptr);
    EXPECT_FALSE(Shown(ui->camCtrl.get()));
    EXPECT_FALSE(ui->ScrollView->enabled());
    // Any other button, and back, remove and turn, do nothing while the guide runs.
    ui->OnClick(ui->Btns[1].get());
    EXPECT_FALSE(bm->HasHand());
    EXPECT_EQ(ui->Step(), UIBuild::STEP_PICK);
    ui->OnBtnBackClick();
    EXPECT_NE(screens->BuildScreen(), nullptr);

    ui->OnClick(ui->Btns[0].get()); // the floor
    Step(0.02f);
    EXPECT_EQ(ui->Step(), UIBuild::STEP_SETTLE);
    EXPECT_EQ(ui->RightHand(), nullptr);
    ASSERT_TRUE(bm->HasHand());
    ASSERT_NE(ui->Hand(), nullptr); // on the settle button
    ui->OnBtnCancelClick();
    ui->OnBtnRotateClick();
    EXPECT_TRUE(bm->HasHand());

    // A settle the preview refuses does not count.
    const glm::vec3 good = bm->HandPos();
    bm->PutHand({20.5f, 0, 20.5f}, 0);
    ui->OnBtnSettleClick();
    EXPECT_EQ(ui->Count(), 0);
    bm->PutHand(good, 0);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(bm->HasHand()) << i;
        ui->OnBtnSettleClick();
        EXPECT_EQ(ui->Count(), i);
    }
    // No more floors can be paid for: on to the bag.
    EXPECT_EQ(ui->Step(), UIBuild::STEP_BAG);
    ASSERT_NE(ui->Hand(), nullptr);
    EXPECT_EQ(ui->Hand()->transform().parent(), &ui->BtnBag->transform());
    ui->OnBtnBagClick();
    EXPECT_EQ(ui->Hand(), nullptr);
    EXPECT_TRUE(screens->IsOpen("build-bag-hint"));
    EXPECT_TRUE(Shown(ui->Menu.get())); // no bag screen yet: straight back

    // The purifier from the bag: a red settle leaves the guide at the bag step.
    screens->Build(Sid::WATER_PURIFIER);
    ASSERT_TRUE(bm->HasHand());
    EXPECT_NE(ui->Hand(), nullptr); // back on the settle button
    bm->PutHand({20.0f, 0, 20.0f}, 0);
    ui->OnBtnSettleClick();
    EXPECT_EQ(ui->Step(), UIBuild::STEP_BAG);
    bm->PutHand(good, 0);
    ASSERT_TRUE(bm->HandFits());
    ui->OnBtnSettleClick();
    EXPECT_EQ(ui->Step(), UIBuild::STEP_DONE);
    EXPECT_TRUE(ui->IsShowRate());
    EXPECT_EQ(ui->Hand(), nullptr);
    for (int step : {NoviceGuide::ROPE, NoviceGuide::CUP, NoviceGuide::COOK, NoviceGuide::BUILD})
        EXPECT_TRUE(NoviceGuide::HasStep(step)) << step;
    EXPECT_TRUE(screens->hud()->guideStep() == 3);
    EXPECT_NE(bm->WaterPurifier(), nullptr);
}

} // namespace
