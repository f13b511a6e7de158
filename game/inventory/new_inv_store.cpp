// The bag store: lifecycle, queries, saving and the slot moves of the bag.
#include "game/inventory/new_inv_store.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/core/ids/iid.h"
#include "game/core/tables/item_store.h"
#include "game/core/ids/key.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/slot_codec.h"
#include "game/inventory/stock_revision.h"

#include <algorithm>
#include <climits>
#include <string>

// Loads the bag, its tool durabilities and the overflow list from the preferences, and carries out
// changes within the bag. A change checks its slot numbers, lets the SlotArray do the work, then
// saves the records concerned; WriteBag also raises OnBagChanged. Init or Reload must run before
// the bag is used, and Init does nothing once either has loaded it. Listed chests are borrowed
// pointers that GetItemNum reads, so a chest must leave the list before it is destroyed.
void NewInvStore::Init() {
    if (!mLoaded) Reload();
}

void NewInvStore::Reload() {
    mLoaded = true;
    mBag.Clear();
    mStoreBag.clear();

    if (eng::Prefs::HasKey(Key::BAG)) {
        const std::string text = eng::Prefs::GetString(Key::BAG);
        // When the reader returns false the bag is written back, so the record matches the slots
        // in memory. WriteBag raises OnBagChanged, so listeners can hear of one Reload twice.
        if (!SlotCodec::ReadSlots(SlotCodec::Split(text), mBag.SlotList(), Key::BAG)) WriteBag();
    } else {
        mBag[0] = ItemInfo{Iid::HOOK, 1};
        WriteBag();
    }

    const std::string tool = eng::Prefs::GetString(Key::TOOL);
    // Needs the slots already filled, because the pairs are checked against them.
    SlotCodec::ReadToolPairs(SlotCodec::Split(tool), mBag.SlotList(), mBag.ToolHPs(), Key::TOOL);
    WriteTool();

    const std::string store = eng::Prefs::GetString(Key::STORE_BAG);
    if (!SlotCodec::ReadItems(SlotCodec::Split(store), mStoreBag, Key::STORE_BAG)) WriteStoreBag();
    StockRevision::Bump();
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
    // Revision and record are brought up to date before the event, so a listener that asks for
    // either gets the new state.
    StockRevision::Bump();
    eng::Prefs::SetString(Key::BAG, SlotCodec::FormatSlots(mBag.SlotList()));
    OnBagChanged.Invoke();
}

void NewInvStore::WriteTool() { eng::Prefs::SetString(Key::TOOL, SlotCodec::FormatPairs(mBag.ToolHPs())); }

// No revision bump here: GetItemNum leaves the overflow list out of its total.
void NewInvStore::WriteStoreBag() {
    eng::Prefs::SetString(Key::STORE_BAG, SlotCodec::FormatItems(mStoreBag));
    OnStoreBagChanged.Invoke();
}

const std::optional<ItemInfo>& NewInvStore::GetBagItem(int index) { return mBag.Get(index); }

int NewInvStore::GetNextItemIndex(int index, int iid) { return mBag.NextItemIndex(index, iid); }

int NewInvStore::GetNextEmptyIndex(int index) { return mBag.NextEmptyIndex(index); }

int NewInvStore::GetBagItemNum(int iid) { return mBag.ItemNum(iid); }

int NewInvStore::GetItemNum(int iid) {
    // Summed in a wider type because several int counts can together pass INT_MAX; the result is
    // then capped instead of overflowing.
    long long total = GetBagItemNum(iid);
    for (const ChestSlots* chest : mChestList) total += chest->GetItemNum(iid);
    return total > INT_MAX ? INT_MAX : static_cast<int>(total); // a raft of full chests stays countable
}

int NewInvStore::GetBagToolHP(int index) { return mBag.ToolHP(index); }

void NewInvStore::RemoveBagItem(int index) {
    if (!CheckIndex(index, "RemoveBagItem")) return;
    // Slot and durability both change in memory here, so a listener called from WriteBag already
    // sees the slot without its entry, although the tool record is saved after it.
    const SlotArray::Change change = mBag.ClearSlot(index);
    WriteBag();
    if (change.tools) WriteTool();
}

void NewInvStore::MoveBagItem(int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MoveBagItem") || !CheckIndex(newIndex, "MoveBagItem")) return;
    const SlotArray::Change change = mBag.Move(oldIndex, newIndex);
    if (!change.slots) {
        eng::Log::Warning("NewInvStore : MoveBagItem needs a filled source and an empty target, ignored");
        return;
    }
    WriteBag();
    if (change.tools) WriteTool();
}

void NewInvStore::SwitchBagItem(int indexA, int indexB) {
    if (!CheckIndex(indexA, "SwitchBagItem") || !CheckIndex(indexB, "SwitchBagItem")) return;
    const SlotArray::Change change = mBag.Switch(indexA, indexB);
    if (change.slots) WriteBag();
    if (change.tools) WriteTool();
}

void NewInvStore::SplitBagItem(int index) {
    if (!CheckIndex(index, "SplitBagItem") || !mBag.CanSplit(index)) return;
    if (!mBag.Split(index).slots) {
        eng::Log::Warning("NewInvStore : SplitBagItem without an empty slot, ignored");
        return;
    }
    WriteBag();
}

// A partial merge is saved yet returns false, so callers must not take false to mean no change.
bool NewInvStore::MergeBagItem(int maxNum, int oldIndex, int newIndex) {
    if (!CheckIndex(oldIndex, "MergeBagItem") || !CheckIndex(newIndex, "MergeBagItem")) return false;
    const SlotArray::Merged merged = mBag.Merge(maxNum, oldIndex, newIndex);
    if (merged == SlotArray::Merged::Refused) {
        eng::Log::Warning("NewInvStore : MergeBagItem needs two stacks of one item, ignored");
        return false;
    }
    WriteBag();
    return merged == SlotArray::Merged::All;
}

void NewInvStore::AddChest(ChestSlots* chest) {
    // A chest listed twice would have its items counted twice by GetItemNum.
    if (chest == nullptr || std::find(mChestList.begin(), mChestList.end(), chest) != mChestList.end()) return;
    mChestList.push_back(chest);
    StockRevision::Bump();
}

void NewInvStore::RemoveChest(ChestSlots* chest) {
    std::erase(mChestList, chest);
    // The total can change as the chest leaves although no slot is written, so the revision is
    // bumped here.
    StockRevision::Bump();
    // Without this, chest operations would go on using a pointer to a chest that may be gone.
    if (CurrentChest == chest) CurrentChest = nullptr;
}
