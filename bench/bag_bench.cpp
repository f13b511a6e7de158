// Bag benchmarks: one add to a nearly full bag written through to SQLite, and paying a
// five-item cost across the bag and ten chests (the store's work without the writes).
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "game/core/ids/iid.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/new_inv_store.h"

#include "bench_temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h> // getpid: one temp folder per run

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Times single inventory calls by hand with a steady clock, so that refilling and resetting
// between passes stay out of the result. Each benchmark loads the tables, installs a preference
// store, puts items in place, and then loops over one timed call. The installed store is a local
// object, so it is uninstalled before it goes out of scope. The payment benchmark is a template
// over the store type, which lets the same steps run with and without kept writes.
void LoadTables() {
    eng::Log::SetQuiet(true);
    eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
    TableStores::InitAll();
}

// A store that keeps nothing: the cost of the bag's own work without any writing.
class DiscardPrefStore final : public eng::PrefStore {
public:
    void SetInt(const std::string&, int) override {}
    void SetFloat(const std::string&, float) override {}
    void SetString(const std::string&, const std::string&) override {}
    // Reads go to mem, which the setters above never touch, so only a key written straight into
    // mem can be found.
    int GetInt(const std::string& k, int f) const override { return mem.GetInt(k, f); }
    float GetFloat(const std::string& k, float f) const override { return mem.GetFloat(k, f); }
    std::string GetString(const std::string& k, const std::string& f) const override { return mem.GetString(k, f); }
    bool HasKey(const std::string& k) const override { return mem.HasKey(k); }
    type TypeOf(const std::string& k) const override { return mem.TypeOf(k); }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    std::vector<std::string> Keys() const override { return mem.Keys(); }
    void Flush() override {}
    eng::MemoryPrefStore mem;
};

// 20 of 22 slots filled: hook, food, tools, materials; the plank stack in slot 9.
std::string NearlyFullBag() {
    const std::vector<std::string> slots = {"3000,1", "2003,4", "3001,1", "2001,3", "", "3003,1", "1002,30",
                                            "1003,30", "1004,12", "1001,1", "1005,8", "1006,9", "1007,30",
                                            "1009,3", "1010,7", "4001,1", "4002,1", "", "2011,5", "2010,4",
                                            "1002,17", "1003,2"};
    std::string out;
    // The result is a flat list of id,count pairs. An empty slot adds a lone comma, meaning two
    // empty fields, so slots 3 to 5 read "2001,3,,,3003,1". The 22 slots give 44 fields.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) out += ',';
        out += slots[i].empty() ? "," : slots[i];
    }
    return out;
}

void BM_AddToNearlyFullBagSqlite(benchmark::State& state) {
    LoadTables();
    // Declared before the store so that it outlives it: the database is closed before its folder
    // is deleted.
    BenchTempFolder dir("saltwake-bag-bench");
    {
        eng::SqlitePrefStore store(dir.Path());
        eng::Prefs::Install(&store);
        store.SetString("bag", NearlyFullBag());
        store.SetString("tool", "2,40,5,20");
        NewInvStore::Reload();
        for (auto _ : state) {
            // The stack starts at 1 and gains one per pass. After 28 passes it holds 29, and 28
            // are taken off before the clock starts, so the timed add keeps topping up a
            // part-filled stack.
            if (NewInvStore::GetBagItem(9)->num >= 29) {
                NewInvStore::ConsumeBagItem(9, Iid::PLANK, 28); // back to 1, untimed
            }
            const auto start = Clock::now();
            const bool ok = NewInvStore::AddBagItem(Iid::PLANK, 1);
            const auto end = Clock::now();
            benchmark::DoNotOptimize(ok);
            // The time is given in seconds and counts only because the benchmark is registered
            // with UseManualTime.
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        }
        eng::Prefs::Install(nullptr);
    }
}
BENCHMARK(BM_AddToNearlyFullBagSqlite)->UseManualTime()->Unit(benchmark::kMicrosecond);

template <class Store>
void PayAcrossTenChests(benchmark::State& state) {
    LoadTables();
    Store store;
    eng::Prefs::Install(&store);
    std::vector<std::unique_ptr<ChestSlots>> chests;
    for (int c = 0; c < 10; ++c) {
        chests.push_back(std::make_unique<ChestSlots>(c + 1));
        // NewInvStore gets a raw pointer while the vector keeps ownership, so each chest is
        // removed again before the vector is destroyed.
        NewInvStore::AddChest(chests.back().get());
    }
    // Each material: a little in the bag, the rest spread over the chests (two units per chest).
    const std::vector<ItemInfo> cost = {{Iid::PLANK, 20}, {Iid::SCRAP, 18}, {Iid::THATCH, 16}, {Iid::ROPE, 14},
                                        {Iid::NAIL, 12}};
    // Pay uses the items up, so each pass starts by restoring the same stock, outside the timed
    // part.
    auto refill = [&] {
        store.SetString("bag", "3000,1,,,,,,,,,,,1001,4,1002,2,1003,2,1010,2,1007,2" + std::string(30, ','));
        eng::Prefs::DeleteKey("tool");
        NewInvStore::Reload();
        for (auto& chest : chests) {
            std::vector<std::string> fields(2 * ChestSlots::SIZE);
            // The five materials go to slots 3, 6, 9, 12 and 15; the last fills fields 30 and 31,
            // so a chest needs at least 16 slots. Ten chests with two units each hold 20 of every
            // material, which covers the largest amount in the cost, 20 planks.
            int slot = 3;
            for (const ItemInfo& row : cost) {
                fields[2 * slot] = std::to_string(row.iid);
                fields[2 * slot + 1] = "2";
                slot += 3;
            }
            fields[0] = "2003";
            fields[1] = "5";
            chest->Load(fields);
        }
    };
    for (auto _ : state) {
        refill();
        const auto start = Clock::now();
        const bool ok = NewInvStore::Pay(cost);
        const auto end = Clock::now();
        // A refused payment would time only the refusal, so the run is reported as an error
        // instead.
        if (!ok) state.SkipWithError("cost not affordable");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    for (auto& chest : chests) NewInvStore::RemoveChest(chest.get());
    eng::Prefs::Install(nullptr);
}

void BM_PayFiveItemsTenChestsNoWrites(benchmark::State& state) { PayAcrossTenChests<DiscardPrefStore>(state); }
void BM_PayFiveItemsTenChestsMemoryStore(benchmark::State& state) {
    PayAcrossTenChests<eng::MemoryPrefStore>(state);
}
BENCHMARK(BM_PayFiveItemsTenChestsNoWrites)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PayFiveItemsTenChestsMemoryStore)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
