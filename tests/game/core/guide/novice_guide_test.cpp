// Guide progress: steps recorded and stored, the end of the guide, the current crafting
// lesson, damaged stored steps, and the flags surviving a new game.
#include "game/core/guide/novice_guide.h"

#include "game/core/state/game_store.h"
#include "game/core/ids/iid.h"
#include "game/core/save/save_and_load.h"
#include "game/core/ids/sid.h"
#include "game/inventory/bag_fixture.h"

#include <vector>

namespace {

// Fixture on top of the bag tests. NoviceGuide and GameStore keep their state in static memory, so
// both are read anew from the emptied store before and after each test.
class NoviceGuideTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        NoviceGuide::Init();
        GameStore::Reload();
    }
    void TearDown() override {
        // The store is emptied first and then read again, so the statics go back to a fresh start.
        // In the other order they would keep this test's steps and level for the next one.
        store.mem.DeleteAll();
        GameStore::Reload();
        NoviceGuide::Init();
        BagTest::TearDown();
    }
    // The argument is experience, not a level: SetLevel(30) leads to level 2. The reload is needed
    // because the value is written past GameStore.
    void SetLevel(int xp) {
        store.mem.SetInt("xp", xp); // level 2 from 25 experience
        GameStore::Reload();
    }
};

TEST_F(NoviceGuideTest, FirstStartHasEverythingAhead) {
    EXPECT_TRUE(NoviceGuide::IsNovice());
    EXPECT_TRUE(NoviceGuide::IsFirst());
    for (int s = 0; s < NoviceGuide::STEP_COUNT; ++s) EXPECT_FALSE(NoviceGuide::HasStep(s)) << s;
}

TEST_F(NoviceGuideTest, StepsAreStoredInOrderAndRepeatsIgnored) {
    NoviceGuide::SpearShow();
    NoviceGuide::AddStep(NoviceGuide::CUP);
    NoviceGuide::AddStep(NoviceGuide::ROPE);
    // The repeat leaves no trace: the stored text is "4,0,3", for CUP, ROPE and SPEAR in the order
    // they were first recorded.
    NoviceGuide::AddStep(NoviceGuide::CUP);
    EXPECT_TRUE(NoviceGuide::ShowSpear());
    NoviceGuide::AddStep(NoviceGuide::SPEAR);
    EXPECT_FALSE(NoviceGuide::ShowSpear());
    // Cleared so that the two lines counted below come from the two step numbers out of range, 9
    // and -1.
    log.Clear();
    NoviceGuide::AddStep(9);
    NoviceGuide::AddStep(-1);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(store.mem.GetString("noviceStep"), "4,0,3");
    // The default of -1 tells a stored 1 from a key that was never written.
    EXPECT_EQ(store.mem.GetInt("isNovice", -1), 1);
    NoviceGuide::Init();
    EXPECT_TRUE(NoviceGuide::HasStep(NoviceGuide::ROPE));
    EXPECT_FALSE(NoviceGuide::HasStep(NoviceGuide::COOK));
}

TEST_F(NoviceGuideTest, TheLastStepEndsTheGuideFromTheNextStart) {
    // Everything but the last step. This relies on SAIL having the highest number, STEP_COUNT - 1.
    for (int s = 0; s < NoviceGuide::STEP_COUNT - 1; ++s) NoviceGuide::AddStep(s);
    EXPECT_EQ(store.mem.GetInt("isNovice", -1), 1);
    NoviceGuide::AddStep(NoviceGuide::SAIL);
    EXPECT_EQ(store.mem.GetInt("isNovice", -1), 0);
    EXPECT_TRUE(NoviceGuide::IsNovice()); // until the program starts again
    NoviceGuide::Init();
    EXPECT_FALSE(NoviceGuide::IsNovice());
    // Once the guide is over there is no step list any more, yet HasStep answers true, so code
    // waiting for a step goes on.
    EXPECT_FALSE(NoviceGuide::Steps());
    EXPECT_TRUE(NoviceGuide::HasStep(NoviceGuide::COM));
    EXPECT_EQ(NoviceGuide::GetStep(), -1);
}

TEST_F(NoviceGuideTest, DamagedStoredStepsAreDroppedAlone) {
    // Keeps 0 and 4. The x is no number, 12 and -2 are out of range, the second 0 is a repeat, and
    // the trailing comma leaves an empty field.
    store.mem.SetString("noviceStep", "0,x,12,0,4,-2,");
    NoviceGuide::Init();
    // An ASSERT, because the next line dereferences the list, which is absent once the guide has
    // ended.
    ASSERT_TRUE(NoviceGuide::Steps());
    EXPECT_EQ(*NoviceGuide::Steps(), (std::vector<int>{0, 4}));
}

TEST_F(NoviceGuideTest, CurrentCraftingLesson) {
    // This bag is one thatch short of the rope lesson, so the single thatch added next is what
    // switches it on.
    LoadBag({"3000,1", "", "", "", "", "", "1003,3"});
    EXPECT_EQ(NoviceGuide::GetStep(), -1);
    NewInvStore::AddBagItem(Iid::THATCH, 1);
    EXPECT_EQ(NoviceGuide::GetStep(), NoviceGuide::ROPE);

    // Rope done, scrap for a tin can: the cup lesson.
    NoviceGuide::AddStep(NoviceGuide::ROPE);
    NewInvStore::AddBagItem(Iid::SCRAP, 2);
    EXPECT_EQ(NoviceGuide::GetStep(), NoviceGuide::CUP);
    NoviceGuide::AddStep(NoviceGuide::CUP);

    // The purifier is affordable, but only from level 2 on is it the lesson.
    NewInvStore::AddBagItem(Iid::PLANK, 5);
    NewInvStore::AddBagItem(Iid::ROPE, 2);
    NewInvStore::AddBagItem(Iid::CUP, 1);
    // Confirms that materials are not what holds the lesson back, so the -1 below can come from
    // the level alone.
    ASSERT_TRUE(NewInvStore::IsAfford(Sid::WATER_PURIFIER));
    ASSERT_EQ(GameStore::Level(), 1);
    EXPECT_EQ(NoviceGuide::GetStep(), -1);
    SetLevel(30);
    ASSERT_EQ(GameStore::Level(), 2);
    EXPECT_EQ(NoviceGuide::GetStep(), NoviceGuide::COOK);
    // COOK and BUILD both have to be recorded before CUP02 becomes the lesson.
    NoviceGuide::AddStep(NoviceGuide::COOK);
    NoviceGuide::AddStep(NoviceGuide::BUILD);
    EXPECT_EQ(NoviceGuide::GetStep(), NoviceGuide::CUP02);
}

// Each ingredient is added alone, so either one missing keeps the guide hidden. Recording COM
// hides it again although both are still in the bag.
TEST_F(NoviceGuideTest, CollectGuideNeedsSeaWaterAndAPlank) {
    EXPECT_FALSE(NoviceGuide::CanShowComGuide());
    NewInvStore::AddBagItem(Iid::SWATER, 1);
    EXPECT_FALSE(NoviceGuide::CanShowComGuide());
    NewInvStore::AddBagItem(Iid::PLANK, 1);
    EXPECT_TRUE(NoviceGuide::CanShowComGuide());
    NoviceGuide::AddStep(NoviceGuide::COM);
    EXPECT_FALSE(NoviceGuide::CanShowComGuide());
}

TEST_F(NoviceGuideTest, StepsAndFlagsSurviveANewGame) {
    NoviceGuide::AddStep(NoviceGuide::ROPE);
    NoviceGuide::AddStep(NoviceGuide::WATER);
    NoviceGuide::NotFirst();
    NewInvStore::AddBagItem(Iid::PLANK, 9);
    SaveAndLoad::DeleteAll();
    // Both stores are read again after the deletion, so the checks see what was kept on disk and
    // not what was left in memory.
    NoviceGuide::Init();
    NewInvStore::Reload();
    EXPECT_FALSE(NoviceGuide::IsFirst());
    EXPECT_TRUE(NoviceGuide::HasStep(NoviceGuide::ROPE));
    EXPECT_TRUE(NoviceGuide::HasStep(NoviceGuide::WATER));
    EXPECT_FALSE(NoviceGuide::HasStep(NoviceGuide::CUP));
    EXPECT_EQ(store.mem.GetString("noviceStep"), "0,6");
    // The planks are gone, which shows that the deletion really ran and spared the guide's keys
    // alone.
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 0);
}

} // namespace
