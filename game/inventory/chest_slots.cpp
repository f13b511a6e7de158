// The 20 slots of one chest and their save records.
#include "game/inventory/chest_slots.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/core/item_store.h"
#include "game/core/tool_store.h"
#include "game/inventory/slot_codec.h"

#include <algorithm>
#include <utility>

namespace {
const std::optional<ItemInfo> kNone;

std::vector<std::string_view> Views(const std::vector<std::string>& fields) {
    return {fields.begin(), fields.end()};
}
} // namespace

ChestSlots::ChestSlots(int no) : mNo(no), mChest(SIZE) {}

void ChestSlots::Load(const std::vector<std::string>& res) {
    mChest.assign(SIZE, std::nullopt);
    mToolHPDict.clear();
    SlotCodec::ReadSlots(Views(res), mChest, ChestKey());
}

void ChestSlots::LoadTool(const std::optional<std::vector<std::string>>& res) {
    mToolHPDict.clear();
    if (!res) return;
    SlotCodec::ReadToolPairs(Views(*res), mChest, mToolHPDict, ToolKey());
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
        mChest.assign(SIZE, std::nullopt);
    }
    const std::string tool = eng::Prefs::GetString(ToolKey());
    LoadTool(tool.empty() ? std::nullopt : std::optional(split(tool)));
}

bool ChestSlots::CheckIndex(int index, const char* op) const {
    if (ValidIndex(index)) return true;
    eng::Log::Warning(std::string("Chest ") + std::to_string(No()) + " : " + op + " slot " + std::to_string(index) +
                      " out of range, ignored");
    return false;
}

const std::optional<ItemInfo>& ChestSlots::GetItem(int index) const {
    return ValidIndex(index) ? mChest[index] : kNone;
}

int ChestSlots::GetNextItemIndex(int index, int iid) const {
    for (int i = std::max(index, 0); i < SIZE; ++i)
        if (mChest[i] && mChest[i]->iid == iid) return i;
    return -1;
}

int ChestSlots::GetNextEmptyIndex(int index) const {
    for (int i = std::max(index, 0); i < SIZE; ++i)
        if (!mChest[i]) return i;
    return -1;
}

int ChestSlots::GetItemNum(int iid) const {
    int total = 0;
    for (const auto& slot : mChest)
        if (slot && slot->iid == iid) total += slot->num;
    return total;
}

int ChestSlots::GetToolHP(int index) const {
    const auto it = mToolHPDict.find(index);
    return it == mToolHPDict.end() ? 0 : it->second;
}

void ChestSlots::RemoveItem(int index) {
    if (!CheckIndex(index, "RemoveItem")) return;
    ClearSlot(index);
}

void ChestSlots::ClearSlot(int index) {
    if (!CheckIndex(index, "ClearSlot")) return;
    mChest[index].reset();
    const bool hadTool = mToolHPDict.erase(index) > 0;
    UpdateChest();
    if (hadTool) UpdateTool();
}

void ChestSlots::MoveItem(int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MoveItem") || !CheckIndex(newIndex, "MoveItem")) return;
    if (!mChest[oldIndex] || mChest[newIndex] || oldIndex == newIndex) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : MoveItem needs a filled source and an empty target");
        return;
    }
    mChest[newIndex] = std::exchange(mChest[oldIndex], std::nullopt);
    UpdateChest();
    if (mToolHPDict.count(oldIndex)) TryMoveTool(oldIndex, newIndex);
}

void ChestSlots::SwitchItem(int indexA, int indexB) {
    if (!CheckIndex(indexA, "SwitchItem") || !CheckIndex(indexB, "SwitchItem") || indexA == indexB) return;
    std::swap(mChest[indexA], mChest[indexB]);
    UpdateChest();
    if (mToolHPDict.count(indexA) || mToolHPDict.count(indexB)) TrySwitchTool(indexA, indexB);
}

void ChestSlots::SplitItem(int index) {
    if (!CheckIndex(index, "SplitItem") || !mChest[index] || mChest[index]->num <= 1) return;
    const int empty = GetNextEmptyIndex(0);
    if (empty < 0) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : SplitItem without an empty slot, ignored");
        return;
    }
    const int half = mChest[index]->num / 2;
    mChest[index]->num -= half;
    mChest[empty] = ItemInfo{mChest[index]->iid, half};
    UpdateChest();
}

void ChestSlots::SetItem(int index, const ItemInfo& item) {
    if (!CheckIndex(index, "SetItem")) return;
    if (item.num < 1 || !ItemStore::HasItem(item.iid)) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : SetItem refused item " + std::to_string(item.iid) +
                          " x " + std::to_string(item.num));
        return;
    }
    mChest[index] = item;
    UpdateChest();
}

bool ChestSlots::MergeItem(int maxNum, int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MergeItem") || !CheckIndex(newIndex, "MergeItem")) return false;
    auto& from = mChest[oldIndex];
    auto& to = mChest[newIndex];
    if (oldIndex == newIndex || !from || !to || from->iid != to->iid || maxNum < 1) {
        eng::Log::Warning("Chest " + std::to_string(No()) + " : MergeItem needs two stacks of one item");
        return false;
    }
    const int sum = from->num + to->num;
    bool all = sum <= maxNum;
    if (all) {
        to->num = sum;
        from.reset();
    } else {
        to->num = maxNum;
        from->num = sum - maxNum;
    }
    UpdateChest();
    return all;
}

int ChestSlots::ConsumeItem(int iid, int num) {
    if (num <= 0) return 0;
    bool changed = false;
    bool toolChanged = false;
    for (int i = 0; i < SIZE && num > 0; ++i) {
        auto& slot = mChest[i];
        if (!slot || slot->iid != iid) continue;
        changed = true;
        if (slot->num > num) {
            slot->num -= num;
            num = 0;
        } else {
            num -= slot->num;
            slot.reset();
            toolChanged |= mToolHPDict.erase(i) > 0;
        }
    }
    if (changed) UpdateChest();
    if (toolChanged) UpdateTool();
    return num;
}

void ChestSlots::TryAddTool(int index, int iid, int hp) {
    if (!CheckIndex(index, "TryAddTool") || hp < 1 || ToolStore::GetTool(iid) == nullptr) return;
    mToolHPDict[index] = hp;
    UpdateTool();
}

void ChestSlots::TryMoveTool(int oldIndex, int newIndex) {
    const auto it = mToolHPDict.find(oldIndex);
    if (it == mToolHPDict.end() || !ValidIndex(newIndex)) return;
    const int hp = it->second;
    mToolHPDict.erase(it);
    mToolHPDict[newIndex] = hp;
    UpdateTool();
}

void ChestSlots::TrySwitchTool(int indexA, int indexB) {
    const int a = GetToolHP(indexA);
    const int b = GetToolHP(indexB);
    mToolHPDict.erase(indexA);
    mToolHPDict.erase(indexB);
    if (b > 0) mToolHPDict[indexA] = b;
    if (a > 0) mToolHPDict[indexB] = a;
    UpdateTool();
}

void ChestSlots::TryRemoveTool(int index) {
    if (mToolHPDict.erase(index) > 0) UpdateTool();
}

void ChestSlots::UpdateChest() const {
    if (No() < 1) {
        eng::Log::Warning("Chest without a structure number : contents not saved");
        return;
    }
    eng::Prefs::SetString(ChestKey(), SlotCodec::FormatSlots(mChest));
}

void ChestSlots::UpdateTool() const {
    if (No() < 1) return;
    eng::Prefs::SetString(ToolKey(), SlotCodec::FormatPairs(mToolHPDict));
}
