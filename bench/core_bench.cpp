// Engine frame cost: 10,000 objects with one per-frame component each, and the timer
// machinery with 1,000 repeating tasks over a simulated minute.
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public eng::Component {
public:
    void Update() override { angle += 0.01f; }
    float angle = 0.0f;
};

class Host : public eng::Component {};

void BM_Frame10kObjects(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("o")->AddComponent<Spinner>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_Frame10kObjects)->Unit(benchmark::kMicrosecond);

// 1,000 tasks with periods from 0.5 s to 1.5 s over 60 simulated seconds at 60 fps:
// the time per due task is the run's time divided by the calls made.
void BM_RepeatingTasksMinute(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    long calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::World world;
        Host* host = world.CreateObject("host")->AddComponent<Host>();
        long count = 0;
        for (int i = 0; i < 1000; ++i)
            host->InvokeRepeating("task" + std::to_string(i), 0.1f, 0.5f + static_cast<float>(i) / 1000.0f,
                                  [&count] { ++count; });
        state.ResumeTiming();
        for (int f = 0; f < 3600; ++f) world.Step(1.0f / 60.0f);
        state.PauseTiming();
        calls += count;
        world.Clear();
        state.ResumeTiming();
    }
    state.counters["due_tasks"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["time_per_due_task"] = benchmark::Counter(
        static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RepeatingTasksMinute)->Unit(benchmark::kMillisecond);

} // namespace
