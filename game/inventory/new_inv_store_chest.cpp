// The bag store: operations on the open chest and transfers between it and the bag.
#include "game/inventory/new_inv_store.h"

#include "engine/core/log.h"
#include "game/inventory/chest_slots.h"

namespace {
// Runs operations on the open chest and moves items between it and the bag. Calls within the chest
// are passed on to ChestSlots, which checks the slots and saves. Transfers check both slot numbers
// and both contents before they change either side. Durability is stored apart from the items and
// has to be read before its slot is cleared. The two stacking transfers return true only when the
// source slot has been emptied.
ChestSlots* Current(const char* op) {
    if (NewInvStore::CurrentChest == nullptr)
        eng::Log::Warning(std::string("NewInvStore : ") + op + " without an open chest, ignored");
    return NewInvStore::CurrentChest;
}

bool BothValid(int bagIndex, int chestIndex, const char* op) {
    // The two ranges differ: 20 is a bag slot but not a chest slot. The bag slot comes first here,
    // even for callers that take the chest slot first.
    if (NewInvStore::ValidIndex(bagIndex) && ChestSlots::ValidIndex(chestIndex)) return true;
    eng::Log::Warning(std::string("NewInvStore : ") + op + " slots " + std::to_string(bagIndex) + ", " +
                      std::to_string(chestIndex) + " out of range, ignored");
    return false;
}
} // namespace

void NewInvStore::RemoveChestItem(int index) {
    if (auto* chest = Current("RemoveChestItem")) chest->RemoveItem(index);
}

void NewInvStore::MoveChestItem(int oldIndex, int newIndex) {
    if (auto* chest = Current("MoveChestItem")) chest->MoveItem(oldIndex, newIndex);
}

void NewInvStore::SwitchChestItem(int indexA, int indexB) {
    if (auto* chest = Current("SwitchChestItem")) chest->SwitchItem(indexA, indexB);
}

void NewInvStore::SplitChestItem(int index) {
    if (auto* chest = Current("SplitChestItem")) chest->SplitItem(index);
}

bool NewInvStore::MergeChestItem(int maxNum, int oldIndex, int newIndex) {
    auto* chest = Current("MergeChestItem");
    return chest != nullptr && chest->MergeItem(maxNum, oldIndex, newIndex);
}

// A plain query, so having no open chest gives false without the warning that Current logs.
bool NewInvStore::CanAddNewChestItem() { return CurrentChest != nullptr && CurrentChest->CanAddNewItem(); }

void NewInvStore::MoveBagItemToChest(int bagIndex, int chestIndex) {
    auto* chest = Current("MoveBagItemToChest");
    if (chest == nullptr || !BothValid(bagIndex, chestIndex, "MoveBagItemToChest")) return;
    if (!mBag[bagIndex] || chest->GetItem(chestIndex)) {
        eng::Log::Warning("NewInvStore : MoveBagItemToChest needs a filled bag slot and an empty chest slot");
        return;
    }
    const ItemInfo item = *mBag[bagIndex];
    // The durability is read while the bag slot is still filled, as RemoveBagItem below drops the
    // entry. For an item without one, 0 is passed and TryAddTool does nothing.
    chest->TryAddTool(chestIndex, item.iid, GetBagToolHP(bagIndex));
    chest->SetItem(chestIndex, item);
    RemoveBagItem(bagIndex);
}

void NewInvStore::MoveChestItemToBag(int chestIndex, int bagIndex) {
    auto* chest = Current("MoveChestItemToBag");
    if (chest == nullptr || !BothValid(bagIndex, chestIndex, "MoveChestItemToBag")) return;
    if (!chest->GetItem(chestIndex) || mBag[bagIndex]) {
        eng::Log::Warning("NewInvStore : MoveChestItemToBag needs a filled chest slot and an empty bag slot");
        return;
    }
    const ItemInfo item = *chest->GetItem(chestIndex);
    mBag[bagIndex] = item;
    // An entry left under this slot number would otherwise pass to the new item.
    mBag.RemoveTool(bagIndex);
    WriteBag();
    // Must come before RemoveItem, which drops the chest's entry.
    TryAddOldToolToBag(bagIndex, item.iid, chest->GetToolHP(chestIndex));
    chest->RemoveItem(chestIndex);
}

void NewInvStore::SwitchBagAndChestItem(int bagIndex, int chestIndex) {
    auto* chest = Current("SwitchBagAndChestItem");
    if (chest == nullptr || !BothValid(bagIndex, chestIndex, "SwitchBagAndChestItem")) return;
    if (!mBag[bagIndex] || !chest->GetItem(chestIndex)) {
        eng::Log::Warning("NewInvStore : SwitchBagAndChestItem needs two filled slots");
        return;
    }
    // Copies, not references, as both slots are overwritten below.
    const ItemInfo bagItem = *mBag[bagIndex];
    const ItemInfo chestItem = *chest->GetItem(chestIndex);
    const int chestHP = chest->GetToolHP(chestIndex);
    const int bagHP = GetBagToolHP(bagIndex);
    // TryAddTool ignores a durability below 1, so without this removal an untracked bag item would
    // take over the entry of the tool that was in the chest.
    chest->TryRemoveTool(chestIndex);
    chest->TryAddTool(chestIndex, bagItem.iid, bagHP);
    mBag.RemoveTool(bagIndex);
    if (chestHP >= 1) mBag.ToolHPs()[bagIndex] = chestHP;
    mBag[bagIndex] = chestItem;
    chest->SetItem(chestIndex, bagItem);
    WriteBag();
    WriteTool();
}

bool NewInvStore::BagItemAddToChest(int maxNum, int bagIndex, int chestIndex) {
    auto* chest = Current("BagItemAddToChest");
    if (chest == nullptr || !BothValid(bagIndex, chestIndex, "BagItemAddToChest")) return false;
    const auto& target = chest->GetItem(chestIndex);
    if (!mBag[bagIndex] || !target || target->iid != mBag[bagIndex]->iid || maxNum < 1) {
        eng::Log::Warning("NewInvStore : BagItemAddToChest needs two stacks of one item");
        return false;
    }
    const int sum = target->num + mBag[bagIndex]->num;
    if (sum > maxNum) {
        // With 7 in the bag, 8 in the chest and a limit of 10, the sum is 15: the chest gets 10
        // and 5 stay in the bag.
        mBag[bagIndex]->num = sum - maxNum;
        WriteBag();
        chest->SetItem(chestIndex, ItemInfo{target->iid, maxNum});
        return false;
    }
    chest->SetItem(chestIndex, ItemInfo{target->iid, sum});
    RemoveBagItem(bagIndex);
    return true;
}

bool NewInvStore::ChestItemAddToBag(int maxNum, int chestIndex, int bagIndex) {
    auto* chest = Current("ChestItemAddToBag");
    if (chest == nullptr || !BothValid(bagIndex, chestIndex, "ChestItemAddToBag")) return false;
    const auto& source = chest->GetItem(chestIndex);
    if (!mBag[bagIndex] || !source || source->iid != mBag[bagIndex]->iid || maxNum < 1) {
        eng::Log::Warning("NewInvStore : ChestItemAddToBag needs two stacks of one item");
        return false;
    }
    const int sum = mBag[bagIndex]->num + source->num;
    if (sum > maxNum) {
        // The total is kept even when the bag slot is already over the limit: 12 in the bag and 3
        // in the chest with a limit of 10 end as 10 and 5.
        mBag[bagIndex]->num = maxNum;
        WriteBag();
        chest->SetItem(chestIndex, ItemInfo{source->iid, sum - maxNum});
        return false;
    }
    mBag[bagIndex]->num = sum;
    WriteBag();
    chest->RemoveItem(chestIndex);
    return true;
}
