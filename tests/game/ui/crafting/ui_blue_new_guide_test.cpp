// The crafting screen's part in the guide: the hand on the current lesson's recipe, the
// steps each craft records (rope only once two are in the bag, the tin can and purifier
// lessons by what was made), and the first night's spear lesson topping up its materials.
#include "game/ui/crafting/ui_blue_new.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/state/game_store.h"
#include "game/inventory/bag_fixture.h"

namespace {

// Crafts through the real screen and checks which lessons the guide records and which recipe it
// points to. Each test fills the bag or sets earlier steps first, then opens the screen, crafts,
// and reads the step list. Guide and game state are static, so they are started afresh both before
// and after each test.
class CraftingGuideTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        NoviceGuide::Init();
        GameStore::Reload();
        root = world.CreateObject("Root");
        root->AddComponent<eng::UIRoot>();
    }
    void TearDown() override {
        // The store is emptied before the static states restart, so no progress saved by this test
        // is there during their reset.
        store.mem.DeleteAll();
        NoviceGuide::Init();
        GameStore::Reload();
        BagTest::TearDown();
    }
    UIBlueNew* Open() { return UIBlueNew::Open(world, root, 0); }
    void Craft(UIBlueNew* b, int iid) {
        // Selects the recipe; the craft button takes no item and works on that selection.
        b->ChildClick(iid);
        b->OnBtnCraftClick();
        // 40 steps of 1/60 s make about 0.67 s, enough for the craft to end before the caller
        // looks at the steps.
        for (int i = 0; i < 40; ++i) world.Step(1.0f / 60.0f); // the half-second craft
    }
    // The guide may hand out a null list; it is read as empty so that tests can compare values
    // directly.
    std::vector<int> Steps() const { return NoviceGuide::Steps() ? *NoviceGuide::Steps() : std::vector<int>{}; }
    eng::World world;
    eng::GameObject* root = nullptr;
};

TEST_F(CraftingGuideTest, TheHandFollowsTheLessonsAndEachCraftRecordsWhatItTaught) {
    NewInvStore::AddBagItem(1003, 30);
    NewInvStore::AddBagItem(1001, 30);
    NewInvStore::AddBagItem(1002, 30);
    UIBlueNew* b = Open();
    EXPECT_EQ(b->guideItem(), 1010) << "rope first";
    Craft(b, 1010);
    EXPECT_TRUE(Steps().empty()) << "one rope in the bag teaches nothing yet";
    Craft(b, 1008);
    EXPECT_TRUE(Steps().empty()) << "a tin can made during the rope lesson is not its lesson";
    // Brings the bag to two ropes, which is what records the lesson.
    Craft(b, 1010);
    EXPECT_EQ(Steps(), std::vector<int>{NoviceGuide::ROPE});
    EXPECT_EQ(b->guideItem(), 1008) << "on to the tin can";
    Craft(b, 1008);
    EXPECT_EQ(Steps(), (std::vector<int>{NoviceGuide::ROPE, NoviceGuide::CUP}));
    EXPECT_EQ(b->guideItem(), 0) << "at level 1 the purifier is never the lesson";
    // The hand points at nothing now, yet the craft still records COOK: what was made decides, not
    // what was pointed at.
    Craft(b, 4002);
    EXPECT_EQ(Steps(), (std::vector<int>{NoviceGuide::ROPE, NoviceGuide::CUP, NoviceGuide::COOK}));
}

TEST_F(CraftingGuideTest, ThePurifierRecordsTheLessonsBeforeIt) {
    NewInvStore::AddBagItem(1001, 5);
    NewInvStore::AddBagItem(1010, 2);
    NewInvStore::AddBagItem(1008, 1);
    UIBlueNew* b = Open();
    // No rope or tin can was crafted here, so the purifier alone adds all three steps, in lesson
    // order.
    Craft(b, 4002);
    EXPECT_EQ(Steps(), (std::vector<int>{NoviceGuide::ROPE, NoviceGuide::CUP, NoviceGuide::COOK}));
}

TEST_F(CraftingGuideTest, TheSecondTinCanAfterThePurifierIsPlacedRecordsItsLesson) {
    // With these steps done, the same tin can recipe counts as CUP02 instead of CUP.
    for (int s : {NoviceGuide::ROPE, NoviceGuide::CUP, NoviceGuide::COOK, NoviceGuide::BUILD}) NoviceGuide::AddStep(s);
    NewInvStore::AddBagItem(1002, 2);
    UIBlueNew* b = Open();
    EXPECT_EQ(b->guideItem(), 1008);
    Craft(b, 1008);
    EXPECT_EQ(Steps().back(), NoviceGuide::CUP02);
}

TEST_F(CraftingGuideTest, TheSpearLessonPicksTheSpearAndTopsUpItsMaterials) {
    // Must come before Open, because opening the screen is what selects the spear and adds the
    // materials.
    NoviceGuide::SpearShow();
    NewInvStore::AddBagItem(1001, 1);
    UIBlueNew* b = Open();
    EXPECT_EQ(b->itemID(), 3002);
    EXPECT_EQ(b->guideItem(), 3002);
    // One plank was in the bag, so 1 + 2 = 3.
    EXPECT_EQ(NewInvStore::GetBagItemNum(1001), 3) << "two planks when the bag holds at most one";
    EXPECT_EQ(NewInvStore::GetBagItemNum(1002), 1) << "one scrap when it holds none";
    // The first screen is gone after the step below, so the second Open starts anew and b must not
    // be used again.
    world.Destroy(&b->gameObject());
    world.Step(1.0f / 60.0f);
    // Opened again with enough of both: nothing more is given.
    UIBlueNew* again = Open();
    EXPECT_EQ(again->itemID(), 3002);
    EXPECT_EQ(NewInvStore::GetBagItemNum(1001), 3);
    EXPECT_EQ(NewInvStore::GetBagItemNum(1002), 1);
}

} // namespace
