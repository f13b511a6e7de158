// The world's clocks: frame delta, unscaled delta, scaled game time, unscaled time
// and the global time scale (0 stops scaled time).
#pragma once

namespace eng {

struct FrameClock {
    float deltaTime = 0.0f;         // scaled seconds of the current frame
    float unscaledDeltaTime = 0.0f; // seconds of the current frame
    double time = 0.0;              // scaled seconds since start
    double unscaledTime = 0.0;      // seconds since start; the "real time" of the game
    float timeScale = 1.0f;
    long frameCount = 0;

    void Advance(float unscaledDt) {
        if (!(unscaledDt >= 0.0f)) unscaledDt = 0.0f;
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDt;
        ++frameCount;
    }
};

} // namespace eng
