// The local wall clock: seconds since year 1, wrapped at 2^30.
#include "game/core/state/game_clock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace {
// Days from 0001-01-01 to the given date, proleptic Gregorian calendar.
long long DaysFromYearOne(long long y, int m, int d) {
    // Shift so the year starts in March; the leap day is then the year's last day.
    y -= m <= 2 ? 1 : 0;
    // Integer division rounds toward zero, so negative years are moved down by 399 first: year -1
    // falls in era -1 as its year 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // March becomes month 0 and February month 11.
    const int mp = (m + 9) % 12;
    // Five months from March hold 153 days, so this counts the days before month mp: April gives
    // 155 / 5 = 31, January 1532 / 5 = 306.
    const long long doy = (153 * mp + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long fromZero = era * 146097 + doe; // days since 0000-03-01
    return fromZero - 306;                         // 0000-03-01 .. 0001-01-01 is 306 days
}
} // namespace

long long GameClock::SecondsFromYearOne(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromYearOne(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
}

long long GameClock::LocalSecondsFull() {
    // The shift applies to a replaced source as well as to the real clock.
    if (mSource) return mSource() + mShift;
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now); // main thread only
    if (!local) return mShift;
    return SecondsFromYearOne(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min,
                              local->tm_sec) +
           mShift;
}

int GameClock::LocalSeconds() {
    const long long s = LocalSecondsFull();
    // The remainder of a negative number is negative in C++, and a shift can take the count below
    // 0. Adding kWrap brings it back into range: -5 becomes kWrap - 5.
    return static_cast<int>(((s % kWrap) + kWrap) % kWrap);
}

std::string GameClock::DateTimeText(long long s) {
    if (s < 0) s = 0;
    long long days = s / 86400;
    const long long rest = s % 86400;
    // Civil date from days since 0001-01-01 (the inverse of DaysFromYearOne).
    const long long z = days + 306; // days since 0000-03-01
    const long long era = z / 146097;
    const long long doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. On the era's last day, 146096, this gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, one year too
    // many.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverse of the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153
    // = 1, April.
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d %02d:%02d:%02d", y, m, d, static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

std::optional<long long> GameClock::ParseDateTime(std::string_view t) {
    // yyyy-MM-dd HH:mm:ss, 19 characters.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':') return std::nullopt;
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        const char* b = t.data() + at;
        auto [end, ec] = std::from_chars(b, b + len, out);
        // from_chars stops at the first character that is no digit, so the end test refuses "1 ".
        // It accepts a minus sign, which the test of b[0] refuses.
        return ec == std::errc() && end == b + len && b[0] != '-' && b[0] != '+';
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, se))
        return std::nullopt;
    // The month must be checked before it indexes kDays below.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The table allows 29 days for February, so other years need the second test: 2000-02-29
    // passes and 1900-02-29 does not.
    if (d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return std::nullopt;
    return SecondsFromYearOne(y, mo, d, h, mi, se);
}

void GameClock::SetSourceForTests(std::function<long long()> source) { mSource = std::move(source); }
