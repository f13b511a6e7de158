// The 20 slots of one chest with the durability of the tools stored in it, saved under
// the chest's structure number (No + "chest", No + "tool"). Plain data, usable without a
// scene; the chest component owns one.
#pragma once

#include "game/inventory/item_info.h"
#include "game/inventory/slot_array.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ChestSlots {
public:
    static constexpr int SIZE = 20;

    // no: the structure number naming the save keys (0 = not yet numbered; such a chest
    // keeps its slots in memory only and logs a warning when asked to save).
    explicit ChestSlots(int no = 0);

    // The number, or when none was set, the one the source answers (the structure
    // component numbers a chest only when it is settled, after the chest exists).
    int No() const { return mNo >= 1 || !mNoSource ? mNo : mNoSource(); }
    void SetNo(int no) { mNo = no; }
    void SetNoSource(std::function<int()> source) { mNoSource = std::move(source); }

    // Restores the slots from the fields of No + "chest": slot j gets (res[2j], res[2j+1])
    // when res[2j] is not empty. Damaged entries (unreadable, unknown item, count below 1)
    // leave only their own slot empty, with a warning. Writes nothing.
    void Load(const std::vector<std::string>& res);
    // Restores the durability entries from the fields of No + "tool"; none = nothing
    // stored. Pairs for slots that hold no tool are dropped with a warning. Writes nothing.
    void LoadTool(const std::optional<std::vector<std::string>>& res);
    // Reads both records from the preference store (missing records: empty chest).
    void LoadFromPrefs();

    // Queries. Indices outside 0..19 give nothing / 0 / -1.
    const std::optional<ItemInfo>& GetItem(int index) const;
    int GetNextItemIndex(int index, int iid) const;
    int GetNextEmptyIndex(int index) const;
    int GetItemNum(int iid) const;
    bool CanAddNewItem() const { return GetNextEmptyIndex(0) >= 0; }
    int GetToolHP(int index) const;
    int TryGetToolHP(int index) const { return GetToolHP(index); }
    const std::map<int, int>& ToolHPs() const { return mChest.ToolHPs(); }

    // Changes; each writes No + "chest" (and No + "tool" when an entry changed). Bad slot
    // numbers, an empty source, a filled target or a record that is not a real item are
    // refused with a warning and change nothing.
    void RemoveItem(int index);
    void MoveItem(int oldIndex, int newIndex);
    void SwitchItem(int indexA, int indexB);
    void SplitItem(int index);
    // Puts a record into the slot (whatever it held goes); durability is the caller's.
    void SetItem(int index, const ItemInfo& item);
    void ClearSlot(int index); // empties the slot and drops its entry, written
    bool MergeItem(int maxNum, int oldIndex, int newIndex);
    // Consumes up to num of iid from the first stacks on; returns what it could not cover.
    int ConsumeItem(int iid, int num);

    // Durability entries, each writing No + "tool".
    void TryAddTool(int index, int iid, int hp);
    void TryMoveTool(int oldIndex, int newIndex);
    void TrySwitchTool(int indexA, int indexB);
    void TryRemoveTool(int index);

    void UpdateChest() const;
    void UpdateTool() const;
    std::string ChestKey() const { return std::to_string(No()) + "chest"; }
    std::string ToolKey() const { return std::to_string(No()) + "tool"; }

    static bool ValidIndex(int index) { return index >= 0 && index < SIZE; }

private:
    bool CheckIndex(int index, const char* op) const;

    int mNo;
    std::function<int()> mNoSource;
    SlotArray mChest;
};
