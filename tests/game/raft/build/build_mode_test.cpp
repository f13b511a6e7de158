// Build mode on the started raft scene: the build camera's move-in and its limits, the
// layers, settling with payment and chaining, and what is refused.
#include "engine/core/log.h"
#include "game/core/ids/const.h"
#include "game/core/tables/xp_store.h"
#include "game/inventory/chest.h"
#include "game/raft/stairs_store.h"
#include "tests/game/raft/build/build_fixture.h"

#include <cmath>

namespace {

// Puts structures down on a started raft through BuildMode and compares the result with the grid,
// the bag, the save and the hub. A placement runs in order: stock the bag, enter the view and wait
// until the camera arrives, Build a piece into the hand, PutHand to aim it, SettleStct to pay for
// it and record it. Settling may bring the next piece into the hand, which Place cancels. Floors
// go down before what stands on them. Yaw turns a facing in degrees into a rotation about the
// vertical axis.
glm::quat Yaw(float deg) { return glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0)); }

class BuildModeTest : public BuildFixture {};

TEST_F(BuildModeTest, TheBuildCameraFliesAboveAndBehindThePlayerCameraAlongTheFacing) {
    struct Case {
        float yaw;
        int vx, vz;
        glm::vec3 axis;
    };
    // vx and vz are the cosine and sine of the yaw, snapped to the nearest quarter turn, and axis
    // is (vz, 0, vx). At 90 they are 0 and 1, so axis is +x; at 30 the cosine 0.87 outweighs the
    // sine 0.5, so it counts as 0.
    const Case cases[] = {
        {0.0f, 1, 0, {0, 0, 1}}, {90.0f, 0, 1, {1, 0, 0}}, {180.0f, -1, 0, {0, 0, -1}}, {-90.0f, 0, -1, {-1, 0, 0}},
        {30.0f, 1, 0, {0, 0, 1}}, // nearer forward than right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("yaw " + std::to_string(c.yaw));
        Player()->transform().SetRotation(Yaw(c.yaw));
        const glm::vec3 from = PlayerCam()->transform().position();
        bm->EnterBuildView();
        ASSERT_TRUE(bm->InBuildView());
        EXPECT_FALSE(PlayerCam()->GetComponent<eng::Camera>()->enabled());
        EXPECT_EQ(bm->VX(), c.vx);
        EXPECT_EQ(bm->VZ(), c.vz);
        // Two steps make 0.5 s, too short for the flight; three more make 1.25 s, by which it must
        // be over.
        Step(0.25f, 2);
        EXPECT_FALSE(bm->Arrived()); // half-way, game time still running
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        Step(0.25f, 3);
        ASSERT_TRUE(bm->Arrived());
        eng::GameObject* cam = bm->BuildCam();
        const glm::vec3 want = from + glm::vec3(-4.0f * c.axis.x, 10.0f, -4.0f * c.axis.z);
        EXPECT_NEAR(glm::distance(cam->transform().position(), want), 0.0f, 1e-4f);
        // The exact reverse of the offset above: the camera looks back at the point it left. A dot
        // product above 0.9999 allows under one degree of error.
        const glm::vec3 look = glm::normalize(glm::vec3(4.0f * c.axis.x, -10.0f, 4.0f * c.axis.z));
        EXPECT_GT(glm::dot(cam->transform().forward(), look), 0.9999f);
        // Only the edited layer and the structure in hand; no sea, no default layer.
        const eng::Camera* c2 = cam->GetComponent<eng::Camera>();
        EXPECT_TRUE(c2->SeesLayer(Const::BASE_LAYER));
        EXPECT_TRUE(c2->SeesLayer(Const::LAYER_UNDONE));
        EXPECT_FALSE(c2->SeesLayer(0));
        EXPECT_FALSE(c2->SeesLayer(Const::LAYER_WATER));
        EXPECT_EQ(eng::Time::timeScale(), 0.0f);
        EXPECT_TRUE(hub.IsOpen("build"));
        EXPECT_EQ(hub.buildLayer(), 0);

        // Mode and hub are closed separately, then a frame runs, so the next row starts again from
        // the player's camera with time running.
        bm->ExitBuildView();
        hub.ExitBuild();
        Step();
        EXPECT_FALSE(bm->InBuildView());
        EXPECT_TRUE(PlayerCam()->GetComponent<eng::Camera>()->enabled());
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    }
}

TEST_F(BuildModeTest, ZoomStopsFiveAndFifteenAboveTheLayerAndPanStopsAtTheBorder) {
    Enter();
    eng::Transform& cam = bm->BuildCam()->transform();
    for (int i = 0; i < 200; ++i) bm->ScaleBuildView(true, 10.0f);
    EXPECT_NEAR(cam.position().y, 5.0f, 1e-3f);
    for (int i = 0; i < 200; ++i) bm->ScaleBuildView(false, 25.0f); // a long pinch counts as 10
    EXPECT_NEAR(cam.position().y, 15.0f, 1e-3f);
    // A pinch that did not move and a broken one leave the camera where it is.
    const glm::vec3 before = cam.position();
    bm->ScaleBuildView(true, 0.0f);
    // Comparisons with NaN are false, so it can pass a simple limit check and then spoil the
    // position for good; it has to be refused before it gets that far.
    bm->ScaleBuildView(false, std::nanf(""));
    EXPECT_EQ(cam.position(), before);
    EXPECT_TRUE(std::isfinite(cam.position().x) && std::isfinite(cam.position().y));

    // A drag moves the camera the opposite way: negative on both axes ends at +BORDER. The many
    // rounds are there to reach the limit whatever the start.
    for (int i = 0; i < 500; ++i) bm->MoveBuildCam({-100.0f, -100.0f});
    EXPECT_FLOAT_EQ(cam.position().x, Const::BORDER);
    EXPECT_FLOAT_EQ(cam.position().z, Const::BORDER);
    for (int i = 0; i < 500; ++i) bm->MoveBuildCam({100.0f, 100.0f});
    EXPECT_FLOAT_EQ(cam.position().x, -Const::BORDER);
    EXPECT_FLOAT_EQ(cam.position().z, -Const::BORDER);
    // Panning keeps the height.
    EXPECT_NEAR(cam.position().y, 15.0f, 1e-3f);
}

TEST_F(BuildModeTest, TheNextLayerOpensOnlyOnceAStairLeadsUpToIt) {
    GiveFloors(2);
    Give(1001, 6);
    Give(1007, 2);
    Enter();
    const glm::vec3 home = bm->DesPos();
    EXPECT_FALSE(bm->MoveLayer(1));
    EXPECT_FALSE(bm->MoveLayer(-1));
    EXPECT_EQ(bm->Layer(), 0);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 2.5f}), nullptr);
    ASSERT_NE(Place(Sid::STAIRS, {4.5f, 0, 0.5f}), nullptr);
    EXPECT_EQ(StairsStore::MaxLayer(), 1);

    ASSERT_TRUE(bm->MoveLayer(1));
    EXPECT_EQ(bm->Layer(), 1);
    EXPECT_EQ(hub.buildLayer(), 1);
    // A layer is 2.5 high. No frame is stepped after MoveLayer, so the camera must already be
    // there, game time being stopped in this view.
    EXPECT_NEAR(glm::distance(bm->BuildCam()->transform().position(), home + glm::vec3(0, 2.5f, 0)), 0.0f, 1e-4f);
    const eng::Camera* cam = bm->BuildCam()->GetComponent<eng::Camera>();
    EXPECT_TRUE(cam->SeesLayer(Const::BASE_LAYER + 1));
    EXPECT_FALSE(cam->SeesLayer(Const::BASE_LAYER));
    EXPECT_FALSE(bm->MoveLayer(1)); // nothing leads further up
    ASSERT_TRUE(bm->MoveLayer(-1));
    EXPECT_TRUE(cam->SeesLayer(Const::BASE_LAYER));
}

TEST_F(BuildModeTest, FloorTilesChainUntilTheBagCannotPayAndEachIsSavedAndPaid) {
    GiveFloors(3);
    const float xp0 = GameStore::TotalXP() + GameStore::CurrentXP();
    Enter();
    bm->Build(Sid::BASE);
    ASSERT_TRUE(bm->HasHand());
    EXPECT_TRUE(bm->HandFits()); // the first tile comes up beside the boat, green
    std::vector<glm::vec3> placed;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        ASSERT_TRUE(bm->HasHand());
        // Read before settling: afterwards the hand holds the next tile, or nothing.
        placed.push_back(bm->HandPos());
        ASSERT_TRUE(bm->SettleStct());
    }
    EXPECT_FALSE(bm->HasHand()); // no fourth: the bag is empty
    EXPECT_EQ(NewInvStore::GetBagItemNum(1001), 0);
    EXPECT_EQ(NewInvStore::GetBagItemNum(1010), 0);
    EXPECT_FLOAT_EQ(GameStore::TotalXP() + GameStore::CurrentXP() - xp0, 3.0f * static_cast<float>(XPStore::GetXP(6)));
    // Each settled tile is in the grid and saved where it lies; chained tiles follow the
    // suggestion next to the one before.
    int records = 0;
    for (const std::string& key : store.Keys()) records += key.find("stct") != std::string::npos ? 1 : 0;
    EXPECT_EQ(records, 3);
    for (const glm::vec3& p : placed) {
        const CoOrds co = GridStore::ToStdCo2x2(p);
        EXPECT_EQ(GridStore::GetSid(co), Sid::BASE);
    }
    // Tiles are 2 wide, so touching neighbours lie 2 apart centre to centre.
    EXPECT_NEAR(glm::distance(placed[1], placed[0]), 2.0f, 1e-4f);
}

TEST_F(BuildModeTest, PaymentTakesTheBagFirstThenTheChests) {
    GiveFloors(1);
    Give(4001, 1); // a chest, placed from the bag
    Enter();
    eng::GameObject* chest = Place(Sid::CHEST, {4.5f, 0, 0.5f});
    EXPECT_EQ(chest, nullptr); // no floor under it yet: refused, and the chest item kept
    EXPECT_EQ(NewInvStore::GetBagItemNum(4001), 1);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
    chest = Place(Sid::CHEST, {4.5f, 0, 0.5f});
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(NewInvStore::GetBagItemNum(4001), 0); // the chest itself, no materials
    chest->GetComponent<Chest>()->Slots().SetItem(0, {1001, 3});
    chest->GetComponent<Chest>()->Slots().SetItem(1, {1010, 1});
    // The first floor used up the bag's materials, so the next one, at 2 planks and 1 rope, finds
    // 1 plank here. The chest gives the second plank and the rope: its 3 planks become 2, its 1
    // rope becomes 0.
    Give(1001, 1);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 2.5f}), nullptr);
    EXPECT_EQ(NewInvStore::GetBagItemNum(1001), 0);
    EXPECT_EQ(chest->GetComponent<Chest>()->Slots().GetItemNum(1001), 2);
    EXPECT_EQ(chest->GetComponent<Chest>()->Slots().GetItemNum(1010), 0);
}

TEST_F(BuildModeTest, ARedPreviewOrAMissingPriceStaysInHandAndChangesNothing) {
    GiveFloors(1);
    Enter();
    bm->Build(Sid::BASE);
    bm->PutHand({20.5f, 0, 20.5f}, 0); // out in the sea, nothing beside it
    EXPECT_FALSE(bm->HandFits());
    // Just the key names are compared: a settled structure would add a new numbered record.
    const auto before = store.Keys();
    EXPECT_FALSE(bm->SettleStct());
    EXPECT_TRUE(bm->HasHand());
    EXPECT_EQ(store.Keys(), before);
    EXPECT_EQ(NewInvStore::GetBagItemNum(1001), 2);
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x2({20.5f, 0, 20.5f})), 0);

    // Green, but the planks went meanwhile: refused with the hint, still in hand.
    bm->PutHand({4.5f, 0, 0.5f}, 0);
    ASSERT_TRUE(bm->HandFits());
    // A green preview speaks for the place alone; the price is checked in SettleStct, so losing
    // the planks after the preview must still stop it.
    NewInvStore::ConsumeBagItem(1001, 2);
    EXPECT_FALSE(bm->SettleStct());
    EXPECT_TRUE(bm->HasHand());
    ASSERT_FALSE(hub.hints().empty());
    EXPECT_EQ(hub.hints().back(), "缺少材料！");
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x2({4.5f, 0, 0.5f})), 0);
}

TEST_F(BuildModeTest, KindsThatCannotBeBuiltAndLayersOutOfRangeAreRefusedWithALogLine) {
    Enter();
    const int maxNo = SaveAndLoad::MaxNo();
    for (int sid : {0, 1, 7, 250}) {
        bm->Build(sid);
        EXPECT_FALSE(bm->HasHand()) << sid;
    }
    EXPECT_GE(warnings.Count({"not a structure that can be built"}), 4);
    // A kind whose template is missing.
    bm->PfbStcts = [](int) -> eng::GameObject* { return nullptr; };
    // CHAIR is a kind that can be built, so the call gets past the first refusal and reaches the
    // missing template.
    bm->Build(Sid::CHAIR);
    EXPECT_FALSE(bm->HasHand());
    EXPECT_EQ(warnings.Count({"has no template"}), 1);
    EXPECT_EQ(SaveAndLoad::MaxNo(), maxNo); // no number used up
    EXPECT_FALSE(bm->MoveLayer(5));
    EXPECT_EQ(bm->Layer(), 0);
}

TEST_F(BuildModeTest, TurningMovesTwoCellKindsAndBringsThemBackAfterFourTurns) {
    GiveFloors(2);
    Give(4001, 1);
    Give(1001, 4);
    Give(1010, 1);
    Enter();
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 2.5f}), nullptr);
    bm->Build(Sid::CHEST);
    bm->PutHand({4.5f, 0, 1.5f}, 0);
    const glm::vec3 start = bm->HandPos();
    // Each quarter turn shifts the centre by 0.5 on both axes. From the start the sums run (0.5,
    // -0.5), (0, -1), (-0.5, -0.5), (0, 0) in x and z, so four turns leave no drift.
    const glm::vec3 offsets[] = {{0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}};
    glm::vec3 p = start;
    for (const glm::vec3& o : offsets) {
        bm->RotateStct();
        p += o;
        EXPECT_NEAR(glm::distance(bm->HandPos(), p), 0.0f, 1e-4f);
    }
    EXPECT_NEAR(glm::distance(bm->HandPos(), start), 0.0f, 1e-4f);
    EXPECT_GT(glm::dot(bm->Hand()->transform().forward(), glm::vec3(0, 0, 1)), 0.9999f);

    // A wall piece turns half-way round on its edge.
    bm->Build(Sid::WALL);
    bm->PutHand({5.5f, 0, 0.5f}, 0);
    const glm::vec3 f0 = bm->Hand()->transform().forward();
    const glm::vec3 w0 = bm->HandPos();
    bm->RotateStct();
    // One turn is 180 degrees here, not 90: a quarter turn would give a dot product near 0. The
    // position is compared exactly, as the piece must not move off its edge.
    EXPECT_LT(glm::dot(bm->Hand()->transform().forward(), f0), -0.9999f);
    EXPECT_EQ(bm->HandPos(), w0);
}

} // namespace
