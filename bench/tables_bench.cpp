// Start-up cost of reading and parsing all fourteen shipped data tables.
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/table_stores.h"

#include <benchmark/benchmark.h>

static void BM_LoadAllTables(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::Assets::SetRoot(SALTWAKE_BENCH_ASSETS);
    for (auto _ : state) {
        TableStores::ResetAllForTests();
        TableStores::InitAll();
        benchmark::DoNotOptimize(ItemStore::GetItems().data());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);
