// Fixture for the bag, chest and guide tests: shipped tables, an in-memory preference
// store that counts writes, and a freshly reloaded bag.
#pragma once

#include "engine/core/assets.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/new_inv_store.h"
#include "game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Delegates to an in-memory store and counts every write and delete.
class BagCountingStore final : public eng::PrefStore {
public:
    // Counts the call, not the change, so storing an equal value still adds one. Tests compare the
    // counter before and after an operation to prove that a refused one stored nothing.
    void SetInt(const std::string& k, int v) override { ++writes; mem.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { ++writes; mem.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { ++writes; mem.SetString(k, v); }
    int GetInt(const std::string& k, int f = 0) const override { return mem.GetInt(k, f); }
    float GetFloat(const std::string& k, float f = 0.0f) const override { return mem.GetFloat(k, f); }
    std::string GetString(const std::string& k, const std::string& f = "") const override { return mem.GetString(k, f); }
    bool HasKey(const std::string& k) const override { return mem.HasKey(k); }
    type TypeOf(const std::string& k) const override { return mem.TypeOf(k); }
    void DeleteKey(const std::string& k) override { ++writes; mem.DeleteKey(k); }
    // Adds one to the counter however many keys it removes.
    void DeleteAll() override { ++writes; mem.DeleteAll(); }
    std::vector<std::string> Keys() const override { return mem.Keys(); }
    void Flush() override {}

    int writes = 0;
    // Public so that tests can plant and read records directly without moving the counter.
    eng::MemoryPrefStore mem;
};

class BagTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is global, so the old one is kept here and put back in TearDown for the
        // tests that follow.
        mSavedRoot = eng::Assets::Root();
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        TableStores::ResetAllForTests();
        TableStores::InitAll();
        eng::Prefs::Install(&store);
        // Must come after the tables and the store are in place, since the reload reads the bag
        // through them.
        NewInvStore::Reload();
        NewInvStore::SetCurrentChest(nullptr);
    }
    void TearDown() override {
        // Walks a copy of the list, because RemoveChest takes entries out of the original during
        // the loop.
        for (ChestSlots* c : std::vector<ChestSlots*>(NewInvStore::ChestList())) NewInvStore::RemoveChest(c);
        eng::Prefs::Install(nullptr);
        eng::Assets::SetRoot(mSavedRoot);
        TableStores::ResetAllForTests();
    }

    // Stored bag text for the given slots ("" entries are empty slots).
    static std::string BagText(const std::vector<std::string>& pairs) {
        std::string out;
        for (int i = 0; i < NewInvStore::SIZE; ++i) {
            if (i > 0) out += ',';
            // Each slot gives two fields, id and count, and an empty slot is a lone comma between
            // two empty fields. So {"3000,1"} starts "3000,1,,,," and positions never shift; slots
            // past the end of pairs are written as empty.
            out += i < static_cast<int>(pairs.size()) && !pairs[i].empty() ? pairs[i] : ",";
        }
        return out;
    }
    static int Num(int slot) {
        const auto& item = NewInvStore::GetBagItem(slot);
        return item ? item->num : 0;
    }
    static int Id(int slot) {
        const auto& item = NewInvStore::GetBagItem(slot);
        return item ? item->iid : 0;
    }
    // Loads a bag from its stored text.
    void LoadBag(const std::vector<std::string>& pairs, const std::string& tool = "") {
        // Written through mem, so preparing a bag does not count as a write. The reload then makes
        // the live bag match the text.
        store.mem.SetString("bag", BagText(pairs));
        store.mem.SetString("tool", tool);
        NewInvStore::Reload();
    }

    BagCountingStore store;
    LogRecorder log;

private:
    std::string mSavedRoot;
};
