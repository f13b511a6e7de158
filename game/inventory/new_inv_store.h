// Everything the castaway carries: the 22-slot bag (slots 0..5 are the quick bar), the
// durability of the tools in it, and the overflow list that holds rewards the bag cannot
// take until a slot frees up. Also the whole-raft item count over the bag and every chest
// in the scene, paying recipes bag first then chests, and moves between the bag and the
// open chest. Every change is written to the preference store before the call returns
// ("bag", "tool", "storeBag"). Main thread only.
#pragma once

#include "engine/core/event.h"
#include "game/inventory/item_info.h"
#include "game/inventory/slot_array.h"

#include <map>
#include <optional>
#include <vector>

class ChestSlots;
class Plantation;

class NewInvStore {
public:
    static constexpr int SIZE = 22;
    static constexpr int QUICK_BAR = 6; // slots 0..5; tools are taken in hand only from these

    // Lifecycle. Init loads once per run; Reload rebuilds the bag, durabilities and
    // overflow list from the saved keys (new game, restart after death). A missing "bag"
    // gives the hook in slot 0, written at once. Chests keep their own membership of the
    // chest list (they join when created and leave when destroyed), so Reload leaves it.
    static void Init();
    static void Reload();

    // Queries. Indices outside 0..21 give nothing / 0 / -1.
    static const std::optional<ItemInfo>& GetBagItem(int index);
    static int GetNextItemIndex(int index, int iid);
    static int GetNextEmptyIndex(int index);
    static int GetBagItemNum(int iid);
    static int GetItemNum(int iid); // bag plus every chest in the scene
    static int GetBagToolHP(int index); // 0 when the slot has no durability entry
    static int TryGetToolHP(int index) { return GetBagToolHP(index); }
    static bool CanAddBagItem(int iid, int num);
    static bool CanAddNewBagItem() { return GetNextEmptyIndex(0) >= 0; }
    static bool IsAfford(int sid); // the recipe of Sid::ToIid(sid) over bag and chests
    static bool CanPay(const std::vector<ItemInfo>& cost);
    static const std::vector<ItemInfo>& GetStoreBag() { return mStoreBag; }
    static const std::map<int, int>& ToolHPs() { return mBag.ToolHPs(); }

    // Bag changes. Unknown item ids, counts below 1 and bad slot numbers are refused
    // with a warning and change nothing.
    // Adds by the item's type and stack limit; true when everything was placed. What does
    // not fit is dropped (callers check CanAddBagItem first, or use AddToStoreBag).
    static bool AddBagItem(int iid, int num);
    static void RemoveBagItem(int index);
    static void MoveBagItem(int oldIndex, int newIndex); // target must be empty
    static void SwitchBagItem(int indexA, int indexB);
    static void SplitBagItem(int index);
    static bool MergeBagItem(int maxNum, int oldIndex, int newIndex);
    static void ConsumeBagItem(int index, int iid, int num);
    static int ConsumeBagItem(int iid, int num); // returns what could not be consumed
    static int ConsumeAll(int iid);              // returns the count removed
    // Paying, bag first then the chests in list order. When the bag and chests together
    // cannot cover the whole cost nothing is taken and the result is false.
    static bool Pay(const std::vector<ItemInfo>& cost);
    static bool ConsumeItem(int iid, int num);
    static bool ConsumeMtrl(int iid); // the item's recipe
    static bool CraftItem(int iid);   // pays the recipe, then adds one; false when unaffordable
    // One use of the tool in hand (remembered slot, id and durability): the slot used,
    // or -1 when the tool broke or is not found. A tool without a durability entry (the
    // starting hook) does not wear.
    static int UseBagTool(int index, int iid, int hp);
    // A tool coming back from a chest keeps its durability (hp 0 = none known).
    static void TryAddOldToolToBag(int index, int iid, int hp);

    // Overflow list.
    static void AddToStoreBag(int iid, int num);
    static void TryClearStoreBag(); // at most one entry per call

    // Chests of the scene and the screens' current chest and crop plot (not owned).
    static void AddChest(ChestSlots* chest);
    static void RemoveChest(ChestSlots* chest); // also clears it as the current chest
    static const std::vector<ChestSlots*>& ChestList() { return mChestList; }
    static void SetCurrentChest(ChestSlots* chest) { CurrentChest = chest; }
    static void SetCurrentPlantation(Plantation* plantation) { CurrentPlantation = plantation; }
    static inline ChestSlots* CurrentChest = nullptr;
    static inline Plantation* CurrentPlantation = nullptr;

    // The current chest's own operations (nothing without a current chest).
    static void RemoveChestItem(int index);
    static void MoveChestItem(int oldIndex, int newIndex);
    static void SwitchChestItem(int indexA, int indexB);
    static void SplitChestItem(int index);
    static bool MergeChestItem(int maxNum, int oldIndex, int newIndex);
    static bool CanAddNewChestItem();
    // Transfers between the bag and the current chest; durability travels with tools.
    static void MoveBagItemToChest(int bagIndex, int chestIndex);
    static void MoveChestItemToBag(int chestIndex, int bagIndex);
    static void SwitchBagAndChestItem(int bagIndex, int chestIndex);
    static bool BagItemAddToChest(int maxNum, int bagIndex, int chestIndex);
    static bool ChestItemAddToBag(int maxNum, int chestIndex, int bagIndex);

    // Events, raised after the change is written: the bag's slots changed; a tool broke
    // (slot, item id); the overflow list changed.
    static inline eng::Event<> OnBagChanged;
    static inline eng::Event<int, int> OnToolBreak;
    static inline eng::Event<> OnStoreBagChanged;

    static bool ValidIndex(int index) { return index >= 0 && index < SIZE; }

private:
    static bool CheckIndex(int index, const char* op);
    static bool CheckItem(int iid, int num, const char* op);
    static void WriteBag();
    static void WriteTool();
    static void WriteStoreBag();
    // Placement passes of AddBagItem; each returns what it left unplaced and records in
    // `filled` every slot that received a new stack.
    static int NewStacksFrom(int start, int iid, int num, int limit, std::vector<int>& filled);
    static int StackFrom(int start, int iid, int num, int limit, std::vector<int>& filled);
    static int Place(int iid, int num, std::vector<int>& filled);

    static inline SlotArray mBag = SlotArray(SIZE);
    static inline std::vector<ItemInfo> mStoreBag;
    static inline std::vector<ChestSlots*> mChestList;
    static inline bool mLoaded = false;
};
