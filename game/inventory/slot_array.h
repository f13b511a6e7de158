// A fixed row of item slots with the durability of the tools in them: the slot rules the
// bag and the chests share. Writes nothing and logs nothing; each operation says which of
// the two records (slots, durabilities) it changed so the owner can save and report.
#pragma once

#include "game/inventory/item_info.h"

#include <climits>
#include <map>
#include <optional>
#include <vector>

class SlotArray {
public:
    using Slots = std::vector<std::optional<ItemInfo>>;

    // What an operation changed; both false = refused, nothing touched.
    struct Change {
        bool slots = false; // some slot's content
        bool tools = false; // some durability entry
    };

    enum class Merged {
        Refused, // not two stacks of one item, the same slot twice, or maxNum below 1
        Part,    // the target is full at maxNum, the rest stays in the source
        All,     // the whole source went into the target, the source is empty
    };

    // size slots, all empty, no durability entries.
    explicit SlotArray(int size) : mSlots(static_cast<std::size_t>(size)) {}

    int Size() const { return static_cast<int>(mSlots.size()); }
    bool ValidIndex(int index) const { return index >= 0 && index < Size(); }

    // Every slot empty, every entry gone.
    void Clear();

    // Whole-record access for the codec and for the owner's own placement rules. An entry
    // in ToolHPs is a slot number with a durability of at least 1 and stands only for a
    // tool held in that slot.
    Slots& SlotList() { return mSlots; }
    const Slots& SlotList() const { return mSlots; }
    std::map<int, int>& ToolHPs() { return mToolHPs; }
    const std::map<int, int>& ToolHPs() const { return mToolHPs; }

    // Slot access for a valid index (the caller checks).
    std::optional<ItemInfo>& operator[](int index) { return mSlots[static_cast<std::size_t>(index)]; }
    const std::optional<ItemInfo>& operator[](int index) const { return mSlots[static_cast<std::size_t>(index)]; }

    // Queries. A bad index gives nothing / 0; the searches start at max(index, 0) and give
    // -1 when nothing matches.
    const std::optional<ItemInfo>& Get(int index) const;
    int NextItemIndex(int index, int iid) const;
    int NextEmptyIndex(int index) const;
    int ItemNum(int iid) const { // inline: the whole-raft count runs it for every chest
        long long total = 0;
        for (const auto& slot : mSlots)
            if (slot && slot->iid == iid) total += slot->num;
        return total > INT_MAX ? INT_MAX : static_cast<int>(total);
    }
    int ToolHP(int index) const; // 0 when the slot has no entry

    // Changes. Slot numbers must be valid (the owner checks and reports them).
    // Empties the slot and drops its entry; slots is always true.
    Change ClearSlot(int index);
    // Moves a filled slot into an empty one, its entry along with it. Refused for an
    // empty source, a filled target or the same slot.
    Change Move(int oldIndex, int newIndex);
    // Swaps two slots and their entries. Refused for the same slot.
    Change Switch(int indexA, int indexB);
    // A stack of two or more, which Split may halve.
    bool CanSplit(int index) const;
    // Moves half a stack of two or more (rounded down) into the first empty slot. Refused
    // when the slot cannot be split or no slot is empty.
    Change Split(int index);
    // Adds the stack in oldIndex onto the one in newIndex up to maxNum.
    Merged Merge(int maxNum, int oldIndex, int newIndex);
    // Takes up to num of iid from the first stacks on, dropping the entries of the slots it
    // empties; rest is what it could not cover (num itself when num < 1).
    struct Taken {
        int rest = 0;
        Change change;
    };
    Taken Take(int iid, int num);

    // Durability entries alone (the slots are the caller's). Each returns whether an entry
    // changed. Any index is accepted: one that has no entry changes nothing, and an entry
    // never moves to a bad slot number.
    bool MoveTool(int oldIndex, int newIndex);
    bool SwitchTools(int indexA, int indexB);
    bool RemoveTool(int index);

private:
    Slots mSlots;
    std::map<int, int> mToolHPs;
};
