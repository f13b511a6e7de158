// The progress part of one raft tick (clock and the two drains) writing through to the
// SQLite preference store.
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "game/core/state/game_store.h"

#include "bench_temp_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {


void BM_GameStoreTick(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    BenchTempFolder folder("saltwake-spine-bench");
    {
        eng::SqlitePrefStore store(folder.Path());
        eng::Prefs::Install(&store);
        GameStore::ResetForTests();
        GameStore::Reload();
        for (auto _ : state) {
            GameStore::Clock();
            GameStore::AddVP(-GameStore::FactorVP() * 0.5f);
            GameStore::AddTP(-GameStore::FactorTP() * 0.5f);
            // Keep the vitals draining (and their rounded values changing) for the whole run.
            if (GameStore::TP() <= 0.0f) {
                GameStore::AddVP(100.0f);
                GameStore::AddTP(100.0f);
            }
        }
        eng::Prefs::Install(nullptr);
    }
    GameStore::ResetForTests();
}
BENCHMARK(BM_GameStoreTick);

} // namespace
