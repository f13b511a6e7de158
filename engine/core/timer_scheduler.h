// Timer scheduler in milliseconds of unscaled time: AddTimer(start, interval, action)
// runs the action `start` ms from now and then every `interval` ms until removed
// (an interval of 0 repeats on every Tick). Tick() once per frame.
#pragma once

#include "engine/core/keyed_priority_queue.h"

#include <cstdint>
#include <functional>

namespace eng {

struct TimerData {
    int TimerId = 0;
    std::int64_t Interval = 0;
    std::int64_t NextTick = 0;
    std::function<void()> Action;
};

class TimerScheduler {
public:
    int AddTimer(std::int64_t start, std::int64_t interval, std::function<void()> action);
    void RemoveTimer(int timerId);
    void Tick();
    std::size_t Count() const { return mQueue.Count(); }

private:
    static std::int64_t NowMs();
    KeyedPriorityQueue<int, TimerData, std::int64_t> mQueue;
    int mNextId = 1;
};

} // namespace eng
