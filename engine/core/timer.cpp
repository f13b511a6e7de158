// Real-time delayed actions.
#include "engine/core/timer.h"

#include "engine/core/world.h"

namespace eng {

void Timer::FadeDoSomething(float seconds, std::function<void()> action) {
    Timer* t = Instance();
    if (!t) t = World::Current().CreateObject("Timer")->AddComponent<Timer>();
    t->mEntries.push_back({std::move(action), World::Current().clock().unscaledTime, seconds, true});
}

void Timer::Update() {
    const double now = world().clock().unscaledTime;
    // Actions may add entries; run the due ones from a copy.
    std::vector<std::function<void()>> due;
    std::erase_if(mEntries, [&](FadeAdStruct& e) {
        if (e.allowDoSomething && now - e.StartTime > e.fadeTime) {
            due.push_back(std::move(e.fadeDelegate));
            return true;
        }
        return false;
    });
    for (auto& fn : due)
        if (fn) fn();
}

} // namespace eng
