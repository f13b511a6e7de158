// Preference store speed: write-through sets, gets, open + read, and the p99 of a set.
#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"

#include <algorithm>
#include "bench_temp_folder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Info lines (backups, checkpoints) would drown the figures.
const bool kQuietLog = (eng::Log::SetQuiet(true), true);


void BM_SetInt(benchmark::State& state) {
    BenchTempFolder dir("saltwake-prefs-bench");
    eng::SqlitePrefStore store(dir.Path());
    int i = 0;
    for (auto _ : state) store.SetInt("hp", ++i);
}
BENCHMARK(BM_SetInt);

void BM_SetShortString(benchmark::State& state) {
    BenchTempFolder dir("saltwake-prefs-bench");
    eng::SqlitePrefStore store(dir.Path());
    std::string value(200, 'p');
    int i = 0;
    for (auto _ : state) {
        value[0] = static_cast<char>('a' + (++i % 26)); // a new value each time: no skipped no-op set
        store.SetString("playerPos", value);
    }
}
BENCHMARK(BM_SetShortString);

void BM_Set20KString(benchmark::State& state) {
    BenchTempFolder dir("saltwake-prefs-bench");
    eng::SqlitePrefStore store(dir.Path());
    std::string value(20 * 1024, 'b');
    int i = 0;
    for (auto _ : state) {
        value[i++ % value.size()] ^= 1; // always a new value
        store.SetString("bag", value);
    }
}
BENCHMARK(BM_Set20KString);

void BM_GetInt(benchmark::State& state) {
    BenchTempFolder dir("saltwake-prefs-bench");
    eng::SqlitePrefStore store(dir.Path());
    for (int k = 0; k < 2000; ++k) store.SetInt(std::to_string(k) + "stct", k);
    int k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(std::to_string(++k % 2000) + "stct"));
}
BENCHMARK(BM_GetInt);

void BM_OpenAndRead2000Keys(benchmark::State& state) {
    BenchTempFolder dir("saltwake-prefs-bench");
    std::vector<std::string> keys;
    {
        eng::SqlitePrefStore store(dir.Path());
        for (int k = 0; k < 2000; ++k) {
            keys.push_back(std::to_string(k) + "stct");
            store.SetString(keys.back(), "24,1,0.5,0,1.25,0,0,0,1," + std::to_string(k));
        }
    }
    for (auto _ : state) {
        auto store = std::make_unique<eng::SqlitePrefStore>(dir.Path());
        std::size_t bytes = 0;
        for (const std::string& key : keys) bytes += store->GetString(key).size();
        benchmark::DoNotOptimize(bytes);
        state.PauseTiming(); // closing (thread join, final checkpoint) is not part of a start
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndRead2000Keys)->Unit(benchmark::kMillisecond);

// 10,000 sets of a mix like the game's (vitals every frame, a bag list now and then),
// each timed alone, while the checkpoint thread runs; p99 and max as counters.
void BM_SetP99Over10000(benchmark::State& state) {
    BenchTempFolder dir("saltwake-prefs-bench");
    eng::SqlitePrefStore store(dir.Path());
    std::string bag(600, 'x');
    std::vector<double> micros(10000);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            auto start = std::chrono::steady_clock::now();
            if (i % 10 == 0) {
                bag[i % bag.size()] ^= 1;
                store.SetString("bag", bag);
            } else {
                store.SetFloat("vp", static_cast<float>(i) * 0.01f);
            }
            micros[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        state.counters["p50_us"] = sorted[sorted.size() / 2];
        state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
        state.counters["max_us"] = sorted.back();
    }
}
BENCHMARK(BM_SetP99Over10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// 5,000 sets a second for 30 s (the tick of a game run at a high time scale, and more),
// paced by the clock: the write-ahead log must stay bounded while the checkpoint thread
// keeps up, and a set must stay quick while it does. Counters: the log's largest size
// (sampled after every set), the p50/p99/max of a set, the sets that started more than
// 10 ms late (after a set that was held back), and how often the log started again.
void BM_FiveThousandSetsASecondFor30s(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    constexpr int kRate = 5000;
    constexpr int kSeconds = 30;
    BenchTempFolder dir("saltwake-prefs-bench");
    eng::SqlitePrefStore store(dir.Path());
    const std::string wal = dir.Path() + "/prefs.db-wal";
    std::string bag(600, 'x');
    std::vector<double> micros(static_cast<std::size_t>(kRate) * kSeconds);
    for (auto _ : state) {
        std::uintmax_t walMax = 0;
        int late = 0;
        int restarts = 0;
        int lastFrames = 0;
        const auto start = clock::now();
        for (std::size_t i = 0; i < micros.size(); ++i) {
            const auto due = start + std::chrono::microseconds(static_cast<long long>(i) * 1000000 / kRate);
            if (clock::now() < due) std::this_thread::sleep_until(due);
            else if (clock::now() - due > std::chrono::milliseconds(10)) ++late;
            const auto t0 = clock::now();
            if (i % 10 == 0) {
                bag[i % bag.size()] ^= 1;
                store.SetString("bag", bag);
            } else {
                store.SetInt("time", static_cast<int>(i));
            }
            micros[i] = std::chrono::duration<double, std::micro>(clock::now() - t0).count();
            restarts += store.LogFrames() < lastFrames;
            lastFrames = store.LogFrames();
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(wal, ec);
            if (!ec) walMax = std::max(walMax, size);
        }
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        state.counters["wal_max_MB"] = static_cast<double>(walMax) / (1024.0 * 1024.0);
        state.counters["p50_us"] = sorted[sorted.size() / 2];
        state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
        state.counters["max_us"] = sorted.back();
        state.counters["late_sets"] = late;
        state.counters["log_restarts"] = restarts;
    }
}
BENCHMARK(BM_FiveThousandSetsASecondFor30s)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
