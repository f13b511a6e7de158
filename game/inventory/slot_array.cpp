// The slot rules shared by the bag and the chests.
#include "game/inventory/slot_array.h"

#include <algorithm>
#include <utility>

namespace {
// Keeps item stacks in a fixed row of slots and tool durabilities in a separate map keyed by slot
// number. Operations that empty, move or swap a slot carry its entry along, and report which of
// the two records changed so that the owner knows what to save. Merge is the exception: it alters
// counts only and leaves the entries alone.
const std::optional<ItemInfo> kNone;
}

void SlotArray::Clear() {
    mSlots.assign(mSlots.size(), std::nullopt);
    mToolHPs.clear();
}

// Returns a reference, so a bad index needs an object that outlives the call, which is kNone.
const std::optional<ItemInfo>& SlotArray::Get(int index) const { return ValidIndex(index) ? (*this)[index] : kNone; }

int SlotArray::NextItemIndex(int index, int iid) const {
    for (int i = std::max(index, 0); i < Size(); ++i)
        if ((*this)[i] && (*this)[i]->iid == iid) return i;
    return -1;
}

int SlotArray::NextEmptyIndex(int index) const {
    for (int i = std::max(index, 0); i < Size(); ++i)
        if (!(*this)[i]) return i;
    return -1;
}

int SlotArray::ToolHP(int index) const {
    const auto it = mToolHPs.find(index);
    return it == mToolHPs.end() ? 0 : it->second;
}

SlotArray::Change SlotArray::ClearSlot(int index) {
    (*this)[index].reset();
    return {true, mToolHPs.erase(index) > 0};
}

SlotArray::Change SlotArray::Move(int oldIndex, int newIndex) {
    // The exchange below is what empties the source; a plain move from an optional would leave it
    // still holding a value.
    if (!(*this)[oldIndex] || (*this)[newIndex] || oldIndex == newIndex) return {};
    (*this)[newIndex] = std::exchange((*this)[oldIndex], std::nullopt);
    return {true, MoveTool(oldIndex, newIndex)};
}

SlotArray::Change SlotArray::Switch(int indexA, int indexB) {
    if (indexA == indexB) return {};
    std::swap((*this)[indexA], (*this)[indexB]);
    return {true, SwitchTools(indexA, indexB)};
}

bool SlotArray::CanSplit(int index) const { return (*this)[index] && (*this)[index]->num > 1; }

SlotArray::Change SlotArray::Split(int index) {
    if (!CanSplit(index)) return {};
    const int empty = NextEmptyIndex(0);
    if (empty < 0) return {};
    auto& from = (*this)[index];
    // A stack of 7 sends 3 to the empty slot and keeps 4. CanSplit guarantees at least 2, so
    // neither part can be 0.
    const int half = from->num / 2;
    from->num -= half;
    (*this)[empty] = ItemInfo{from->iid, half};
    return {true, false};
}

SlotArray::Merged SlotArray::Merge(int maxNum, int oldIndex, int newIndex) {
    auto& from = (*this)[oldIndex];
    auto& to = (*this)[newIndex];
    if (oldIndex == newIndex || !from || !to || from->iid != to->iid || maxNum < 1) return Merged::Refused;
    // With maxNum 30, stacks of 20 and 25 leave 30 in the target and 15 in the source, so no item
    // is lost.
    const int sum = from->num + to->num;
    if (sum <= maxNum) {
        to->num = sum;
        from.reset();
        return Merged::All;
    }
    to->num = maxNum;
    from->num = sum - maxNum;
    return Merged::Part;
}

// Counts num down as it walks the slots from the front. Taking 7 from stacks of 5 and 8 empties
// the first, leaves 6 in the second and gives a rest of 0.
SlotArray::Taken SlotArray::Take(int iid, int num) {
    Taken taken;
    for (int i = 0; i < Size() && num > 0; ++i) {
        auto& slot = (*this)[i];
        if (!slot || slot->iid != iid) continue;
        taken.change.slots = true;
        // An exact match goes to the other branch, so the slot is emptied instead of staying
        // filled with a count of 0.
        if (slot->num > num) {
            slot->num -= num;
            num = 0;
        } else {
            num -= slot->num;
            slot.reset();
            taken.change.tools |= mToolHPs.erase(i) > 0;
        }
    }
    taken.rest = num;
    return taken;
}

bool SlotArray::MoveTool(int oldIndex, int newIndex) {
    const auto it = mToolHPs.find(oldIndex);
    if (it == mToolHPs.end() || !ValidIndex(newIndex)) return false;
    const int hp = it->second;
    mToolHPs.erase(it);
    mToolHPs[newIndex] = hp;
    return true;
}

bool SlotArray::SwitchTools(int indexA, int indexB) {
    const bool had = mToolHPs.count(indexA) > 0 || mToolHPs.count(indexB) > 0;
    // Both values are read before either entry is erased. A missing entry reads as 0 and is not
    // written back, so swapping a tool with an empty slot leaves one entry, under the new number.
    const int a = ToolHP(indexA);
    const int b = ToolHP(indexB);
    mToolHPs.erase(indexA);
    mToolHPs.erase(indexB);
    if (b > 0) mToolHPs[indexA] = b;
    if (a > 0) mToolHPs[indexB] = a;
    return had;
}

bool SlotArray::RemoveTool(int index) { return mToolHPs.erase(index) > 0; }
