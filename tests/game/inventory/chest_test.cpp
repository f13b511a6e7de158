// Chests: consumption, transfers with the bag keeping durability, paying across bag and
// chests, the saved records and their damaged forms, and the chest component's life.
#include "bag_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/ids/iid.h"
#include "game/core/tables/mtrl_store.h"
#include "game/core/save/save_and_load.h"
#include "game/core/ids/sid.h"
#include "game/inventory/chest.h"
#include "game/inventory/slot_codec.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up bags and chests from short "id,count" texts, moves, merges, pays or reloads items, and
// compares the slots in memory with the stored records. MakeChest loads a numbered chest and puts
// it in the store's chest list, where paying and counting can reach it. Transfers between bag and
// chest also need SetCurrentChest first, since their calls name only slots. The last tests use the
// chest component in a world, where creating and destroying an object must keep that list right.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    for (auto v : SlotCodec::Split(text)) out.emplace_back(v);
    return out;
}

// A stored chest record for the given slots ("" = empty slot).
std::string ChestText(const std::vector<std::string>& pairs) {
    // Writes every slot, the empty ones as a lone comma, so an expected text can be compared with
    // a whole stored record.
    std::string out;
    for (int i = 0; i < ChestSlots::SIZE; ++i) {
        if (i > 0) out += ',';
        out += i < static_cast<int>(pairs.size()) && !pairs[i].empty() ? pairs[i] : ",";
    }
    return out;
}

class ChestTest : public BagTest {
protected:
    ChestSlots& MakeChest(int no, const std::vector<std::string>& pairs = {}, const std::string& tool = "") {
        // Held by pointer because the store's list keeps the chest's address, and growing a vector
        // of plain chests would move them.
        mChests.push_back(std::make_unique<ChestSlots>(no));
        ChestSlots& chest = *mChests.back();
        if (!pairs.empty()) chest.Load(Fields(ChestText(pairs)));
        // The tool record goes in after the items, because durability is accepted only for a slot
        // that holds a tool.
        if (!tool.empty()) chest.LoadTool(Fields(tool));
        NewInvStore::AddChest(&chest);
        return chest;
    }
    using BagTest::Num;
    static int Num(const ChestSlots& c, int slot) { return c.GetItem(slot) ? c.GetItem(slot)->num : 0; }

    // The fixture's TearDown takes the chests off the store's list before this vector is
    // destroyed, so the list does not outlive them.
    std::vector<std::unique_ptr<ChestSlots>> mChests;
};

TEST_F(ChestTest, ConsumptionWalksStacksAndReturnsTheShortfall) {
    ChestSlots& a = MakeChest(3, {"1001,5", "1001,3"});
    // Slot 0 gives all 5 and slot 1 the last one, which leaves 2 there and a shortfall of 0.
    EXPECT_EQ(a.ConsumeItem(Iid::PLANK, 6), 0);
    EXPECT_FALSE(a.GetItem(0));
    EXPECT_EQ(Num(a, 1), 2);
    // The emptied slot keeps its place in the record, so the stack of 2 stays in slot 1 after a
    // reload.
    EXPECT_EQ(store.mem.GetString("3chest"), ChestText({"", "1001,2"}));

    ChestSlots& b = MakeChest(4, {"1010,2"});
    // Takes the 2 that are there and returns the 3 it could not find. Unlike Pay, a chest's own
    // ConsumeItem takes what it can when there is too little.
    EXPECT_EQ(b.ConsumeItem(Iid::ROPE, 5), 3);
    EXPECT_FALSE(b.GetItem(0));
    const int writes = store.writes;
    EXPECT_EQ(b.ConsumeItem(Iid::ROPE, 5), 5); // nothing there: nothing written
    EXPECT_EQ(store.writes, writes);
}

TEST_F(ChestTest, PayingSplitsAcrossTheBagAndTwoChestsInListOrder) {
    LoadBag({"3000,1", "", "", "", "", "", "1001,3", "1002,2"});
    ChestSlots& a = MakeChest(1, {"1001,4", "1010,1"});
    ChestSlots& b = MakeChest(2, {"1001,10", "", "1002,6"});
    // 3 in the bag, 4 in the first chest and 10 in the second.
    EXPECT_EQ(NewInvStore::GetItemNum(Iid::PLANK), 17);
    // The 12 planks come as 3 from the bag, 4 from chest 1 and 5 from chest 2, which keeps 5. The
    // 5 scrap come as 2 from the bag and 3 from chest 2, which keeps 3.
    ASSERT_TRUE(NewInvStore::Pay({{Iid::PLANK, 12}, {Iid::SCRAP, 5}, {Iid::ROPE, 1}}));
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 0);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::SCRAP), 0);
    EXPECT_EQ(a.GetItemNum(Iid::PLANK), 0);
    EXPECT_EQ(a.GetItemNum(Iid::ROPE), 0);
    EXPECT_EQ(Num(b, 0), 5);
    EXPECT_EQ(Num(b, 2), 3);
    EXPECT_EQ(store.mem.GetString("bag"), BagText({"3000,1"}));
    // A chest paid empty keeps a record of empty slots; its key is not deleted.
    EXPECT_EQ(store.mem.GetString("1chest"), ChestText({}));
    EXPECT_EQ(store.mem.GetString("2chest"), ChestText({"1001,5", "", "1002,3"}));
}

TEST_F(ChestTest, ACostThatCannotBeAffordedChangesNothing) {
    LoadBag({"3000,1", "", "", "", "", "", "1001,3"});
    ChestSlots& a = MakeChest(1, {"1001,4"});
    // Read after the setup, so a single write by any refused payment below shows up.
    const int writes = store.writes;
    // Planks suffice, the rope does not: nothing at all may be taken.
    EXPECT_FALSE(NewInvStore::CanPay({{Iid::PLANK, 7}, {Iid::ROPE, 1}}));
    EXPECT_FALSE(NewInvStore::Pay({{Iid::PLANK, 7}, {Iid::ROPE, 1}}));
    // The same item twice counts as its sum.
    EXPECT_FALSE(NewInvStore::Pay({{Iid::PLANK, 4}, {Iid::PLANK, 4}}));
    // One more than the 7 planks that bag and chest hold together.
    EXPECT_FALSE(NewInvStore::ConsumeItem(Iid::PLANK, 8));
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 3);
    EXPECT_EQ(a.GetItemNum(Iid::PLANK), 4);
}

TEST_F(ChestTest, RecipesCountTheChestsToo) {
    // The tin can (item 1008, code 81) needs scrap; a chest holding it makes it affordable.
    const auto recipe = MtrlStore::GetMtrlList(Iid::CUP);
    ASSERT_FALSE(recipe.empty());
    EXPECT_FALSE(NewInvStore::IsAfford(Sid::ToSid(Iid::CUP)));
    std::vector<std::string> pairs;
    // The chest gets exactly one recipe's worth, so the first craft uses it up and the second must
    // fail.
    for (const Mtrl& row : recipe) pairs.push_back(std::to_string(row.material) + "," + std::to_string(row.num));
    MakeChest(5, pairs);
    EXPECT_TRUE(NewInvStore::IsAfford(81));
    ASSERT_TRUE(NewInvStore::CraftItem(Iid::CUP));
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::CUP), 1);
    EXPECT_FALSE(NewInvStore::IsAfford(81));
    EXPECT_FALSE(NewInvStore::CraftItem(Iid::CUP));
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::CUP), 1);
}

TEST_F(ChestTest, AHammerKeepsItsDurabilityThroughTheChest) {
    LoadBag({"3000,1", "3001,1"}, "1,17");
    ChestSlots& chest = MakeChest(7);
    // The move calls below carry slot numbers only and act on the chest set here.
    NewInvStore::SetCurrentChest(&chest);
    // Bag slot 1 to chest slot 4. Item and durability must leave the bag together, in memory and
    // in both tool records, or the 17 would be lost or stay behind for another tool.
    NewInvStore::MoveBagItemToChest(1, 4);
    EXPECT_FALSE(NewInvStore::GetBagItem(1));
    EXPECT_EQ(NewInvStore::GetBagToolHP(1), 0);
    EXPECT_EQ(chest.GetToolHP(4), 17);
    EXPECT_EQ(store.mem.GetString("7tool"), "4,17");
    EXPECT_EQ(store.mem.GetString("tool"), "");
    NewInvStore::MoveChestItemToBag(4, 9);
    EXPECT_EQ(Id(9), Iid::HAMMER);
    EXPECT_EQ(NewInvStore::GetBagToolHP(9), 17);
    EXPECT_FALSE(chest.GetItem(4));
    EXPECT_EQ(store.mem.GetString("7tool"), "");
    EXPECT_EQ(store.mem.GetString("tool"), "9,17");
}

TEST_F(ChestTest, SwitchingPlanksWithAChestAxeMovesItsDurability) {
    LoadBag({"3000,1", "1001,6"});
    ChestSlots& chest = MakeChest(2, {"", "", "3003,1"}, "2,33");
    NewInvStore::SetCurrentChest(&chest);
    // Only one side is a tool: the 33 has to follow the axe into the bag, and the chest slot that
    // now holds planks must end with none.
    NewInvStore::SwitchBagAndChestItem(1, 2);
    EXPECT_EQ(Id(1), Iid::AXE);
    EXPECT_EQ(NewInvStore::GetBagToolHP(1), 33);
    EXPECT_EQ(chest.GetItem(2)->iid, Iid::PLANK);
    EXPECT_EQ(chest.GetToolHP(2), 0);
    EXPECT_EQ(store.mem.GetString("2tool"), "");
    EXPECT_EQ(store.mem.GetString("2chest"), ChestText({"", "", "1001,6"}));
}

TEST_F(ChestTest, AddingStacksAcrossBagAndChest) {
    LoadBag({"3000,1", "1007,8", "1007,12"});
    ChestSlots& chest = MakeChest(2, {"1007,15", "1007,3"});
    NewInvStore::SetCurrentChest(&chest);
    // The arguments are the stack limit, the source slot and the target slot. 15 in the chest and
    // 8 in the bag make 23, so the target fills to 20, 3 stay behind and the result is false.
    EXPECT_FALSE(NewInvStore::BagItemAddToChest(20, 1, 0));
    EXPECT_EQ(Num(chest, 0), 20);
    EXPECT_EQ(Num(1), 3);
    // True means that the source was used up: 3 and 12 make 15, within the limit, and the chest
    // slot is emptied.
    EXPECT_TRUE(NewInvStore::ChestItemAddToBag(20, 1, 2));
    EXPECT_EQ(Num(2), 15);
    EXPECT_FALSE(chest.GetItem(1));
    // With a limit of 30 the remaining 3 fit on top of the 20.
    EXPECT_TRUE(NewInvStore::BagItemAddToChest(30, 1, 0));
    EXPECT_FALSE(NewInvStore::GetBagItem(1));
    EXPECT_EQ(Num(chest, 0), 23);
}

TEST_F(ChestTest, ChestSlotOperations) {
    ChestSlots& chest = MakeChest(6, {"1001,5", "", "3002,1", "1001,12", "1001,15"}, "2,11");
    NewInvStore::SetCurrentChest(&chest);
    // An odd stack of 5 leaves the larger part, 3, in place and puts 2 in the empty slot 1.
    NewInvStore::SplitChestItem(0);
    EXPECT_EQ(Num(chest, 0), 3);
    EXPECT_EQ(Num(chest, 1), 2);
    NewInvStore::MoveChestItem(2, 9);
    EXPECT_EQ(chest.GetToolHP(9), 11);
    NewInvStore::SwitchChestItem(9, 0);
    EXPECT_EQ(chest.GetToolHP(0), 11);
    EXPECT_EQ(chest.GetToolHP(9), 0);
    // Slot 4 is poured into slot 3: 15 and 12 make 27, so slot 3 stops at 20 and 7 remain in slot
    // 4.
    EXPECT_FALSE(NewInvStore::MergeChestItem(20, 4, 3));
    EXPECT_EQ(Num(chest, 3), 20);
    EXPECT_EQ(Num(chest, 4), 7);
    // Slot 0 holds the tool after the switch, so removing it has to clear the durability record
    // too.
    NewInvStore::RemoveChestItem(0);
    EXPECT_EQ(store.mem.GetString("6tool"), "");
    EXPECT_TRUE(NewInvStore::CanAddNewChestItem());
}

TEST_F(ChestTest, RoundTripThroughTheStoreAndTheLoaderFields) {
    LoadBag({"3000,1", "3001,1", "1001,5"}, "1,17");
    ChestSlots& chest = MakeChest(3);
    NewInvStore::SetCurrentChest(&chest);
    NewInvStore::MoveBagItemToChest(2, 0);
    NewInvStore::MoveBagItemToChest(1, 2);
    // The empty slot 1 shows as the three commas in a row: its own comma and the separators on
    // either side.
    EXPECT_EQ(store.mem.GetString("3chest").substr(0, 16), "1001,5,,,3001,1,");
    EXPECT_EQ(store.mem.GetString("3chest"), ChestText({"1001,5", "", "3001,1"}));

    // What the structure loader hands over: the fields of 3chest and 3tool.
    ChestSlots again(3);
    again.Load(*SaveAndLoad::GetString("3chest"));
    again.LoadTool(SaveAndLoad::GetString("3tool"));
    for (int i = 0; i < ChestSlots::SIZE; ++i) EXPECT_EQ(again.GetItem(i), chest.GetItem(i)) << i;
    EXPECT_EQ(again.ToolHPs(), chest.ToolHPs());
    // Third way in: the chest reads both of its records itself, by its number.
    ChestSlots fromPrefs(3);
    fromPrefs.LoadFromPrefs();
    EXPECT_EQ(fromPrefs.GetToolHP(2), 17);
}

TEST_F(ChestTest, DamagedChestRecordsLoseOnlyTheDamagedSlot) {
    struct Case {
        std::string chest;
        std::string tool;
        // The slot that the damage empties, or -1 when no slot is expected to be lost.
        int lost;
    };
    // The texts below have 9 commas before the tail; with these 30 they reach 39, the 40 fields of
    // a full record of 20 slots. Leaving the tail out or adding a pair after it gives the wrong
    // lengths.
    const std::string tail(30, ',');
    const std::vector<Case> cases = {
        {"1001,5,,,3001,1,424242,3,1010,2" + tail, "2,9", 3},
        {"1001,5,,,3001,1,1004,-3,1010,2" + tail, "2,9", 3},
        {"1001,5,,,3001,1,1004,,1010,2" + tail, "2,9", 3},
        {"1001,5,,,3001,1,,,1010,2", "2,9", -1},              // too few fields
        {"1001,5,,,3001,1,,,1010,2" + tail + ",1001,1", "2,9,0,4", -1}, // too many; tool on planks
    };
    for (const Case& c : cases) {
        ChestSlots chest(8);
        log.Clear();
        chest.Load(Fields(c.chest));
        chest.LoadTool(Fields(c.tool));
        EXPECT_GE(log.Lines().size(), 1u) << c.chest;
        // Slots before and after the damage keep their content, so one bad pair must not shift or
        // discard the rest.
        EXPECT_EQ(chest.GetItem(0), (ItemInfo{1001, 5})) << c.chest;
        EXPECT_EQ(chest.GetItem(2), (ItemInfo{3001, 1})) << c.chest;
        EXPECT_EQ(chest.GetItem(4), (ItemInfo{1010, 2})) << c.chest;
        if (c.lost >= 0) {
            EXPECT_FALSE(chest.GetItem(c.lost)) << c.chest;
        }
        // In the last case the extra pair "0,4" names the planks in slot 0 and is dropped, while
        // the hammer's 9 stays.
        EXPECT_EQ(chest.ToolHPs(), (std::map<int, int>{{2, 9}})) << c.chest;
    }
}

TEST_F(ChestTest, ChestBadInputChangesNothing) {
    ChestSlots& chest = MakeChest(2, {"1001,5"});
    const int writes = store.writes;
    // An unknown item, a count of 0 and slot numbers outside 0 to 19 are each refused before
    // anything is stored, so the write counter stands still.
    chest.SetItem(1, ItemInfo{99999, 1});
    chest.SetItem(1, ItemInfo{1001, 0});
    chest.SetItem(20, ItemInfo{1001, 1});
    chest.MoveItem(0, -1);
    chest.SwitchItem(0, 20);
    chest.RemoveItem(25);
    EXPECT_FALSE(chest.MergeItem(30, 0, 1));
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(chest.GetItem(0), (ItemInfo{1001, 5}));
    EXPECT_FALSE(chest.GetItem(1));
}

TEST_F(ChestTest, ComponentJoinsTheListAndLeavesWithoutWriting) {
    eng::World world;
    eng::GameObject* obj = world.CreateObject("chest");
    Chest* chest = obj->AddComponent<Chest>();
    chest->SetNo(4);
    ASSERT_EQ(NewInvStore::ChestList().size(), 1u);
    Chest::LoadInto(*obj, Fields(ChestText({"1001,9"})));
    EXPECT_EQ(NewInvStore::GetItemNum(Iid::PLANK), 9);
    // Makes this the current chest, for the transfer and also so that its destruction has a
    // pointer to clear.
    NewInvStore::SetCurrentChest(&chest->Slots());
    NewInvStore::MoveChestItemToBag(0, 3);
    EXPECT_EQ(store.mem.GetString("4chest"), ChestText({}));

    // A death restart reloads the bag; the chest still on the raft keeps counting.
    Chest::LoadInto(*obj, Fields(ChestText({"1001,2"})));
    // The reload must leave the chest list alone, or the planks of a chest still standing would
    // stop counting.
    NewInvStore::Reload();
    EXPECT_EQ(NewInvStore::GetItemNum(Iid::PLANK), 2 + NewInvStore::GetBagItemNum(Iid::PLANK));

    const int writes = store.writes;
    world.Destroy(obj);
    // The destroyed object goes during the next step, and only after that are the list and the
    // current chest checked.
    world.Step(0.016f);
    EXPECT_TRUE(NewInvStore::ChestList().empty());
    EXPECT_EQ(NewInvStore::CurrentChest, nullptr);
    // Leaving the world must not write, since the chest's record has to survive the unloading of
    // its scene.
    EXPECT_EQ(store.writes, writes);
}

TEST_F(ChestTest, LoaderHookIgnoresAnObjectWithoutAChest) {
    eng::World world;
    eng::GameObject* obj = world.CreateObject("not a chest");
    log.Clear();
    Chest::LoadInto(*obj, Fields(ChestText({"1001,9"})));
    Chest::LoadToolInto(*obj, nullptr);
    // One log line for each of the two calls: both look for the component and report that it is
    // not there.
    EXPECT_EQ(log.Count({"Chest"}), 2);
    EXPECT_EQ(NewInvStore::GetItemNum(Iid::PLANK), 0);
}

} // namespace
