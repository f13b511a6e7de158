// Number texts for the screens: grouped thousands, fixed decimals and the short Chinese
// forms (万, 亿) for large counts.
#pragma once

#include <string>

namespace eng {

class NumberFormat {
public:
    static std::string Grouped(long long value);            // 1234567 -> "1,234,567"
    static std::string Fixed(double value, int decimals);   // printf rounding
    static std::string Short(long long value);              // 12345 -> "1.2万", 3e8 -> "3亿"
    static std::string Seconds(int seconds);                // 75 -> "01:15", 3700 -> "1:01:40"
};

} // namespace eng
