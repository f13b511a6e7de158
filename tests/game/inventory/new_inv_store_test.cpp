// The bag: new game, stacking by type and limit, split and merge, consumption, tool wear,
// the overflow list, damaged saved strings and refused input.
#include "bag_fixture.h"

#include "game/core/ids/iid.h"

#include <string>
#include <vector>

namespace {

// Sixteen slots 6..21 of scrap, each a single unit, and the hook in slot 0.
std::vector<std::string> ScrapFrom6() {
    // SIZE empty strings, so slots 1 to 5 stay empty unless a test fills them.
    std::vector<std::string> pairs(NewInvStore::SIZE);
    pairs[0] = "3000,1";
    // Scrap is neither plank nor fish, so these slots offer no stack room to the items added
    // later.
    for (int i = 6; i < NewInvStore::SIZE; ++i) pairs[i] = "1002,1";
    return pairs;
}

TEST_F(BagTest, NewGameBagIsTheHookAloneWrittenAtOnce) {
    EXPECT_EQ(Id(0), Iid::HOOK);
    EXPECT_EQ(Num(0), 1);
    for (int i = 1; i < NewInvStore::SIZE; ++i) EXPECT_FALSE(NewInvStore::GetBagItem(i)) << i;
    EXPECT_EQ(NewInvStore::GetBagToolHP(0), 0);
    // The saved text is an id and a count for each of 22 slots, 44 fields and so 43 commas: one
    // inside "3000,1" and 42 after it. An empty slot still keeps both of its fields.
    EXPECT_EQ(store.mem.GetString("bag"), "3000,1" + std::string(42, ','));
    EXPECT_EQ(store.mem.GetString("tool"), "");
}

TEST_F(BagTest, MaterialsStackFromSlotSixUpToTheLimit) {
    // 45 planks are cut by the limit of 30: a full stack in slot 6 and the remaining 15 in slot 7.
    ASSERT_TRUE(NewInvStore::AddBagItem(Iid::PLANK, 45)); // limit 30
    EXPECT_EQ(Num(6), 30);
    EXPECT_EQ(Num(7), 15);
    // The partial stack is topped up before a new slot is opened: 15 of the 20 bring slot 7 to 30,
    // and 5 start slot 8.
    ASSERT_TRUE(NewInvStore::AddBagItem(Iid::PLANK, 20));
    EXPECT_EQ(Num(6), 30);
    EXPECT_EQ(Num(7), 30);
    EXPECT_EQ(Num(8), 5);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 65);
    EXPECT_EQ(store.mem.GetString("bag"), BagText({"3000,1", "", "", "", "", "", "1001,30", "1001,30", "1001,5"}));
}

TEST_F(BagTest, MaterialsFallBackToTheQuickBarWhenSlotsSixUpAreTaken) {
    LoadBag(ScrapFrom6());
    ASSERT_TRUE(NewInvStore::AddBagItem(Iid::PLANK, 5));
    // The hook holds slot 0, so the first free quick bar slot is 1.
    EXPECT_EQ(Id(1), Iid::PLANK);
    EXPECT_EQ(Num(1), 5);
}

TEST_F(BagTest, StackBeyondTheLastEmptySlotStillUsesAnEarlierEmptySlot) {
    // Full plank stack in slot 21, only slot 2 empty: the remainder must not be dropped.
    auto pairs = ScrapFrom6();
    pairs[1] = "1002,1";
    pairs[3] = pairs[4] = pairs[5] = "1002,1";
    // The stack is full and sits in the last slot, so a search for room that went on from there
    // would find nothing. The free slot 2 lies behind it.
    pairs[21] = "1001,30";
    LoadBag(pairs);
    ASSERT_TRUE(NewInvStore::CanAddBagItem(Iid::PLANK, 1));
    EXPECT_TRUE(NewInvStore::AddBagItem(Iid::PLANK, 1));
    EXPECT_EQ(Id(2), Iid::PLANK);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 31);
}

TEST_F(BagTest, WhatTheStacksCannotTakeGoesToABagSlotBeforeTheQuickBar) {
    // Plank stacks end at slot 21; slots 2 and 8 are the only empty ones, before that stack.
    struct Case {
        const char* name;
        int iid;
        const char* stack;
        int add;
    };
    const Case cases[] = {
        {"material", Iid::PLANK, "1001,30", 4},
        {"food", Iid::FISH, "2003,10", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pairs = ScrapFrom6();
        pairs[1] = pairs[3] = pairs[4] = pairs[5] = "1002,1";
        pairs[8] = "";
        pairs[21] = c.stack;
        LoadBag(pairs);
        // The stack in slot 21 is at its limit, so the added units all need an empty slot: 30 + 4
        // planks, 10 + 3 fish.
        const int before = NewInvStore::GetBagItemNum(c.iid);
        ASSERT_TRUE(NewInvStore::AddBagItem(c.iid, c.add));
        // Fish shows that the order depends on the bag: with no fish in a new bag it goes to slot
        // 1, but here, with a stack already present, slot 8 wins over the free slot 2.
        EXPECT_EQ(Id(8), c.iid);
        EXPECT_FALSE(NewInvStore::GetBagItem(2)) << "the quick bar took it while slot 8 was free";
        EXPECT_EQ(NewInvStore::GetBagItemNum(c.iid), before + c.add);
    }
}

TEST_F(BagTest, PlaceableItemsNeverTopUpAStackAndPreferSlotSix) {
    ASSERT_TRUE(NewInvStore::AddBagItem(4002, 1)); // water purifier, PUT
    ASSERT_TRUE(NewInvStore::AddBagItem(4002, 1));
    EXPECT_EQ(Id(6), 4002);
    EXPECT_EQ(Id(7), 4002);
    EXPECT_EQ(Num(6), 1);
}

TEST_F(BagTest, FoodStacksFromSlotZeroAndToolsTakeNewSlots) {
    // Slot 0 is taken by the hook, so the 12 fish become 10 in slot 1 and 2 in slot 2.
    ASSERT_TRUE(NewInvStore::AddBagItem(Iid::FISH, 12)); // limit 10
    EXPECT_EQ(Num(1), 10);
    EXPECT_EQ(Num(2), 2);
    ASSERT_TRUE(NewInvStore::AddBagItem(Iid::HAMMER, 2));
    EXPECT_EQ(Id(3), Iid::HAMMER);
    EXPECT_EQ(Id(4), Iid::HAMMER);
    // Every new hammer is a whole hammer.
    EXPECT_EQ(NewInvStore::GetBagToolHP(3), 60);
    EXPECT_EQ(NewInvStore::GetBagToolHP(4), 60);
    // The tool record is a flat list of slot and durability pairs. The starting hook has no
    // durability and so no pair in it.
    EXPECT_EQ(store.mem.GetString("tool"), "3,60,4,60");
}

TEST_F(BagTest, AFullBagKeepsWhatFitsAndReportsFailure) {
    auto pairs = ScrapFrom6();
    for (int i = 1; i < 6; ++i) pairs[i] = "1002,1";
    // With every slot taken, the room for 2 more planks in this stack is the whole capacity.
    pairs[10] = "1001,28";
    LoadBag(pairs);
    EXPECT_FALSE(NewInvStore::CanAddBagItem(Iid::PLANK, 3));
    EXPECT_TRUE(NewInvStore::CanAddBagItem(Iid::PLANK, 2));
    // A false result does not mean an unchanged bag: 2 of the 3 planks go in, bringing slot 10 to
    // 30, and the third is left out. A caller that needs all or nothing has to ask CanAddBagItem
    // first.
    EXPECT_FALSE(NewInvStore::AddBagItem(Iid::PLANK, 3));
    EXPECT_EQ(Num(10), 30);
}

TEST_F(BagTest, CapacityCheckCountsEmptySlotsThenStackRoom) {
    auto pairs = ScrapFrom6();
    for (int i = 2; i < 6; ++i) pairs[i] = "1002,1";
    pairs[8] = "1001,25";
    LoadBag(pairs); // slot 1 is the only empty slot; planks: 25 of 30 in slot 8
    // Planks fit up to 30 in the empty slot plus 5 on the stack, so 35 passes and 36 fails. Fish
    // has no stack here and gets one slot of 10; a hammer needs a slot to itself, so a second one
    // has no place.
    const struct {
        int iid;
        int num;
        bool fits;
    } cases[] = {
        {Iid::PLANK, 30, true},  {Iid::PLANK, 35, true}, {Iid::PLANK, 36, false},
        {Iid::FISH, 10, true},   {Iid::FISH, 11, false}, {Iid::HAMMER, 1, true},
        {Iid::HAMMER, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewInvStore::CanAddBagItem(c.iid, c.num), c.fits) << c.iid << " x " << c.num;
    // The largest amount the check allowed must really fit: 5 planks fill slot 8 and the other 30
    // fill slot 1. This also shows that the checks above used up no room.
    ASSERT_TRUE(NewInvStore::AddBagItem(Iid::PLANK, 35));
    EXPECT_EQ(Num(8), 30);
    EXPECT_EQ(Num(1), 30);
}

TEST_F(BagTest, SplitAndMerge) {
    LoadBag({"3000,1", "", "1001,5", "1003,1", "", "", "1001,12", "1001,15"});
    // An odd count leaves the larger half behind: of 5 planks, 3 stay and 2 move.
    NewInvStore::SplitBagItem(2);
    EXPECT_EQ(Num(2), 3);
    EXPECT_EQ(Num(1), 2); // first empty slot
    // A single unit cannot be halved, so the call leaves it in place and opens no new slot.
    NewInvStore::SplitBagItem(3);
    EXPECT_EQ(Num(3), 1);
    EXPECT_FALSE(NewInvStore::GetBagItem(4));

    // The arguments are the stack limit, the source slot and the target slot. Slot 6 holds 12 and
    // takes 8 of the 15 to reach 20, leaving 7 in slot 7. The result is false because the source
    // was not emptied.
    EXPECT_FALSE(NewInvStore::MergeBagItem(20, 7, 6));
    EXPECT_EQ(Num(6), 20);
    EXPECT_EQ(Num(7), 7);
    // 2 + 3 stays under the limit, so the source slot is emptied and the result is true.
    EXPECT_TRUE(NewInvStore::MergeBagItem(20, 1, 2));
    EXPECT_EQ(Num(2), 5);
    EXPECT_FALSE(NewInvStore::GetBagItem(1));
}

TEST_F(BagTest, MoveAndSwitchCarryDurability) {
    LoadBag({"3000,1", "3001,1", "1001,4"}, "1,17");
    // Durability is kept by slot, apart from the item, so a move has to carry the entry along and
    // clear it at the old slot.
    NewInvStore::MoveBagItem(1, 9);
    EXPECT_EQ(Id(9), Iid::HAMMER);
    EXPECT_EQ(NewInvStore::GetBagToolHP(9), 17);
    EXPECT_EQ(NewInvStore::GetBagToolHP(1), 0);
    // The planks go to slot 9, which must not inherit the hammer's 17.
    NewInvStore::SwitchBagItem(9, 2);
    EXPECT_EQ(Id(2), Iid::HAMMER);
    EXPECT_EQ(NewInvStore::GetBagToolHP(2), 17);
    EXPECT_EQ(NewInvStore::GetBagToolHP(9), 0);
    EXPECT_EQ(store.mem.GetString("tool"), "2,17");
    // Removing the item must drop its durability too; a pair left for an empty slot would count as
    // damage at the next load.
    NewInvStore::RemoveBagItem(2);
    EXPECT_EQ(store.mem.GetString("tool"), "");
}

TEST_F(BagTest, ConsumingMoreThanASlotHoldsChangesNothing) {
    LoadBag({"3000,1", "1010,2"});
    // Taken after LoadBag, so a difference later can come only from the refused calls.
    const int writes = store.writes;
    // Consuming from a given slot is all or nothing: 3 ropes asked of a slot with 2 take none. The
    // overload without a slot takes what there is instead.
    NewInvStore::ConsumeBagItem(1, Iid::ROPE, 3);
    NewInvStore::ConsumeBagItem(1, Iid::PLANK, 1); // another item in that slot
    EXPECT_EQ(Num(1), 2);
    EXPECT_EQ(store.writes, writes);
    NewInvStore::ConsumeBagItem(1, Iid::ROPE, 2);
    EXPECT_FALSE(NewInvStore::GetBagItem(1));
}

TEST_F(BagTest, ConsumingByIdWalksStacksAndReturnsTheShortfall) {
    LoadBag({"3000,1", "1001,4", "", "", "", "", "1001,30", "1001,3"});
    // Slots are drained from the lowest up: 4 from slot 1, then 6 from slot 6, which leaves 24
    // there.
    EXPECT_EQ(NewInvStore::ConsumeBagItem(Iid::PLANK, 10), 0);
    EXPECT_FALSE(NewInvStore::GetBagItem(1));
    EXPECT_EQ(Num(6), 24);
    // 24 + 3 planks are left, so 27 are taken and the 3 that could not be paid are returned.
    EXPECT_EQ(NewInvStore::ConsumeBagItem(Iid::PLANK, 30), 3);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 0);
    LoadBag({"3000,1", "1008,1", "1008,1"});
    // Unlike ConsumeBagItem, the result here is the number removed, not the number missing.
    EXPECT_EQ(NewInvStore::ConsumeAll(Iid::CUP), 2);
    EXPECT_EQ(store.mem.GetString("bag"), BagText({"3000,1"}));
}

TEST_F(BagTest, AToolWearsOutToItsBreak) {
    ASSERT_TRUE(NewInvStore::AddBagItem(Iid::SPEAR, 1)); // 40 uses
    ASSERT_EQ(Id(1), Iid::SPEAR);
    int brokeSlot = -1;
    // The handler holds a reference to a local of this test, so it is removed again below by its
    // token.
    const int token = NewInvStore::OnToolBreak.Add([&](int slot, int iid) {
        brokeSlot = slot;
        EXPECT_EQ(iid, Iid::SPEAR);
    });
    int hp = NewInvStore::GetBagToolHP(1);
    ASSERT_EQ(hp, 40);
    for (int use = 1; use < 40; ++use) {
        // The returned 1 is the slot of the tool, not a success flag. The durability is read
        // afresh after each use because the next call passes it in to identify the tool.
        ASSERT_EQ(NewInvStore::UseBagTool(1, Iid::SPEAR, hp), 1) << use;
        hp = NewInvStore::GetBagToolHP(1);
        ASSERT_EQ(hp, 40 - use);
    }
    EXPECT_EQ(store.mem.GetString("tool"), "1,1");
    // The fortieth use takes the last point: the slot is emptied, its durability entry goes, the
    // handler is told the slot and the result is -1.
    EXPECT_EQ(NewInvStore::UseBagTool(1, Iid::SPEAR, 1), -1);
    NewInvStore::OnToolBreak.Remove(token);
    EXPECT_EQ(brokeSlot, 1);
    EXPECT_FALSE(NewInvStore::GetBagItem(1));
    EXPECT_EQ(store.mem.GetString("tool"), "");
    EXPECT_EQ(store.mem.GetString("bag"), BagText({"3000,1"}));
}

TEST_F(BagTest, UseFindsAMovedToolByDurabilityAndLeavesTheHookAlone) {
    LoadBag({"3000,1", "3003,1", "", "3003,1"}, "1,50,3,9");
    NewInvStore::SwitchBagItem(3, 2); // the worn axe moved to slot 2
    // Slot 3 is now empty, so the axe is found by its durability of 9. The result is the slot
    // where it was found, and the axe with 50 stays unworn.
    EXPECT_EQ(NewInvStore::UseBagTool(3, Iid::AXE, 9), 2);
    EXPECT_EQ(NewInvStore::GetBagToolHP(2), 8);
    EXPECT_EQ(NewInvStore::GetBagToolHP(1), 50);
    // The axes now have 50 and 8, so 33 matches neither. The -1 is the same result a breaking tool
    // gives.
    EXPECT_EQ(NewInvStore::UseBagTool(0, Iid::AXE, 33), -1); // no such axe: nothing worn
    EXPECT_EQ(NewInvStore::GetBagToolHP(1), 50);
    EXPECT_EQ(NewInvStore::UseBagTool(0, Iid::HOOK, 0), 0);  // the starting hook has no wear
    EXPECT_EQ(Id(0), Iid::HOOK);
}

TEST_F(BagTest, OverflowWaitsThenEntersOneSlotWholeAndDoesNotComeBack) {
    auto pairs = ScrapFrom6();
    for (int i = 1; i < 6; ++i) pairs[i] = "1002,1";
    LoadBag(pairs);
    NewInvStore::AddToStoreBag(Iid::PLANK, 99);
    NewInvStore::AddToStoreBag(Iid::HAMMER, 1);
    EXPECT_EQ(store.mem.GetString("storeBag"), "1001,99,3001,1");
    NewInvStore::TryClearStoreBag(); // bag full: nothing moves
    EXPECT_EQ(NewInvStore::GetStoreBag().size(), 2u);

    // Two slots are freed, yet each call below moves a single entry, the oldest first, into the
    // lowest empty slot. Planks therefore land in slot 4 and not in slot 12.
    NewInvStore::RemoveBagItem(4);
    NewInvStore::RemoveBagItem(12);
    NewInvStore::TryClearStoreBag();
    EXPECT_EQ(Id(4), Iid::PLANK);
    EXPECT_EQ(Num(4), 99); // not cut to the stack limit
    EXPECT_EQ(store.mem.GetString("storeBag"), "3001,1");
    NewInvStore::TryClearStoreBag();
    EXPECT_EQ(Id(12), Iid::HAMMER);
    EXPECT_EQ(NewInvStore::GetBagToolHP(12), 60);
    EXPECT_EQ(store.mem.GetString("storeBag"), "");
    // An emptied list is saved as an empty string under its key, so the reload below finds no
    // entries to bring back.
    EXPECT_TRUE(store.mem.HasKey("storeBag"));

    NewInvStore::Reload();
    EXPECT_TRUE(NewInvStore::GetStoreBag().empty());
    // A count above the stack limit is valid in a saved bag and is not cut on loading.
    EXPECT_EQ(Num(4), 99);
    EXPECT_EQ(NewInvStore::GetBagToolHP(12), 60);
}

TEST_F(BagTest, OverflowAddsStraightToTheBagWhenItFits) {
    NewInvStore::AddToStoreBag(Iid::ROPE, 3);
    EXPECT_EQ(Num(6), 3);
    EXPECT_TRUE(NewInvStore::GetStoreBag().empty());
}

struct DamagedCase {
    const char* name;
    std::string bag;
    std::string tool;
    // -1 when the damage costs no bag slot.
    int emptySlot;   // the damaged slot, read back empty
    int hammerHP;    // durability of the hammer in slot 3 afterwards
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedBagTest : public BagTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedBagTest, OnlyTheDamagedSlotIsLost) {
    const DamagedCase& c = GetParam();
    store.mem.SetString("bag", c.bag);
    store.mem.SetString("tool", c.tool);
    // Drops the lines logged during setup, so that the count below belongs to this Reload.
    log.Clear();
    NewInvStore::Reload();
    EXPECT_GE(log.Count({"bag"}) + log.Count({"tool"}), 1) << "a damaged record is logged";
    if (c.emptySlot >= 0) {
        EXPECT_FALSE(NewInvStore::GetBagItem(c.emptySlot));
    }
    EXPECT_EQ(Id(0), Iid::HOOK);
    EXPECT_EQ(Id(3), Iid::HAMMER);
    EXPECT_EQ(NewInvStore::GetBagToolHP(3), c.hammerHP);
    if (c.emptySlot != 5) {
        EXPECT_EQ(Id(5), Iid::PLANK);
        EXPECT_EQ(Num(5), 7);
    }
    // The cleaned bag is what is stored now, so the next start reads the same.
    const std::string cleaned = store.mem.GetString("bag");
    // Loading the cleaned text again must change nothing, or the bag would shift from start to
    // start.
    NewInvStore::Reload();
    EXPECT_EQ(store.mem.GetString("bag"), cleaned);
}

// Ten fields for slots 0 to 4, two for slot 5, and 32 commas for the 16 slots after it make 44
// fields in total.
std::string Bag(const std::string& slot5) {
    return "3000,1,,,,,3001,1,,," + slot5 + std::string(32, ',');
}

// A bad id or count costs slot 5 its item. A record that is too short or too long still yields the
// slots it does hold. A bad tool pair is dropped alone, so the hammer keeps 21, except where its
// own pair is the bad one: it then stays in the bag with durability 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBagTest,
    ::testing::Values(
        DamagedCase{"UnknownItem", Bag("99999,7"), "3,21", 5, 21},
        DamagedCase{"NegativeCount", Bag("1001,-7"), "3,21", 5, 21},
        DamagedCase{"ZeroCount", Bag("1001,0"), "3,21", 5, 21},
        DamagedCase{"NotANumber", Bag("1001,7x"), "3,21", 5, 21},
        DamagedCase{"TooFewFields", "3000,1,,,,,3001,1,,,1001,7,,", "3,21", -1, 21},
        DamagedCase{"TooManyFields", Bag("1001,7") + ",1001,5,1001,5", "3,21", -1, 21},
        DamagedCase{"ToolOnAnEmptySlot", Bag("1001,7"), "3,21,4,30", -1, 21},
        DamagedCase{"ToolOnANonTool", Bag("1001,7"), "5,30,3,21", -1, 21},
        DamagedCase{"ToolSlotOutOfRange", Bag("1001,7"), "3,21,40,5", -1, 21},
        DamagedCase{"ToolZeroDurability", Bag("1001,7"), "3,0", -1, 0},
        DamagedCase{"ToolOddFields", Bag("1001,7"), "3,21,6", -1, 21}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(BagTest, DamagedOverflowEntriesAreDroppedAlone) {
    // Four pairs, of which the unknown id and the negative count are dropped. The others keep
    // their order, and 99 passes although it is above the plank limit.
    store.mem.SetString("storeBag", "1001,99,77777,3,1010,-1,1003,4");
    NewInvStore::Reload();
    ASSERT_EQ(NewInvStore::GetStoreBag().size(), 2u);
    EXPECT_EQ(NewInvStore::GetStoreBag()[0], (ItemInfo{1001, 99}));
    EXPECT_EQ(NewInvStore::GetStoreBag()[1], (ItemInfo{1003, 4}));
    EXPECT_EQ(store.mem.GetString("storeBag"), "1001,99,1003,4");
}

TEST_F(BagTest, BadInputIsRefusedWithALogLineAndNoChange) {
    LoadBag({"3000,1", "1001,5", "", "3001,1"}, "3,20");
    const std::string bag = store.mem.GetString("bag");
    const int writes = store.writes;
    struct Op {
        const char* what;
        std::function<void()> run;
    };
    // The operations run in turn on one loaded bag, which works because none of them may change
    // it.
    const std::vector<Op> ops = {
        {"add unknown", [] { EXPECT_FALSE(NewInvStore::AddBagItem(99999, 1)); }},
        {"add zero", [] { EXPECT_FALSE(NewInvStore::AddBagItem(Iid::PLANK, 0)); }},
        {"add negative", [] { EXPECT_FALSE(NewInvStore::AddBagItem(Iid::PLANK, -4)); }},
        {"overflow unknown", [] { NewInvStore::AddToStoreBag(12345, 2); }},
        {"overflow negative", [] { NewInvStore::AddToStoreBag(Iid::PLANK, -2); }},
        {"remove out of range", [] { NewInvStore::RemoveBagItem(22); }},
        {"move negative", [] { NewInvStore::MoveBagItem(-1, 2); }},
        {"move onto filled", [] { NewInvStore::MoveBagItem(1, 3); }},
        {"switch out of range", [] { NewInvStore::SwitchBagItem(1, 99); }},
        {"split out of range", [] { NewInvStore::SplitBagItem(40); }},
        {"merge different", [] { EXPECT_FALSE(NewInvStore::MergeBagItem(30, 1, 3)); }},
        {"consume slot out of range", [] { NewInvStore::ConsumeBagItem(50, Iid::PLANK, 1); }},
        {"consume zero", [] { EXPECT_EQ(NewInvStore::ConsumeBagItem(Iid::PLANK, 0), 0); }},
        {"pay negative", [] { EXPECT_FALSE(NewInvStore::Pay({{Iid::PLANK, -3}})); }},
        {"pay unknown", [] { EXPECT_FALSE(NewInvStore::Pay({{4242, 1}})); }},
        {"chest op without chest", [] { NewInvStore::MoveBagItemToChest(1, 0); }},
    };
    for (const Op& op : ops) {
        log.Clear();
        op.run();
        EXPECT_GE(log.Lines().size(), 1u) << op.what;
        // Comparing the text alone would miss a needless save of the same content, so the writes
        // are counted too.
        EXPECT_EQ(store.writes, writes) << op.what;
        EXPECT_EQ(store.mem.GetString("bag"), bag) << op.what;
        EXPECT_EQ(NewInvStore::GetBagToolHP(3), 20) << op.what;
    }
    EXPECT_TRUE(NewInvStore::GetStoreBag().empty());
    // The capacity check refuses the same bad input by its result; no log line is asked of it
    // here.
    EXPECT_FALSE(NewInvStore::CanAddBagItem(99999, 1));
    EXPECT_FALSE(NewInvStore::CanAddBagItem(Iid::PLANK, 0));
}

} // namespace
