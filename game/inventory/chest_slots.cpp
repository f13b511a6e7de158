// The 20 slots of one chest and their save records.
#include "game/inventory/chest_slots.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/tool_store.h"
#include "game/inventory/slot_codec.h"
#include "game/inventory/stock_revision.h"

namespace {
// Keeps one chest's slots and tool durabilities in memory and mirrors each to a preference record
// of its own. A change is made in the SlotArray first, then UpdateChest or UpdateTool writes the
// whole matching record again. Loading goes the other way and writes nothing; the slots must be
// read before the durabilities, since tool pairs are checked against them. SetItem leaves
// durability alone, so a caller placing a tool also needs TryAddTool or TryRemoveTool.
std::vector<std::string_view> Views(const std::vector<std::string>& fields) {
    return {fields.begin(), fields.end()};
}
} // namespace

ChestSlots::ChestSlots(int no) : mNo(no), mChest(SIZE) {}

void ChestSlots::Load(const std::vector<std::string>& res) {
    StockRevision::Bump();
    mChest.Clear();
    SlotCodec::ReadSlots(Views(res), mChest.SlotList(), ChestKey());
}

void ChestSlots::LoadTool(const std::optional<std::vector<std::string>>& res) {
    // Cleared before the test for a record, so a chest loaded without one does not keep the
    // durabilities of its former contents.
    mChest.ToolHPs().clear();
    if (!res) return;
    SlotCodec::ReadToolPairs(Views(*res), mChest.SlotList(), mChest.ToolHPs(), ToolKey());
}

void ChestSlots::LoadFromPrefs() {
    const auto split = [](const std::string& text) {
        std::vector<std::string> out;
        for (auto v : SlotCodec::Split(text)) out.emplace_back(v);
        return out;
    };
    if (eng::Prefs::HasKey(ChestKey())) {
        Load(split(eng::Prefs::GetString(ChestKey())));
    } else {
        mChest.SlotList().assign(SIZE, std::nullopt);
    }
    // Durabilities come after the slots because LoadTool checks the pairs against the slot list.
    // An empty text counts as no record.
    const std::string tool = eng::Prefs::GetString(ToolKey());
    LoadTool(tool.empty() ? std::nullopt : std::optional(split(tool)));
}

bool ChestSlots::CheckIndex(int index, const char* op) const {
    if (ValidIndex(index)) return true;
    eng::Log::Warning(std::string("Chest ") + std::to_string(No()) + " : " + op + " slot " + std::to_string(index) +
                      " out of range, ignored");
    return false;
}

const std::optional<ItemInfo>& ChestSlots::GetItem(int index) const { return mChest.Get(index); }

int ChestSlots::GetNextItemIndex(int index, int iid) const { return mChest.NextItemIndex(index, iid); }

int ChestSlots::GetNextEmptyIndex(int index) const { return mChest.NextEmptyIndex(index); }

int ChestSlots::GetItemNum(int iid) const { return mChest.ItemNum(iid); }

int ChestSlots::GetToolHP(int index) const { return mChest.ToolHP(index); }

void ChestSlots::RemoveItem(int index) {
    if (!CheckIndex(index, "RemoveItem")) return;
    ClearSlot(index);
}

// Saves the slots even when the slot was already empty; the durability record is rewritten just
// when an entry went with the item.
void ChestSlots::ClearSlot(int index) {
    if (!CheckIndex(index, "ClearSlot")) return;
    const SlotArray::Change change = mChest.ClearSlot(index);
    UpdateChest();
    if (change.tools) UpdateTool();
}

void ChestSlots::MoveItem(int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MoveItem") || !CheckIndex(newIndex, "MoveItem")) return;
    const SlotArray::Change change = mChest.Move(oldIndex, newIndex);
    if (!change.slots) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : MoveItem needs a filled source and an empty target");
        return;
    }
    UpdateChest();
    if (change.tools) UpdateTool();
}

void ChestSlots::SwitchItem(int indexA, int indexB) {
    if (!CheckIndex(indexA, "SwitchItem") || !CheckIndex(indexB, "SwitchItem")) return;
    const SlotArray::Change change = mChest.Switch(indexA, indexB);
    if (change.slots) UpdateChest();
    if (change.tools) UpdateTool();
}

void ChestSlots::SplitItem(int index) {
    if (!CheckIndex(index, "SplitItem") || !mChest.CanSplit(index)) return;
    if (!mChest.Split(index).slots) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : SplitItem without an empty slot, ignored");
        return;
    }
    UpdateChest();
}

void ChestSlots::SetItem(int index, const ItemInfo& item) {
    if (!CheckIndex(index, "SetItem")) return;
    // A record of 0 items must not enter a slot, because an empty slot is held as no record at
    // all.
    if (item.num < 1 || !ItemStore::HasItem(item.iid)) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : SetItem refused item " + std::to_string(item.iid) +
                          " x " + std::to_string(item.num));
        return;
    }
    mChest[index] = item;
    UpdateChest();
}

// False does not mean that nothing happened: a partial merge is saved and also gives false,
// because the source still holds items.
bool ChestSlots::MergeItem(int maxNum, int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MergeItem") || !CheckIndex(newIndex, "MergeItem")) return false;
    const SlotArray::Merged merged = mChest.Merge(maxNum, oldIndex, newIndex);
    if (merged == SlotArray::Merged::Refused) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : MergeItem needs two stacks of one item");
        return false;
    }
    UpdateChest();
    return merged == SlotArray::Merged::All;
}

int ChestSlots::ConsumeItem(int iid, int num) {
    // The result is the shortfall: with 3 in the chest, a request for 5 gives 2. A request of 0 or
    // less leaves nothing uncovered, so it gives 0.
    if (num <= 0) return 0;
    const SlotArray::Taken taken = mChest.Take(iid, num);
    if (taken.change.slots) UpdateChest();
    if (taken.change.tools) UpdateTool();
    return taken.rest;
}

void ChestSlots::TryAddTool(int index, int iid, int hp) {
    // An item that is not a tool or has no durability is skipped silently; MoveBagItemToChest
    // relies on this and passes 0 for untracked items. The slot's content is not looked at, so the
    // entry can be set before the item.
    if (!CheckIndex(index, "TryAddTool") || hp < 1 || ToolStore::GetTool(iid) == nullptr) return;
    mChest.ToolHPs()[index] = hp;
    UpdateTool();
}

void ChestSlots::TryMoveTool(int oldIndex, int newIndex) {
    if (mChest.MoveTool(oldIndex, newIndex)) UpdateTool();
}

void ChestSlots::TrySwitchTool(int indexA, int indexB) {
    mChest.SwitchTools(indexA, indexB);
    UpdateTool(); // written even when neither slot had an entry
}

void ChestSlots::TryRemoveTool(int index) {
    if (mChest.RemoveTool(index)) UpdateTool();
}

void ChestSlots::UpdateChest() const {
    // Bumped before the number check, since a chest without a number still changes in memory, and
    // NewInvStore::GetItemNum counts it once it is listed.
    StockRevision::Bump();
    if (No() < 1) {
        eng::Log::Warning("Chest without a structure number : contents not saved");
        return;
    }
    eng::Prefs::SetString(ChestKey(), SlotCodec::FormatSlots(mChest.SlotList()));
}

// Does not bump the revision, because durability does not alter an item count.
void ChestSlots::UpdateTool() const {
    if (No() < 1) return;
    eng::Prefs::SetString(ToolKey(), SlotCodec::FormatPairs(mChest.ToolHPs()));
}
