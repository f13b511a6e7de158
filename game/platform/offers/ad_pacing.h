// Spacing of the small full-screen advertisements shown at scene transitions, the pause
// screen and the day banner: at most one per 30 s of the local clock, none for 90 s
// after the player tapped the rating or coin button.
#pragma once

class AdPacing {
public:
    static constexpr int kSpacing = 30;     // seconds between two advertisements
    static constexpr int kPushBack = 60;    // UpdateADTime: kSpacing + kPushBack of quiet

    // Asks the platform for a small full-screen advertisement unless one was asked for
    // in the last 30 s; true when it asked.
    static bool ShowAD();
    static void UpdateADTime();

    // The program object's first frames: once the platform reports no time left on its
    // loading screen (`hided` records it), the first advertisement is asked for once
    // (`showed` records it).
    static void StartupStep(bool& hided, bool& showed);

    static int lastPauseTime() { return mLastPauseTime; }
    static void ResetForTests() { mLastPauseTime = 0; }

private:
    static inline int mLastPauseTime = 0;
};
