// The bag store: adding by type and stack limit, the capacity check, tool wear and the
// overflow list.
#include "game/inventory/new_inv_store.h"

#include "engine/core/log.h"
#include "game/core/tables/item_store.h"
#include "game/core/ids/item_type.h"
#include "game/core/tables/tool_store.h"

#include <algorithm>

int NewInvStore::NewStacksFrom(int start, int iid, int num, int limit, std::vector<int>& filled) {
    for (int i = std::max(start, 0); i < SIZE && num > 0; ++i) {
        if (mBag[i]) continue;
        const int put = std::min(num, limit);
        mBag[i] = ItemInfo{iid, put};
        filled.push_back(i);
        num -= put;
    }
    return num;
}

int NewInvStore::StackFrom(int start, int iid, int num, int limit, std::vector<int>& filled) {
    int next = start;
    for (int i = std::max(start, 0); i < SIZE; ++i) {
        if (!mBag[i] || mBag[i]->iid != iid) continue;
        next = i + 1;
        const int space = limit - mBag[i]->num; // an overflow slot may already be above the limit
        if (space >= num) {
            mBag[i]->num += num;
            return 0;
        }
        if (space > 0) {
            mBag[i]->num += space;
            num -= space;
        }
    }
    return NewStacksFrom(next, iid, num, limit, filled);
}

int NewInvStore::Place(int iid, int num, std::vector<int>& filled) {
    const auto& item = ItemStore::GetItem(iid);
    const int limit = std::max(item.num, 1);
    int rest = num;
    if (item.type == ItemType::PUT) {
        rest = NewStacksFrom(QUICK_BAR, iid, rest, limit, filled);
        if (rest > 0) rest = NewStacksFrom(0, iid, rest, limit, filled);
        return rest;
    }
    if (item.type == ItemType::UNUSE) {
        rest = StackFrom(QUICK_BAR, iid, rest, limit, filled);
        if (rest > 0) rest = StackFrom(0, iid, rest, limit, filled);
    } else if (limit == 1) {
        rest = NewStacksFrom(0, iid, rest, limit, filled);
    } else {
        rest = StackFrom(0, iid, rest, limit, filled);
    }
    // New stacks of a stacking item start after its last stack; an empty slot before that
    // stack still takes what is left rather than letting it be dropped, a bag slot (6 up)
    // before a quick-bar one, so the quick bar is not filled while the bag has room.
    if (rest > 0) rest = NewStacksFrom(QUICK_BAR, iid, rest, limit, filled);
    if (rest > 0) rest = NewStacksFrom(0, iid, rest, limit, filled);
    return rest;
}

bool NewInvStore::AddBagItem(int iid, int num) {
    if (!CheckItem(iid, num, "AddBagItem")) return false;
    std::vector<int> filled;
    const int rest = Place(iid, num, filled);
    bool toolAdded = false;
    if (ToolStore::GetTool(iid) != nullptr) {
        // Every new stack of a tool is a new tool at full durability.
        const int full = ToolStore::GetTool(iid)->hp;
        for (int slot : filled) {
            if (full >= 1 && !mBag.ToolHPs().count(slot)) {
                mBag.ToolHPs()[slot] = full;
                toolAdded = true;
            }
        }
    }
    WriteBag();
    if (toolAdded) WriteTool();
    if (rest > 0) {
        eng::Log::Info("NewInvStore : bag full, " + std::to_string(rest) + " of item " + std::to_string(iid) +
                       " not placed");
    }
    return rest == 0;
}

bool NewInvStore::CanAddBagItem(int iid, int num) {
    if (!ItemStore::HasItem(iid) || num < 1) return false;
    const int limit = std::max(ItemStore::GetItem(iid).num, 1);
    for (int i = 0; i < SIZE; ++i) {
        if (mBag[i]) continue;
        if (limit >= num) return true;
        num -= limit;
    }
    for (int i = 0; i < SIZE; ++i) {
        if (!mBag[i] || mBag[i]->iid != iid) continue;
        if (limit >= num + mBag[i]->num) return true;
        num -= std::max(limit - mBag[i]->num, 0);
    }
    return false;
}

int NewInvStore::UseBagTool(int index, int iid, int hp) {
    int slot = -1;
    if (ValidIndex(index) && mBag[index] && mBag[index]->iid == iid && GetBagToolHP(index) == hp) {
        slot = index;
    } else {
        for (int i = 0; i < SIZE; ++i) {
            if (mBag[i] && mBag[i]->iid == iid && GetBagToolHP(i) == hp) {
                slot = i;
                break;
            }
        }
    }
    if (slot < 0) return -1;
    const auto it = mBag.ToolHPs().find(slot);
    if (it == mBag.ToolHPs().end()) return slot; // untracked (the starting hook): no wear
    if (it->second > 1) {
        --it->second;
        WriteTool();
        return slot;
    }
    mBag.ClearSlot(slot);
    WriteBag();
    WriteTool();
    OnToolBreak.Invoke(slot, iid);
    return -1;
}

void NewInvStore::TryAddOldToolToBag(int index, int iid, int hp) {
    if (!ValidIndex(index) || hp < 1 || ToolStore::GetTool(iid) == nullptr) return;
    mBag.ToolHPs()[index] = hp;
    WriteTool();
}

void NewInvStore::AddToStoreBag(int iid, int num) {
    if (!CheckItem(iid, num, "AddToStoreBag")) return;
    if (CanAddBagItem(iid, num)) {
        const int before = GetBagItemNum(iid);
        if (AddBagItem(iid, num)) return;
        // Whatever the bag could not place after all waits in the list instead of being lost.
        num -= GetBagItemNum(iid) - before;
        if (num <= 0) return;
    }
    mStoreBag.push_back(ItemInfo{iid, num});
    WriteStoreBag();
}

void NewInvStore::TryClearStoreBag() {
    if (mStoreBag.empty()) return;
    const int slot = GetNextEmptyIndex(0);
    if (slot < 0) return;
    const ItemInfo entry = mStoreBag.front();
    mStoreBag.erase(mStoreBag.begin());
    mBag[slot] = entry; // whole, even above the stack limit
    if (const auto* tool = ToolStore::GetTool(entry.iid); tool != nullptr && tool->hp >= 1)
        mBag.ToolHPs()[slot] = tool->hp;
    WriteBag();
    WriteTool();
    WriteStoreBag();
}
