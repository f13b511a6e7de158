// Routine waits, measured on the current world's clocks.
#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace eng {

// Stores in the promise what a routine waits for, then suspends it; Ready later tests that against
// the current world's clock or the condition. A new wait overwrites the one before.
std::suspend_always Routine::promise_type::await_transform(const WaitFrames& w) {
    kind = wait::frames;
    framesLeft = w.frames < 1 ? 1 : w.frames;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitSeconds& w) {
    kind = wait::scaled;
    until = World::Current().clock().time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitRealSeconds& w) {
    kind = wait::real;
    until = World::Current().clock().unscaledTime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitUntil& w) {
    kind = wait::until;
    condition = w.condition;
    return {};
}

bool Routine::promise_type::Ready() {
    const FrameClock& c = World::Current().clock();
    switch (kind) {
    case wait::none: return true;
    // Each call uses up a frame, so ask once per frame: WaitFrames{2} gives false, then true.
    case wait::frames: return --framesLeft <= 0;
    case wait::scaled: return c.time >= until;
    case wait::real: return c.unscaledTime >= until;
    // An empty condition counts as met; calling it would throw.
    case wait::until: return !condition || condition();
    }
    return true;
}

} // namespace eng
