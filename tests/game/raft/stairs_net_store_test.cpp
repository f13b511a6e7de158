// Stairs and nets registries: the highest reachable layer and the engine layers they take.
#include "tests/game/raft/raft_grid_fixture.h"

#include "engine/core/world.h"
#include "game/core/ids/const.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"

using namespace raft_test;

namespace {

// Registers objects from a private world with the static stores, changes or removes them, then
// reads back counts, the highest layer and each object's engine layer. Two layer numbers run side
// by side: the building layer given to StairsStore::Add starts at 0, and the stairs' engine layer
// is Const::BASE_LAYER plus that number. Nets start on engine layer 0 instead. A test places an
// object with Make, registers it, and only then moves layers, since the stores act on what was
// added to them.
class LayerStoresTest : public RaftGridTest {
protected:
    eng::GameObject* Make(const char* name, const glm::vec3& pos, int engineLayer) {
        eng::GameObject* o = mWorld.CreateObject(name);
        o->transform().SetPosition(pos);
        o->SetLayer(engineLayer);
        return o;
    }
    // Destruction is deferred to the end of the frame, like in the game.
    void Kill(eng::GameObject* o) {
        mWorld.Destroy(o);
        // Completes the queued destruction, so the pointer handed to Kill must not be used
        // afterwards.
        mWorld.EndFrame();
    }
    eng::World mWorld;
};

} // namespace

TEST_F(LayerStoresTest, MaxLayerGrowsWithStairsAndIsRecomputedOnRemoval) {
    EXPECT_EQ(StairsStore::MaxLayer(), 0);
    eng::GameObject* low = Make("stairs", {4.5f, 0.0f, 1.0f}, Const::BASE_LAYER);
    StairsStore::Add(*low, 0);
    // Stairs on layer n make layer n + 1 reachable: 0 gives 1 here, and 0 is also the answer with
    // no stairs at all.
    EXPECT_EQ(StairsStore::MaxLayer(), 1);
    StairsStore::Remove(*low);
    EXPECT_EQ(StairsStore::MaxLayer(), 0);

    eng::GameObject* high = Make("stairs", {4.5f, 5.0f, 1.0f}, Const::BASE_LAYER + 2);
    StairsStore::Add(*low, 0);
    StairsStore::Add(*high, 2);
    EXPECT_EQ(StairsStore::MaxLayer(), 3);
    StairsStore::Add(*Make("stairs", {4.5f, 2.5f, 1.0f}, Const::BASE_LAYER + 1), 1);
    EXPECT_EQ(StairsStore::MaxLayer(), 3); // Add only grows it
    // Layers 0 and 1 are left, so the result is 1 + 1 = 2.
    StairsStore::Remove(*high);
    EXPECT_EQ(StairsStore::MaxLayer(), 2);
    EXPECT_EQ(StairsStore::Count(), 2u);
}

TEST_F(LayerStoresTest, DestroyedStairsStopCounting) {
    eng::GameObject* low = Make("stairs", {4.5f, 0.0f, 1.0f}, Const::BASE_LAYER);
    eng::GameObject* high = Make("stairs", {4.5f, 7.5f, 1.0f}, Const::BASE_LAYER + 3);
    StairsStore::Add(*low, 0);
    StairsStore::Add(*high, 3);
    Kill(high);
    // If the destroyed stairs on layer 3 still counted, the maximum would be 4 here.
    StairsStore::Remove(*low); // recomputes from what is left: nothing
    EXPECT_EQ(StairsStore::MaxLayer(), 0);
    EXPECT_EQ(StairsStore::Count(), 0u);
}

TEST_F(LayerStoresTest, StairsLeadingUpToTheEditedLayerMoveToItAndBack) {
    eng::GameObject* s0 = Make("stairs0", {4.5f, 0.0f, 1.0f}, Const::BASE_LAYER);
    eng::GameObject* s1 = Make("stairs1", {4.5f, 2.5f, 1.0f}, Const::BASE_LAYER + 1);
    StairsStore::Add(*s0, 0);
    StairsStore::Add(*s1, 1);
    // Only stairs one layer below the given one move. s1 is on layer 1 already and leads to 2, so
    // it stays.
    StairsStore::ChangeLayer(1); // editing layer 1: the layer-0 stair is shown there
    EXPECT_EQ(s0->layer(), Const::BASE_LAYER + 1);
    EXPECT_EQ(s1->layer(), Const::BASE_LAYER + 1);
    StairsStore::RevertLayer(1);
    EXPECT_EQ(s0->layer(), Const::BASE_LAYER);
    // Now s1 is the one directly below and goes from 1 to 2, while s0 is two layers down and
    // stays.
    StairsStore::ChangeLayer(2);
    EXPECT_EQ(s0->layer(), Const::BASE_LAYER);
    EXPECT_EQ(s1->layer(), Const::BASE_LAYER + 2);
    StairsStore::RevertLayer(2);
    EXPECT_EQ(s1->layer(), Const::BASE_LAYER + 1);
    StairsStore::ChangeLayer(0); // nothing leads up to the lowest layer
    EXPECT_EQ(s0->layer(), Const::BASE_LAYER);
}

TEST_F(LayerStoresTest, NetsGoToTheLowestBuildLayerAndBackDroppingDestroyedOnes) {
    eng::GameObject* a = Make("net", TileAt(36, 32), 0);
    eng::GameObject* b = Make("net", TileAt(38, 32), 0);
    eng::GameObject* c = Make("net", TileAt(40, 32), 0);
    NetStore::Add(*a);
    NetStore::Add(*b);
    NetStore::Add(*c);
    NetStore::ChangeLayer();
    EXPECT_EQ(a->layer(), Const::BASE_LAYER);
    EXPECT_EQ(c->layer(), Const::BASE_LAYER);
    // Dies while the nets are on the build layer, without a Remove. RevertLayer has to pass over
    // it, and the count falls from 3 to 2.
    Kill(b); // a shark took it
    NetStore::RevertLayer();
    EXPECT_EQ(NetStore::Count(), 2u);
    EXPECT_EQ(a->layer(), 0);
    EXPECT_EQ(c->layer(), 0);
    // The object lives on but is no longer listed, so the next ChangeLayer leaves it on 0.
    NetStore::Remove(*a);
    NetStore::ChangeLayer();
    EXPECT_EQ(a->layer(), 0);
    EXPECT_EQ(c->layer(), Const::BASE_LAYER);
    EXPECT_EQ(NetStore::Count(), 1u);
}

TEST_F(LayerStoresTest, GridInitAndReloadEmptyBothLists) {
    StairsStore::Add(*Make("stairs", {4.5f, 0.0f, 1.0f}, Const::BASE_LAYER), 0);
    NetStore::Add(*Make("net", TileAt(36, 32), 0));
    // Both objects are still alive in the world, so the zero counts come from Init and not from
    // destruction.
    GridStore::Init();
    EXPECT_EQ(StairsStore::MaxLayer(), 0);
    EXPECT_EQ(StairsStore::Count(), 0u);
    EXPECT_EQ(NetStore::Count(), 0u);
    StairsStore::Add(*Make("stairs", {4.5f, 0.0f, 1.0f}, Const::BASE_LAYER), 0);
    GridStore::Reload();
    EXPECT_EQ(StairsStore::MaxLayer(), 0);
}

TEST_F(LayerStoresTest, ObjectsAreRegisteredByPositionAndFacing) {
    for (int y = 36; y <= 38; y += 2) Floor(y, 32);
    eng::GameObject* chest = Make("chest", {5.0f, 0.0f, 0.5f}, Const::BASE_LAYER);
    // Turned this way, the chest's two cells lie along z: column 37, rows 32 and 33.
    chest->transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f}); // facing -x
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, *chest, true));
    EXPECT_EQ(GridStore::GetSid(1, 37, 32), Sid::CHEST);
    EXPECT_EQ(GridStore::GetSid(1, 37, 33), Sid::CHEST);
    // The layer comes from the height, not the engine layer of 0: layers are 2.5 apart, so 5.1
    // falls in layer 2.
    EXPECT_EQ(GridStore::GetLayer(*Make("up", {0.0f, 5.1f, 0.0f}, 0)), 2);
}
