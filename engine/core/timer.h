// Real-time delayed actions: run once after that many seconds of unscaled time, so they
// also pass while the game is paused. One instance lives for the whole program.
#pragma once

#include "engine/core/singleton_dont_destroy.h"

#include <functional>
#include <vector>

namespace eng {

class Timer : public SingletonDontDestroy<Timer> {
public:
    // Makes the program-wide instance on first use.
    static void FadeDoSomething(float seconds, std::function<void()> action);
    std::size_t pending() const { return mEntries.size(); }

    void Update() override;

private:
    struct FadeAdStruct {
        std::function<void()> fadeDelegate;
        double StartTime;
        float fadeTime;
        bool allowDoSomething;
    };
    std::vector<FadeAdStruct> mEntries;
};

} // namespace eng
