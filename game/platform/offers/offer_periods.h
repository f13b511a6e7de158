// The two three-day special-offer periods, counted from the first start that had a
// server time: period 1 from "firstOpenTime", period 2 from "special_01" (its start),
// and "special_02" = 1 once offers ended for good. Worked out at program start from the
// server time (Platform::GetServerTime, modulo 2^30) and followed during play with the
// local clock (GameClock), so a clock set back ends the offers rather than extending them.
#pragma once

class OfferPeriods {
public:
    static constexpr int SPECIAL_TIME = 259200; // three days in seconds

    // At program start (and again when a test or the console injects a server time).
    static void Start();
    // 0 none, 1 first offer period, 2 second; moves on (and stores it) when the period ran out.
    static int GetSpecialType();
    // Server-based seconds since the start of the current period; 518400 when the local
    // clock went back behind the time stamp taken at start.
    static int GetTimeOffset();
    // Seconds left of the current period, -1 when there is no offer.
    static int GetSpecialTime();
    // The offer of the current period was bought: period 1 -> period 2 from now,
    // period 2 -> no offers for good.
    static void UpdateSpecialType();

    static int specialType() { return mSpecialType; }
    static long long startTime() { return mStartTime; }
    static void ResetForTests();

private:
    static void EndForGood();
    static void EnterPeriod2(long long start);
    static inline int mSpecialType = 0;
    static inline long long mStartTime = 0;
    static inline long long mServerTime = 0;
    static inline long long mTimeStamp = 0;
};
