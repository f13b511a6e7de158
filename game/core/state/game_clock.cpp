// The local wall clock: seconds since year 1, wrapped at 2^30.
#include "game/core/state/game_clock.h"

#include <ctime>

namespace {
// Days from 0001-01-01 to the given date, proleptic Gregorian calendar.
long long DaysFromYearOne(long long y, int m, int d) {
    // Shift so the year starts in March; the leap day is then the year's last day.
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const int mp = (m + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long fromZero = era * 146097 + doe; // days since 0000-03-01
    return fromZero - 306;                         // 0000-03-01 .. 0001-01-01 is 306 days
}
} // namespace

long long GameClock::SecondsFromYearOne(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromYearOne(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
}

int GameClock::LocalSeconds() {
    if (mSource) return mSource();
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now); // main thread only
    if (!local) return 0;
    const long long s = SecondsFromYearOne(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour,
                                           local->tm_min, local->tm_sec);
    return static_cast<int>(((s % kWrap) + kWrap) % kWrap);
}

void GameClock::SetSourceForTests(std::function<int()> source) { mSource = std::move(source); }
