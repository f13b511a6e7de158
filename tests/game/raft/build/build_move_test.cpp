// Moving and removing settled structures in build mode, and what a run that ends with a
// structure in hand leaves in the save.
#include "game/core/ids/const.h"
#include "game/inventory/chest.h"
#include "game/raft/stairs_store.h"
#include "tests/game/raft/build/build_fixture.h"

namespace {

class BuildMoveTest : public BuildFixture {
protected:
    // Two floor tiles beside the boat's +x side and a chest on them holding 5 planks.
    eng::GameObject* ChestOnRaft() {
        GiveFloors(2);
        Give(4001, 1);
        EXPECT_NE(Place(Sid::BASE, {4.5f, 0, 0.5f}), nullptr);
        EXPECT_NE(Place(Sid::BASE, {4.5f, 0, 2.5f}), nullptr);
        eng::GameObject* chest = Place(Sid::CHEST, {4.5f, 0, 0.5f});
        EXPECT_NE(chest, nullptr);
        if (chest) chest->GetComponent<Chest>()->Slots().SetItem(0, {1001, 5});
        return chest;
    }
    // The raft scene again, as after a restart of the program.
    void Restart() {
        world.scenes().LoadNow("Start");
        Step();
        GameFlow::Continue();
        Step();
        bm = BuildMode::Instance();
        gm = GameManager::Instance();
    }
    eng::GameObject* FindNo(int no) { return BuildMode::Instance()->FindStct(no); }
};

TEST_F(BuildMoveTest, AChestDroppedOnRedGoesBackWithItsContentsAndOnGreenStaysFreeOfCharge) {
    Enter();
    eng::GameObject* chest = ChestOnRaft();
    ASSERT_NE(chest, nullptr);
    const glm::vec3 origin = chest->transform().position();
    const std::string record = Record(chest);
    const std::string contents = store.GetString(std::to_string(No(chest)) + "chest");
    ASSERT_FALSE(contents.empty());

    ASSERT_EQ(bm->PickUp(*chest), "");
    EXPECT_TRUE(bm->IsMove());
    EXPECT_EQ(chest->layer(), Const::LAYER_UNDONE);
    bm->PutHand({20.5f, 0, 20.5f}, 0); // out over the sea: red
    EXPECT_FALSE(bm->HandFits());
    bm->Cancel();
    EXPECT_FALSE(bm->HasHand());
    EXPECT_EQ(chest->transform().position(), origin);
    EXPECT_EQ(chest->layer(), Const::BASE_LAYER);
    EXPECT_EQ(Record(chest), record);
    EXPECT_EQ(store.GetString(std::to_string(No(chest)) + "chest"), contents);
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x3(origin, {0, 0, 1}) + CoOrds(1, 0, 0)), Sid::CHEST);

    // Dropped on a green spot it stays there, and nothing is paid.
    const int bag = NewInvStore::GetBagItemNum(4001);
    ASSERT_EQ(bm->PickUp(*chest), "");
    bm->PutHand({4.5f, 0, 2.5f}, 0);
    ASSERT_TRUE(bm->HandFits());
    bm->Cancel();
    EXPECT_NEAR(chest->transform().position().z, 2.0f, 1e-4f);
    EXPECT_NE(Record(chest), record);
    EXPECT_EQ(NewInvStore::GetBagItemNum(4001), bag);
    EXPECT_EQ(chest->GetComponent<Chest>()->Slots().GetItemNum(1001), 5);
}

TEST_F(BuildMoveTest, ARunEndingWithAStructureInHandLosesNothing) {
    Enter();
    eng::GameObject* chest = ChestOnRaft();
    ASSERT_NE(chest, nullptr);
    const int no = No(chest);
    const glm::vec3 origin = chest->transform().position();
    ASSERT_EQ(bm->PickUp(*chest), "");
    bm->PutHand({4.5f, 0, 2.5f}, 0);
    // The program ends here: no drop, no settle.
    EXPECT_FALSE(store.GetString(std::to_string(no) + "stct").empty());
    Restart();
    eng::GameObject* again = FindNo(no);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(glm::distance(again->transform().position(), origin), 0.0f, 1e-4f);
    EXPECT_EQ(again->GetComponent<Chest>()->Slots().GetItemNum(1001), 5);
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x3(origin, {0, 0, 1}) + CoOrds(1, 0, 0)), Sid::CHEST);
}

TEST_F(BuildMoveTest, RemovingAPickedUpChestLosesItAndItsContents) {
    Enter();
    eng::GameObject* chest = ChestOnRaft();
    ASSERT_NE(chest, nullptr);
    const int no = No(chest);
    const int bag = NewInvStore::GetBagItemNum(1001);
    ASSERT_EQ(bm->PickUp(*chest), "");
    bm->Destory();
    Step();
    EXPECT_EQ(FindNo(no), nullptr);
    EXPECT_FALSE(store.HasKey(std::to_string(no) + "stct"));
    EXPECT_FALSE(store.HasKey(std::to_string(no) + "chest"));
    EXPECT_EQ(NewInvStore::GetBagItemNum(1001), bag); // nothing refunded
    EXPECT_EQ(NewInvStore::GetItemNum(1001), bag);    // and the chest's planks are gone
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo1x1({4.0f, 0, 1.0f}) + CoOrds(1, 0, 0)), 0);
}

TEST_F(BuildMoveTest, MovedStairsKeepTheUpperLayerOpenAndOnlyRemovalClosesIt) {
    GiveFloors(4);
    Give(1001, 6);
    Give(1007, 2);
    Enter();
    for (float z : {0.5f, 2.5f}) ASSERT_NE(Place(Sid::BASE, {4.5f, 0, z}), nullptr);
    for (float z : {0.5f, 2.5f}) ASSERT_NE(Place(Sid::BASE, {6.5f, 0, z}), nullptr);
    eng::GameObject* stairs = Place(Sid::STAIRS, {4.5f, 0, 0.5f});
    ASSERT_NE(stairs, nullptr);
    ASSERT_EQ(StairsStore::MaxLayer(), 1);
    ASSERT_EQ(bm->PickUp(*stairs), "");
    EXPECT_EQ(StairsStore::MaxLayer(), 1); // still listed while in hand
    bm->PutHand({6.5f, 0, 0.5f}, 0);
    ASSERT_TRUE(bm->HandFits());
    ASSERT_TRUE(bm->SettleStct());
    EXPECT_EQ(StairsStore::MaxLayer(), 1);
    EXPECT_EQ(StairsStore::Count(), 1u);
    EXPECT_TRUE(bm->MoveLayer(1));
    ASSERT_TRUE(bm->MoveLayer(-1));
    // A new program still finds them: the record moved with them.
    const int no = No(stairs);
    Restart();
    EXPECT_EQ(StairsStore::MaxLayer(), 1);
    ASSERT_NE(FindNo(no), nullptr);
    EXPECT_NEAR(FindNo(no)->transform().position().x, 6.5f, 1e-4f);
    // Removing them closes the layer.
    Enter();
    ASSERT_EQ(bm->PickUp(*FindNo(no)), "");
    bm->Destory();
    EXPECT_EQ(StairsStore::MaxLayer(), 0);
}

TEST_F(BuildMoveTest, WhatCannotBePickedUpStaysWhereItIs) {
    GiveFloors(2);
    Give(1001, 10);
    Give(1007, 3);
    Enter();
    eng::GameObject* tile = Place(Sid::BASE, {4.5f, 0, 0.5f});
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(Place(Sid::BASE, {4.5f, 0, 2.5f}), nullptr);
    ASSERT_NE(Place(Sid::CHAIR, {4.0f, 0, 0.0f}), nullptr);
    EXPECT_NE(bm->PickUp(*tile), ""); // a chair stands on it
    EXPECT_FALSE(bm->HasHand());
    EXPECT_EQ(GridStore::GetSid(GridStore::ToStdCo2x2(tile->transform().position())), Sid::BASE);
    // Stairs seen from the layer above are the lower layer's.
    eng::GameObject* stairs = Place(Sid::STAIRS, {4.5f, 0, 2.5f}, 2);
    if (!stairs) GTEST_FAIL() << "stairs facing back did not fit on the two tiles";
    ASSERT_TRUE(bm->MoveLayer(1));
    EXPECT_NE(bm->PickUp(*stairs), "");
    EXPECT_EQ(StairsStore::MaxLayer(), 1);
    // The starting boat is no structure.
    eng::GameObject* boatTile = world.Find("Raft/Floor");
    ASSERT_NE(boatTile, nullptr);
    EXPECT_NE(bm->PickUp(*boatTile), "");
}

} // namespace
