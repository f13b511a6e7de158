// Number texts.
#include "engine/ui/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

// Turns numbers into display text without touching any shared state. Grouped and Seconds work on
// integers alone, while Short scales to a unit and uses Fixed for the digits.
std::string NumberFormat::Grouped(long long value) {
    // Negating in unsigned arithmetic also works for the lowest long long, whose magnitude does
    // not fit the signed type.
    const unsigned long long mag = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(mag);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where the digits left are a multiple of three: with 7 digits, before
        // indexes 1 and 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return value < 0 ? "-" + out : out;
}

std::string NumberFormat::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string NumberFormat::Short(long long value) {
    const double v = static_cast<double>(value);
    const double a = std::fabs(v);
    auto one = [](double x, const char* unit) {
        // Cuts instead of rounding, so a count is not overstated: 99999999 gives 9999.9万, not
        // 10000万.
        std::string s = Fixed(std::floor(x * 10.0) / 10.0, 1);
        // Whole values lose the decimal: 30000 gives 3.0 and then 3万.
        if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
        return s + unit;
    };
    if (a >= 1e8) return (value < 0 ? "-" : "") + one(a / 1e8, "亿");
    if (a >= 1e4) return (value < 0 ? "-" : "") + one(a / 1e4, "万");
    return std::to_string(value);
}

std::string NumberFormat::Seconds(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    if (seconds >= 3600)
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

} // namespace eng
