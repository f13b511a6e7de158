// The production screen over a real queue: which slot shows what and what finishing costs
// for the queue's states, the cooking clock's text, product entries that recount their
// materials only when the bag or a chest changed, and a structure without products.
#include "tests/game/crafting/crafting_fixture.h"

#include "engine/ui/ui_root.h"
#include "game/crafting/screens/ui_com.h"
#include "game/inventory/chest_slots.h"
#include "game/ui/text/texts.h"

namespace {

class UIComTest : public CraftingTest {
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
    void Frames(int n) {
        for (int i = 0; i < n; ++i) mWorld.Step(1.0f / 60.0f);
    }
    eng::GameObject* mRoot = nullptr;
};

TEST_F(UIComTest, SlotsAndTheSkipPriceFollowTheQueue) {
    using T = UICom::type;
    struct Case {
        const char* name;
        ComposeQueue::Record rec;
        T slots[4];
        int cost;
    };
    const Case cases[] = {
        {"ready, 90 s left, waiting, empty", {{2018, 2018, 2018, 0}, 1, 90}, {T::ready, T::cooking, T::waiting, T::empty}, 40},
        {"empty queue", {{0, 0, 0, 0}, 0, 0}, {T::empty, T::empty, T::empty, T::empty}, 0},
        {"all finished", {{2018, 2018, 0, 0}, 1, 0}, {T::ready, T::ready, T::empty, T::empty}, 0},
        {"full, the first being made", {{2018, 2018, 2018, 2018}, 0, 5}, {T::cooking, T::waiting, T::waiting, T::waiting}, 80},
    };
    int no = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComposeQueue* q = Queue(4008, no++);
        q->Load(c.rec, 0);
        UICom* com = UICom::Open(mWorld, mRoot, q);
        ASSERT_NE(com, nullptr);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(com->slotType(i), c.slots[i]) << "slot " << i;
        EXPECT_EQ(com->skipCost(), c.cost);
        EXPECT_EQ(UICom::SkipCost(*q), c.cost);
        com->Close();
        Frames(1);
    }
    EXPECT_EQ(UICom::ClockText(90), "1分30秒");
    EXPECT_EQ(UICom::ClockText(59), "0分59秒") << "minutes always shown";
    EXPECT_EQ(UICom::ClockText(600), "10分0秒");
}

TEST_F(UIComTest, ProductEntriesRecountOnlyWhenTheStockChanges) {
    ComposeQueue* q = Queue(4003, 1); // the cooking station: four products
    ChestSlots chest(7);
    NewInvStore::AddChest(&chest);
    UICom* com = UICom::Open(mWorld, mRoot, q);
    ASSERT_NE(com, nullptr);
    Frames(2);
    const int start = com->recounts();
    EXPECT_GE(start, 4) << "each of the four entries counted once";
    Frames(120);
    EXPECT_EQ(com->recounts(), start) << "two seconds of frames recounted nothing";
    NewInvStore::AddBagItem(1001, 1);
    Frames(1);
    EXPECT_EQ(com->recounts(), start + 4);
    chest.SetItem(0, {1001, 2});
    Frames(1);
    EXPECT_EQ(com->recounts(), start + 8) << "a chest's change counts too";
    com->Close();
    Frames(1);
    NewInvStore::RemoveChest(&chest);
}

TEST_F(UIComTest, AStructureWithoutProductsStillShowsAScreenAndSaysSo) {
    // A chest's item has no production rows (a damaged structure table could put a queue
    // on it): its screen says nothing can be made here.
    ComposeQueue* q = Queue(4001, 1);
    UICom* com = UICom::Open(mWorld, mRoot, q);
    ASSERT_NE(com, nullptr);
    const nlohmann::json d = com->Describe();
    bool said = false;
    for (const auto& l : d["labels"]) said = said || l == Texts::Get("com.none");
    EXPECT_TRUE(said) << d.dump();
    EXPECT_EQ(mLog.Count({"UICom", "makes no product"}), 1);
    com->Close();
    Frames(1);
}

} // namespace
