// Game-facing view of the current world's clocks.
#pragma once

namespace eng {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();         // scaled game time
    static double unscaledTime(); // unscaled, also the real time of headless runs
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    // Negative or non-finite scales are refused with a log line.
    static void SetTimeScale(float scale);
    static long frameCount();
};

} // namespace eng
