// The bag store: lifecycle, queries, saving and the slot moves of the bag.
#include "game/inventory/new_inv_store.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/core/iid.h"
#include "game/core/item_store.h"
#include "game/core/key.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/slot_codec.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
const std::optional<ItemInfo> kNone;
}

void NewInvStore::Init() {
    if (!mLoaded) Reload();
}

void NewInvStore::Reload() {
    mLoaded = true;
    mToolHPDict.clear();
    mBag.assign(SIZE, std::nullopt);
    mStoreBag.clear();

    if (eng::Prefs::HasKey(Key::BAG)) {
        const std::string text = eng::Prefs::GetString(Key::BAG);
        if (!SlotCodec::ReadSlots(SlotCodec::Split(text), mBag, Key::BAG)) WriteBag();
    } else {
        mBag[0] = ItemInfo{Iid::HOOK, 1};
        WriteBag();
    }

    const std::string tool = eng::Prefs::GetString(Key::TOOL);
    SlotCodec::ReadToolPairs(SlotCodec::Split(tool), mBag, mToolHPDict, Key::TOOL);
    WriteTool();

    const std::string store = eng::Prefs::GetString(Key::STORE_BAG);
    if (!SlotCodec::ReadItems(SlotCodec::Split(store), mStoreBag, Key::STORE_BAG)) WriteStoreBag();
    OnBagChanged.Invoke();
}

bool NewInvStore::CheckIndex(int index, const char* op) {
    if (ValidIndex(index)) return true;
    eng::Log::Warning(std::string("NewInvStore : ") + op + " slot " + std::to_string(index) +
                      " out of range, ignored");
    return false;
}

bool NewInvStore::CheckItem(int iid, int num, const char* op) {
    if (!ItemStore::HasItem(iid)) {
        eng::Log::Warning(std::string("NewInvStore : ") + op + " unknown item " + std::to_string(iid) + ", ignored");
        return false;
    }
    if (num < 1) {
        eng::Log::Warning(std::string("NewInvStore : ") + op + " count " + std::to_string(num) + " of item " +
                          std::to_string(iid) + ", ignored");
        return false;
    }
    return true;
}

void NewInvStore::WriteBag() {
    eng::Prefs::SetString(Key::BAG, SlotCodec::FormatSlots(mBag));
    OnBagChanged.Invoke();
}

void NewInvStore::WriteTool() { eng::Prefs::SetString(Key::TOOL, SlotCodec::FormatPairs(mToolHPDict)); }

void NewInvStore::WriteStoreBag() {
    eng::Prefs::SetString(Key::STORE_BAG, SlotCodec::FormatItems(mStoreBag));
    OnStoreBagChanged.Invoke();
}

const std::optional<ItemInfo>& NewInvStore::GetBagItem(int index) {
    return ValidIndex(index) && index < static_cast<int>(mBag.size()) ? mBag[index] : kNone;
}

int NewInvStore::GetNextItemIndex(int index, int iid) {
    for (int i = std::max(index, 0); i < static_cast<int>(mBag.size()); ++i)
        if (mBag[i] && mBag[i]->iid == iid) return i;
    return -1;
}

int NewInvStore::GetNextEmptyIndex(int index) {
    for (int i = std::max(index, 0); i < static_cast<int>(mBag.size()); ++i)
        if (!mBag[i]) return i;
    return -1;
}

int NewInvStore::GetBagItemNum(int iid) {
    int total = 0;
    for (const auto& slot : mBag)
        if (slot && slot->iid == iid) total += slot->num;
    return total;
}

int NewInvStore::GetItemNum(int iid) {
    int total = GetBagItemNum(iid);
    for (const ChestSlots* chest : mChestList) total += chest->GetItemNum(iid);
    return total;
}

int NewInvStore::GetBagToolHP(int index) {
    const auto it = mToolHPDict.find(index);
    return it == mToolHPDict.end() ? 0 : it->second;
}

void NewInvStore::RemoveBagItem(int index) {
    if (!CheckIndex(index, "RemoveBagItem")) return;
    mBag[index].reset();
    const bool hadTool = mToolHPDict.erase(index) > 0;
    WriteBag();
    if (hadTool) WriteTool();
}

void NewInvStore::MoveBagItem(int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MoveBagItem") || !CheckIndex(newIndex, "MoveBagItem")) return;
    if (!mBag[oldIndex] || mBag[newIndex] || oldIndex == newIndex) {
        eng::Log::Warning("NewInvStore : MoveBagItem needs a filled source and an empty target, ignored");
        return;
    }
    mBag[newIndex] = std::exchange(mBag[oldIndex], std::nullopt);
    const auto it = mToolHPDict.find(oldIndex);
    const bool hadTool = it != mToolHPDict.end();
    if (hadTool) {
        const int hp = it->second;
        mToolHPDict.erase(it);
        mToolHPDict[newIndex] = hp;
    }
    WriteBag();
    if (hadTool) WriteTool();
}

void NewInvStore::SwitchBagItem(int indexA, int indexB) {
    if (!CheckIndex(indexA, "SwitchBagItem") || !CheckIndex(indexB, "SwitchBagItem") || indexA == indexB) return;
    std::swap(mBag[indexA], mBag[indexB]);
    const int a = GetBagToolHP(indexA);
    const int b = GetBagToolHP(indexB);
    mToolHPDict.erase(indexA);
    mToolHPDict.erase(indexB);
    if (b > 0) mToolHPDict[indexA] = b;
    if (a > 0) mToolHPDict[indexB] = a;
    WriteBag();
    if (a > 0 || b > 0) WriteTool();
}

void NewInvStore::SplitBagItem(int index) {
    if (!CheckIndex(index, "SplitBagItem") || !mBag[index] || mBag[index]->num <= 1) return;
    const int empty = GetNextEmptyIndex(0);
    if (empty < 0) {
        eng::Log::Warning("NewInvStore : SplitBagItem without an empty slot, ignored");
        return;
    }
    const int half = mBag[index]->num / 2;
    mBag[index]->num -= half;
    mBag[empty] = ItemInfo{mBag[index]->iid, half};
    WriteBag();
}

bool NewInvStore::MergeBagItem(int maxNum, int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MergeBagItem") || !CheckIndex(newIndex, "MergeBagItem")) return false;
    auto& from = mBag[oldIndex];
    auto& to = mBag[newIndex];
    if (oldIndex == newIndex || !from || !to || from->iid != to->iid || maxNum < 1) {
        eng::Log::Warning("NewInvStore : MergeBagItem needs two stacks of one item, ignored");
        return false;
    }
    const int sum = from->num + to->num;
    const bool all = sum <= maxNum;
    if (all) {
        to->num = sum;
        from.reset();
    } else {
        to->num = maxNum;
        from->num = sum - maxNum;
    }
    WriteBag();
    return all;
}

void NewInvStore::AddChest(ChestSlots* chest) {
    if (chest == nullptr || std::find(mChestList.begin(), mChestList.end(), chest) != mChestList.end()) return;
    mChestList.push_back(chest);
}

void NewInvStore::RemoveChest(ChestSlots* chest) {
    std::erase(mChestList, chest);
    if (CurrentChest == chest) CurrentChest = nullptr;
}
