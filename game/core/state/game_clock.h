// The local wall clock the game reads for real-time refills and offer periods.
#pragma once

#include <functional>

class GameClock {
public:
    static constexpr int kWrap = 1 << 30; // the reading wraps every 2^30 s (about 34 years)

    // Local date and time in whole seconds since 0001-01-01 00:00:00 (proleptic
    // Gregorian), modulo 2^30: 0 .. 2^30 - 1. Jumps when the player changes the clock or
    // the time zone changes (daylight saving).
    static int LocalSeconds();

    // Same count for a given local date and time (month 1..12, day 1..31).
    static long long SecondsFromYearOne(int year, int month, int day, int hour, int minute, int second);

    // Tests replace the clock; an empty function puts the real one back.
    static void SetSourceForTests(std::function<int()> source);

private:
    static inline std::function<int()> mSource;
};
