// Timer scheduler over the keyed priority queue.
#include "engine/core/timer_scheduler.h"

#include "engine/core/world.h"

#include <cmath>
#include <vector>

namespace eng {

std::int64_t TimerScheduler::NowMs() {
    return static_cast<std::int64_t>(std::llround(World::Current().clock().unscaledTime * 1000.0));
}

int TimerScheduler::AddTimer(std::int64_t start, std::int64_t interval, std::function<void()> action) {
    int id = mNextId++;
    std::int64_t next = NowMs() + (start > 0 ? start : 0);
    mQueue.Enqueue(id, TimerData{id, interval, next, std::move(action)}, next);
    return id;
}

void TimerScheduler::RemoveTimer(int timerId) { mQueue.Remove(timerId); }

void TimerScheduler::Tick() {
    const std::int64_t now = NowMs();
    // Take everything due first: a handler may add or remove timers, and a timer with
    // interval 0 must not run twice in one tick.
    std::vector<TimerData> due;
    while (auto p = mQueue.PeekPriority()) {
        if (*p > now) break;
        due.push_back(mQueue.Dequeue()->second);
    }
    for (TimerData& t : due) {
        std::int64_t next = t.NextTick + (t.Interval > 0 ? t.Interval : 0);
        if (next <= now) next = t.Interval > 0 ? now + t.Interval - ((now - t.NextTick) % t.Interval) : now + 1;
        int id = t.TimerId;
        TimerData again{id, t.Interval, next, t.Action};
        mQueue.Enqueue(id, std::move(again), next);
        if (t.Action) t.Action(); // may RemoveTimer(id), which drops the re-queued entry
    }
}

} // namespace eng
