// The bag store: consuming from a slot or by id, and paying costs bag first, then chests.
#include "game/inventory/new_inv_store.h"

#include "engine/core/log.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/core/ids/sid.h"
#include "game/inventory/chest_slots.h"

#include <string>

// Spends items from the bag alone, or against a price list that the chests help to cover. Pay
// tests the whole list with CanPay before it takes anything, and the single-item, recipe and
// crafting calls all go through it. The bag is saved after the slots have changed, and the tool
// record only when a durability entry went with an emptied slot.
void NewInvStore::ConsumeBagItem(int index, int iid, int num) {
    if (!CheckIndex(index, "ConsumeBagItem") || !CheckItem(iid, num, "ConsumeBagItem")) return;
    auto& slot = mBag[index];
    // An empty slot is no refusal: the items are then taken by id from wherever the bag holds
    // them.
    if (!slot) {
        ConsumeBagItem(iid, num);
        return;
    }
    if (slot->iid != iid || num > slot->num) return;
    bool toolDropped = false;
    if (num < slot->num) {
        slot->num -= num;
    } else {
        toolDropped = mBag.ClearSlot(index).tools;
    }
    WriteBag();
    if (toolDropped) WriteTool();
}

// Takes what the bag has, even if that is too little, and returns the uncovered part: asked for 5
// with 3 in the bag, it removes 3 and returns 2.
int NewInvStore::ConsumeBagItem(int iid, int num) {
    if (!CheckItem(iid, num, "ConsumeBagItem")) return 0;
    const SlotArray::Taken taken = mBag.Take(iid, num);
    WriteBag();
    if (taken.change.tools) WriteTool();
    return taken.rest;
}

int NewInvStore::ConsumeAll(int iid) {
    int removed = 0;
    bool toolDropped = false;
    for (int i = 0; i < SIZE; ++i) {
        if (!mBag[i] || mBag[i]->iid != iid) continue;
        removed += mBag[i]->num;
        toolDropped |= mBag.ClearSlot(i).tools;
    }
    // Written here as well: the caller's follow-up add may fail or never come.
    if (removed > 0) WriteBag();
    if (toolDropped) WriteTool();
    return removed;
}

bool NewInvStore::CanPay(const std::vector<ItemInfo>& cost) {
    for (std::size_t i = 0; i < cost.size(); ++i) {
        if (!ItemStore::HasItem(cost[i].iid) || cost[i].num < 1) return false;
        // The same item may appear in several rows: compare against their sum.
        int need = 0;
        // With 5 owned, rows of 3 and 4 would each pass alone, but their sum of 7 does not.
        for (const ItemInfo& row : cost)
            if (row.iid == cost[i].iid) need += row.num;
        if (GetItemNum(cost[i].iid) < need) return false;
    }
    return true;
}

bool NewInvStore::Pay(const std::vector<ItemInfo>& cost) {
    for (const ItemInfo& row : cost)
        if (!CheckItem(row.iid, row.num, "Pay")) return false;
    // This must come before the first Take, since nothing below puts items back.
    if (!CanPay(cost)) {
        eng::Log::Info("NewInvStore : cost not affordable, nothing taken");
        return false;
    }
    bool bagChanged = false;
    bool toolsChanged = false;
    for (const ItemInfo& row : cost) {
        const SlotArray::Taken taken = mBag.Take(row.iid, row.num);
        bagChanged |= taken.change.slots;
        toolsChanged |= taken.change.tools;
        // For a price of 10 with 6 in the bag, rest starts at 4 and goes down the chest list until
        // it reaches 0.
        int rest = taken.rest;
        for (ChestSlots* chest : mChestList) {
            if (rest <= 0) break;
            if (chest->GetItemNum(row.iid) > 0) rest = chest->ConsumeItem(row.iid, rest);
        }
    }
    if (bagChanged) WriteBag();
    if (toolsChanged) WriteTool();
    return true;
}

// All or nothing, unlike ConsumeBagItem, because a single row is still a full price.
bool NewInvStore::ConsumeItem(int iid, int num) { return Pay({ItemInfo{iid, num}}); }

namespace {
std::vector<ItemInfo> Recipe(int iid) {
    std::vector<ItemInfo> cost;
    for (const Mtrl& row : MtrlStore::GetMtrlList(iid)) cost.push_back(ItemInfo{row.material, row.num});
    return cost;
}
} // namespace

bool NewInvStore::ConsumeMtrl(int iid) { return Pay(Recipe(iid)); }

// Takes a sid and converts it first, while ConsumeMtrl expects the iid itself.
bool NewInvStore::IsAfford(int sid) { return CanPay(Recipe(Sid::ToIid(sid))); }

bool NewInvStore::CraftItem(int iid) {
    if (!CheckItem(iid, 1, "CraftItem")) return false;
    // Paying first means that a slot emptied by the materials is already free when the new item is
    // added.
    if (!ConsumeMtrl(iid)) return false;
    AddBagItem(iid, 1);
    return true;
}
