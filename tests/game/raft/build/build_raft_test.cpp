// Build mode on the raft as a whole: a floor tile lost to a creature with what stands on
// it, the border pieces along the sides, the focus check and the door it opens.
#include "game/core/ids/const.h"
#include "game/core/state/global_define.h"
#include "engine/render/mesh_renderer.h"
#include "game/raft/door_ctrl.h"
#include "game/raft/wall_store.h"
#include "tests/game/raft/build/build_fixture.h"

namespace {

class BuildRaftTest : public BuildFixture {
protected:
    void Plenty() {
        Give(1001, 30);
        Give(1001, 30);
        Give(1010, 30);
        Give(1007, 30);
    }
    eng::GameObject* FindNo(int no) { return bm->FindStct(no); }
};

TEST_F(BuildRaftTest, ALostFloorTileTakesItsWallsAndWhatStandsOnItButNotStairs) {
    Plenty();
    Enter();
    // Tiles at x 4.5 and 6.5, z 0.5 and 2.5 beside the boat.
    eng::GameObject* lost = Place(Sid::BASE, {4.5f, 0, 0.5f});
    ASSERT_NE(lost, nullptr);
    eng::GameObject* under = Place(Sid::BASE, {6.5f, 0, 0.5f});
    ASSERT_NE(under, nullptr);
    for (const glm::vec3& p : {glm::vec3(4.5f, 0, 2.5f), glm::vec3(6.5f, 0, 2.5f)}) ASSERT_NE(Place(Sid::BASE, p), nullptr);
    // On the first tile: a wall on its -z edge, a rail on its +x edge (shared with the next
    // tile), a table across its +z edge and a chair. Stairs stand on the other two tiles.
    eng::GameObject* wall = Place(Sid::WALL, {4.5f, 0, -0.4f});
    eng::GameObject* rail = Place(Sid::RAIL, {5.4f, 0, 0.5f});
    eng::GameObject* table = Place(Sid::TABLE, {4.0f, 0, 1.0f}, 3);
    eng::GameObject* chair = Place(Sid::CHAIR, {5.0f, 0, 0.0f});
    eng::GameObject* stairs = Place(Sid::STAIRS, {6.5f, 0, 0.5f});
    for (eng::GameObject* g : {wall, rail, table, chair, stairs}) ASSERT_NE(g, nullptr);
    ASSERT_EQ(GridStore::GetSid(1, 36, 34), Sid::TABLE); // the table's cell beyond the edge
    const int removedNos[] = {No(lost), No(wall), No(rail), No(table), No(chair)};
    const int stairsNo = No(stairs);
    ASSERT_EQ(WallStore::GetWall(WallStore::ToStdCo({5.5f, 0, 0.5f})), Sid::RAIL);
    bm->ExitBuildView();
    Step();

    bm->DeleteFloor(*lost);
    Step();
    for (int no : removedNos) {
        EXPECT_EQ(FindNo(no), nullptr) << "No " << no;
        EXPECT_FALSE(store.HasKey(std::to_string(no) + "stct")) << "No " << no;
    }
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x2({4.5f, 0, 0.5f})), 0);
    EXPECT_EQ(WallStore::GetWall(WallStore::ToStdCo({5.5f, 0, 0.5f})), 0);
    EXPECT_EQ(WallStore::GetWall(WallStore::ToStdCo({4.5f, 0, -0.5f})), 0);
    EXPECT_EQ(GridStore::GetSid(1, 36, 34), 0);
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x2({4.5f, 0, 2.5f})), Sid::BASE); // the neighbour stays

    // The tile under the stairs goes; the stairs stay, saved.
    bm->DeleteFloor(*under);
    Step();
    ASSERT_NE(FindNo(stairsNo), nullptr);
    EXPECT_TRUE(store.HasKey(std::to_string(stairsNo) + "stct"));
    EXPECT_EQ(GridStore::GetSid(1, 38, 32), Sid::STAIRS);
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x2({6.5f, 0, 0.5f})), 0);
}

TEST_F(BuildRaftTest, BorderPiecesFollowTheRunsOfSideTiles) {
    Plenty();
    Enter();
    // A row of three tiles along the boat's -z side: one run on each side.
    std::vector<eng::GameObject*> row;
    for (float x : {-1.5f, 0.5f, 2.5f}) {
        row.push_back(Place(Sid::BASE, {x, 0, -3.5f}));
        ASSERT_NE(row.back(), nullptr);
    }
    bm->RefreshBorder();
    // The row is the raft's -z edge and, the boat's own cells never counting, its +z edge
    // in those columns too: the -z pieces first, then the +z ones.
    ASSERT_EQ(bm->Borders().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        eng::GameObject* piece = bm->Borders()[i].get();
        ASSERT_NE(piece, nullptr);
        EXPECT_NEAR(glm::distance(piece->transform().position(), row[i % 3]->transform().position()), 0.0f, 1e-4f);
        // Turned -90 degrees on the -z side, +90 on the +z side: the piece's -x side,
        // where its log lies, faces outward.
        const glm::vec3 outward = i < 3 ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
        EXPECT_GT(glm::dot(-piece->transform().right(), outward), 0.9999f);
    }
    // Leaving the build view lays them again; a tile lost makes the run too short.
    bm->ExitBuildView();
    Step();
    EXPECT_EQ(bm->Borders().size(), 6u);
    bm->DeleteFloor(*row[0]);
    Step();
    EXPECT_TRUE(bm->Borders().empty());
}

TEST_F(BuildRaftTest, TheRaftSceneStartLaysTheBorderAndSchedulesTheFocusCheck) {
    EXPECT_TRUE(gm->IsInvoking("OpenStct"));
    EXPECT_EQ(bm->Layer(), 0);
    EXPECT_FALSE(bm->HasHand());
    Plenty();
    for (float x : {-1.5f, 0.5f, 2.5f}) ASSERT_NE(Place(Sid::BASE, {x, 0, -3.5f}), nullptr);
    // A new start of the raft scene rebuilds the tiles, then lays their border.
    world.scenes().LoadNow("Start");
    Step();
    bm = BuildMode::Instance();
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->Borders().size(), 6u);
    EXPECT_FALSE(bm->InBuildView());
}

TEST_F(BuildRaftTest, TheFocusCheckOffersUseWithinReachAndAsksToPutAwayATool) {
    Plenty();
    Give(4001, 1);
    Enter();
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 2.5f}), nullptr);
    eng::GameObject* chest = Place(Sid::CHEST, {4.5f, 0, 0.5f});
    ASSERT_NE(chest, nullptr);
    bm->ExitBuildView();
    hub.ExitBuild();
    Step();
    const auto bounds = chest->GetComponentInChildren<eng::MeshRenderer>()->WorldBounds();
    const float face = bounds.min.x; // the chest's -x side
    const float height = bounds.center().y;
    auto lookFrom = [&](float dist) {
        PlayerCam()->transform().SetPosition({face - dist, height, bounds.center().z});
        PlayerCam()->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        eng::Physics::Step();
        bm->OpenStct();
    };
    lookFrom(1.4f);
    EXPECT_EQ(bm->HitTrans(), chest);
    EXPECT_TRUE(hub.IsOpen("use"));
    if (GlobalDefine::IsNewPhone()) {
        ASSERT_NE(bm->HaloGO.get(), nullptr);
        EXPECT_TRUE(bm->HaloGO->activeSelf());
        EXPECT_FLOAT_EQ(bm->HaloGO->transform().localScale().x, 10.0f);
    }
    lookFrom(1.6f);
    EXPECT_EQ(bm->HitTrans(), nullptr);
    EXPECT_FALSE(hub.IsOpen("use"));
    EXPECT_FALSE(bm->HaloGO->activeSelf());
    hub.ToPull(); // a throw in progress: the main button reels in
    const std::size_t hints = hub.hints().size();
    lookFrom(1.4f);
    EXPECT_EQ(bm->HitTrans(), nullptr);
    EXPECT_FALSE(hub.IsOpen("use"));
    ASSERT_EQ(hub.hints().size(), hints + 1);
    EXPECT_EQ(hub.hints().back(), "你得把工具收回去.");
}

// A door on the +z edge of a tile beside the boat; the castaway's camera 1 unit off it.
class DoorTest : public BuildRaftTest {
protected:
    void SetUp() override {
        BuildRaftTest::SetUp();
        Plenty();
        Enter();
        ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
        door = Place(Sid::DOOR, {4.5f, 0, 1.4f});
        ASSERT_NE(door, nullptr);
        bm->ExitBuildView();
        hub.ExitBuild();
        Step();
        ctrl = door->GetComponent<DoorCtrl>();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_NE(ctrl->Door.get(), nullptr);
    }
    // Uses the door from the -z side (facing +z) or the +z side (facing -z), looking at
    // the frame beside the doorway (an open doorway itself offers nothing to look at).
    void UseFrom(bool south) {
        const glm::vec3 at = door->transform().position() + glm::vec3(-0.8f, 1.0f, south ? -1.0f : 1.0f);
        Player()->transform().SetRotation(glm::angleAxis(glm::radians(south ? 0.0f : 180.0f), glm::vec3(0, 1, 0)));
        PlayerCam()->transform().SetPosition(at);
        PlayerCam()->transform().SetRotation(Player()->transform().rotation());
        eng::Physics::Step();
        bm->OpenStct();
        ASSERT_EQ(bm->HitTrans(), door);
        bm->UseStct();
    }
    glm::vec3 Leaf() const { return ctrl->Door->transform().forward(); }
    void Swing() {
        for (int i = 0; i < 8 && ctrl->IsRotating(); ++i) Step();
    }
    eng::GameObject* door = nullptr;
    DoorCtrl* ctrl = nullptr;
};

TEST_F(DoorTest, TheLeafSwingsAwayFromWhoeverUsesItAndShutsAgain) {
    ASSERT_GT(glm::dot(door->transform().forward(), glm::vec3(0, 0, 1)), 0.9999f);
    UseFrom(true); // facing the way the door faces: toward its -right
    EXPECT_TRUE(ctrl->IsRotating());
    Swing();
    EXPECT_TRUE(ctrl->IsOpen());
    EXPECT_GT(glm::dot(Leaf(), -door->transform().right()), 0.9999f);
    UseFrom(true); // an open door shuts into its frame
    Swing();
    EXPECT_FALSE(ctrl->IsOpen());
    EXPECT_GT(glm::dot(Leaf(), door->transform().forward()), 0.9999f);
    UseFrom(false); // from the other side: toward +right
    Swing();
    EXPECT_TRUE(ctrl->IsOpen());
    EXPECT_GT(glm::dot(Leaf(), door->transform().right()), 0.9999f);
}

TEST_F(DoorTest, AUseMidSwingIsIgnoredAndAReloadedDoorIsShut) {
    UseFrom(true);
    Step();
    ASSERT_TRUE(ctrl->IsRotating());
    const glm::vec3 mid = Leaf();
    EXPECT_FALSE(ctrl->Open(glm::vec3(0, 0, -1)));
    EXPECT_EQ(Leaf(), mid);
    Swing();
    EXPECT_TRUE(ctrl->IsOpen());
    EXPECT_GT(glm::dot(Leaf(), -door->transform().right()), 0.9999f); // the first swing's target
    const int no = No(door);
    world.scenes().LoadNow("Start");
    Step();
    BuildMode* again = BuildMode::Instance();
    ASSERT_NE(again, nullptr);
    eng::GameObject* reloaded = again->FindStct(no);
    ASSERT_NE(reloaded, nullptr);
    DoorCtrl* c = reloaded->GetComponent<DoorCtrl>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->IsOpen());
    EXPECT_GT(glm::dot(c->Door->transform().forward(), reloaded->transform().forward()), 0.9999f);
}

} // namespace
