// The local wall clock the game reads for real-time refills and offer periods.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class GameClock {
public:
    static constexpr int kWrap = 1 << 30; // the reading wraps every 2^30 s (about 34 years)

    // Local date and time in whole seconds since 0001-01-01 00:00:00 (proleptic
    // Gregorian), modulo 2^30: 0 .. 2^30 - 1. Jumps when the player changes the clock or
    // the time zone changes (daylight saving).
    static int LocalSeconds();

    // Same count for a given local date and time (month 1..12, day 1..31).
    static long long SecondsFromYearOne(int year, int month, int day, int hour, int minute, int second);

    // The same reading unwrapped: seconds since 0001-01-01 00:00:00 local time.
    static long long LocalSecondsFull();
    // Whole days since 0001-01-01 of the local date (the daily bonus counts these).
    static long long LocalDay() { return LocalSecondsFull() / 86400; }

    // "yyyy-MM-dd HH:mm:ss" for a count of seconds since year 1, and back. Parsing takes
    // exactly that form with a real calendar date; anything else gives nothing.
    static std::string DateTimeText(long long secondsFromYearOne);
    static std::optional<long long> ParseDateTime(std::string_view text);

    // Moves the clock the game reads by that many seconds for the rest of the run (the
    // developer console's "localtime": what a day or an hour later looks like).
    static void Shift(long long seconds) { mShift += seconds; }
    static long long shift() { return mShift; }

    // Tests replace the clock; an empty function puts the real one back.
    static void SetSourceForTests(std::function<long long()> source);

private:
    static inline std::function<long long()> mSource;
    static inline long long mShift = 0;
};
