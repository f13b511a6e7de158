// The raft-upgrade screen and the scene pieces that follow the raft level and the device's
// quality grade: the vessel on show and the sea surface.
#include "engine/core/go_tools.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/raft_scene_content.h"
#include "game/content/vessel_models.h"
#include "game/core/flow/start_game.h"
#include "game/core/state/global_define.h"
#include "game/core/tables/boat_mtrl_store.h"
#include "game/raft/scene/boat_creater.h"
#include "game/raft/scene/water_creater.h"
#include "game/raft/screens/ui_upgrade.h"
#include "game/raft/screens/ui_upgrade_mtrl.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/ui_manager.h"
#include "tests/game/raft/build/build_fixture.h"

namespace {

// Drives the raft-upgrade screen through the real hub, then the two scene components that pick a
// vessel and a sea surface. The screen tests share one path: RaiseTo sets the raft level,
// GiveLevel fills the bag with a level's price, Open brings up the screen, and the checks read its
// widgets after a click or a Refresh. The price on show is that of the next level, so a raft at
// level 1 is checked against the rows of level 2. Visibility is read from the x scale, so a null
// object and one scaled to zero both count as hidden. The scene tests set a component's fields
// first and step the world afterwards, because the vessel or water is looked for only after that
// step.
bool Shown(const eng::GameObject* g) { return g && g->transform().localScale().x != 0.0f; }

class UpgradeScreenTest : public BuildFixture {
protected:
    // The base set-up has to run first, since the hub is looked up right after it. A missing hub
    // fails here, before Install is handed a null pointer.
    void SetUp() override {
        BuildFixture::SetUp();
        // The raft scene's own hub, in charge as in the game.
        screens = UIManager::Instance();
        ASSERT_NE(screens, nullptr);
        UIHub::Install(screens);
    }
    // Only climbs: a raft already at or above the level is left alone, so a test cannot go back
    // down.
    void RaiseTo(int level) {
        while (GameStore::RaftLevel() < level) GameStore::UpgradeRaft();
    }
    // The result may be null, so callers assert on it before reading widgets.
    UIUpgrade* Open() {
        screens->ToUIUpgrade();
        Step(0.02f);
        return screens->UpgradeScreen();
    }
    // Everything level `level` takes, in the bag.
    void GiveLevel(int level) {
        // Hands out at most 30 at a time: a row of 70 becomes 30, 30 and 10, and a row of 0 gives
        // nothing.
        for (const BoatMtrl& m : BoatMtrlStore::GetMtrlList(level))
            for (int left = m.num; left > 0; left -= 30) Give(m.iid, std::min(30, left));
    }
    UIManager* screens = nullptr;
};

TEST_F(UpgradeScreenTest, AtLevelOneTheRaftFacesTheBoatAndTheButtonWaitsForEveryMaterial) {
    RaiseTo(1);
    UIUpgrade* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(StartGame::CanShowExit);
    EXPECT_FALSE(screens->HudVisible());
    EXPECT_EQ(ui->LabelCurrent->textValue(), "木筏");
    EXPECT_EQ(ui->LabelLow->textValue(), "木筏");
    EXPECT_EQ(ui->LabelHigh->textValue(), "舟");
    EXPECT_EQ(ui->Current->spriteName(), "Vessel_Raft");
    EXPECT_EQ(ui->High->spriteName(), "Vessel_Boat");
    const auto rows = BoatMtrlStore::GetMtrlList(2);
    ASSERT_EQ(ui->MtrlList().size(), rows.size());
    ASSERT_EQ(ui->Mtrls.size(), rows.size()); // one widget per row of the table
    EXPECT_FALSE(Shown(ui->BtnUpgrade.get()));
    EXPECT_EQ(ui->Mtrls[0]->LabelLeft->textValue(), "0");
    EXPECT_EQ(ui->Mtrls[0]->LabelRight->textValue(), "/" + std::to_string(rows[0].num));
    EXPECT_EQ(ui->Mtrls[0]->LabelLeft->color(), glm::vec4(1.0f, 0.25f, 0.2f, 1.0f));
    // All but one nail: still no button. A chest may hold part of it.
    GiveLevel(2);
    // The exact price was just given, so taking one away leaves this material a single unit short
    // and the others fully covered.
    NewInvStore::ConsumeBagItem(1007, 1);
    ui->Refresh();
    EXPECT_FALSE(Shown(ui->BtnUpgrade.get()));
    Give(1007, 1);
    ui->Refresh();
    EXPECT_TRUE(Shown(ui->BtnUpgrade.get()));
    // The count turns from red to green once the owned number covers the row.
    EXPECT_EQ(ui->Mtrls[0]->LabelLeft->color(), glm::vec4(0.3f, 0.95f, 0.35f, 1.0f));

    ui->OnBtnBackClick();
    Step(0.02f);
    EXPECT_EQ(screens->UpgradeScreen(), nullptr);
    EXPECT_TRUE(screens->HudVisible());
    EXPECT_TRUE(StartGame::CanShowExit);
}

TEST_F(UpgradeScreenTest, UpgradingToTheShipPaysBagAndChestsSavesLevelThreeAndGoesToSea) {
    RaiseTo(2);
    GiveLevel(3);
    UIUpgrade* ui = Open();
    ASSERT_NE(ui, nullptr);
    int explored = 0;
    // Has to be added before the click, because the count is checked straight after it, with no
    // step between.
    ui->OnExplore.Add([&] { ++explored; });
    ASSERT_TRUE(Shown(ui->BtnUpgrade.get()));
    ui->OnBtnUpgradeClick();
    EXPECT_EQ(GameStore::RaftLevel(), 3);
    EXPECT_EQ(eng::Prefs::GetInt("raft_Level"), 3);
    // The bag got exactly the price of level 3, so paying in full must bring each material down to
    // 0.
    for (const BoatMtrl& m : BoatMtrlStore::GetMtrlList(3)) EXPECT_EQ(NewInvStore::GetItemNum(m.iid), 0) << m.iid;
    EXPECT_EQ(explored, 1);
    EXPECT_TRUE(screens->IsOpen("sail"));
    // The sail screen is open as soon as the click returns, while the upgrade screen is only
    // expected gone after a step.
    Step(0.02f);
    EXPECT_EQ(screens->UpgradeScreen(), nullptr);
}

TEST_F(UpgradeScreenTest, APartPriceBuysNothingAndWidgetsWithoutARowAreHidden) {
    RaiseTo(1);
    GiveLevel(2);
    UIUpgrade* ui = Open();
    ASSERT_NE(ui, nullptr);
    // One widget more than the level has rows.
    eng::GameObject* extra = world.CreateObject("ExtraRow", &ui->gameObject());
    // Appended last, so its index equals the number of rows and no row is left for it.
    ui->Mtrls.emplace_back(extra->AddComponent<UIUpgradeMtrl>());
    ui->Refresh();
    EXPECT_FALSE(Shown(extra));
    // Stops before the last widget, which is the extra one.
    for (std::size_t i = 0; i + 1 < ui->Mtrls.size(); ++i) EXPECT_TRUE(Shown(&ui->Mtrls[i]->gameObject()));
    // The planks go while the screen is open: the click pays nothing and gives no level.
    const int rope = NewInvStore::GetItemNum(1010);
    // No Refresh follows, so the button still stands as it did when the price was covered and the
    // click itself has to count the materials again.
    NewInvStore::ConsumeAll(1001);
    ui->OnBtnUpgradeClick();
    EXPECT_EQ(GameStore::RaftLevel(), 1);
    // An unchanged rope count shows that the price is taken whole or not at all.
    EXPECT_EQ(NewInvStore::GetItemNum(1010), rope);
    // The refused click also brings the button up to date, as the test does not call Refresh.
    EXPECT_FALSE(Shown(ui->BtnUpgrade.get()));
}

TEST_F(UpgradeScreenTest, BeforeTheFirstRaftThereIsNoVesselToShow) {
    // RaiseTo is not called, so the test relies on the fixture starting below level 1.
    UIUpgrade* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Shown(&ui->Current->gameObject()));
    EXPECT_FALSE(Shown(&ui->Low->gameObject()));
    EXPECT_EQ(ui->High->spriteName(), "Vessel_Raft");
}

TEST_F(UpgradeScreenTest, TheVesselOnShowFollowsTheRaftLevel) {
    // Indexed by raft level; the null entry means no vessel is expected at level 0.
    const char* expected[] = {nullptr, "Raft", "Boat", "Ship"};
    // The levels must run upwards, as RaiseTo cannot lower the raft between rounds.
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        RaiseTo(level);
        eng::GameObject* host = world.CreateObject("Island");
        auto* creater = host->AddComponent<BoatCreater>();
        creater->PfbBoat = VesselModels::Templates();
        creater->BoatPos = {3, -0.2f, -30};
        Step(0.02f);
        if (!expected[level]) {
            EXPECT_EQ(creater->Boat(), nullptr);
        } else {
            ASSERT_NE(creater->Boat(), nullptr);
            EXPECT_EQ(creater->Boat()->name(), expected[level]);
            EXPECT_EQ(creater->Boat()->transform().position(), glm::vec3(3, -0.2f, -30));
            EXPECT_EQ(creater->Boat()->GetComponent<eng::MeshRenderer>()->mesh, VesselModels::MeshOf(level));
        }
        // Each round builds its own host, so the old one is removed before the next level.
        eng::GOTools::Destroy(host);
    }
}

TEST_F(UpgradeScreenTest, TheSeaSurfaceFollowsTheQualityGrade) {
    struct Case {
        int grade;
        float waves;
        bool seabed;
    };
    const Case cases[] = {{0, 0.03f, false}, {1, 0.07f, false}, {2, 0.10f, true}};
    for (const Case& c : cases) {
        GlobalDefine::SetQualityLimit(c.grade);
        // The limit only caps the grade: on a device of grade 1, asking for 2 still reads 1 and
        // that case is passed over.
        if (GlobalDefine::QualityGrade() != c.grade) continue; // the device is below it
        SCOPED_TRACE("grade " + std::to_string(c.grade));
        eng::GameObject* bed = world.CreateObject("Seabed");
        auto* creater = world.CreateObject("WaterCreater")->AddComponent<WaterCreater>();
        creater->PfbWaterPerfect = RaftSceneContent::SEA_PERFECT;
        creater->PfbWaterMedium = RaftSceneContent::SEA_MEDIUM;
        creater->PfbWaterLow = RaftSceneContent::SEA_LOW;
        creater->Seabed = bed;
        Step(0.02f);
        ASSERT_NE(creater->Water(), nullptr);
        EXPECT_EQ(creater->Water()->transform().position(), glm::vec3(0, -0.2f, 0));
        EXPECT_FLOAT_EQ(creater->Water()->GetComponent<eng::MeshRenderer>()->material->waveHeight, c.waves);
        // The seabed stays active at grade 2 alone.
        EXPECT_EQ(bed->activeSelf(), c.seabed);
        // The water is reached through its creater, so it goes first.
        eng::GOTools::Destroy(creater->Water());
        eng::GOTools::Destroy(&creater->gameObject());
        eng::GOTools::Destroy(bed);
    }
    // The limit is global state, so it is cleared to keep the last grade from reaching later
    // tests.
    GlobalDefine::SetQualityLimit(std::nullopt);
}

} // namespace
