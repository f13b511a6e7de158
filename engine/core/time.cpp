// Time facade over the current world's clocks.
#include "engine/core/time.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>
#include <string>

namespace eng {

// Like the other getters, this goes through World::Current(), which aborts the program when no
// world is running.
float Time::deltaTime() { return World::Current().clock().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
double Time::time() { return World::Current().clock().time; }
double Time::unscaledTime() { return World::Current().clock().unscaledTime; }
float Time::timeScale() { return World::Current().clock().timeScale; }
long Time::frameCount() { return World::Current().clock().frameCount; }

void Time::SetTimeScale(float scale) {
    // NaN compares false with everything, so the < 0 test alone would let it through. Zero is
    // accepted.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("time scale " + std::to_string(scale) + " refused (must be finite and >= 0)");
        return;
    }
    World::Current().clock().timeScale = scale;
}

} // namespace eng
