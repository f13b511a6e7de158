// Text forms of stored values: float text, lists, positions, rounding.
#include "game/core/save/pref_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

// Converts stored values to text and back, with no state of its own. Writing goes through
// FloatText and Join; reading splits at commas and hands the parts to ParseInt or ParseFloat.
// Readers report bad input as an empty optional, and one bad part rejects the whole list or
// position. The number conversions ignore the locale, so the decimal point can never turn into the
// comma that separates parts.
std::string PrefText::FloatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Handled here because to_chars would keep the sign and write "-0".
    if (v == 0.0f) return "0"; // also -0
    std::array<char, 32> buf{};
    // General form with 7 significant digits: exponent form when the exponent is below
    // -4 or at least 7, trailing zeros dropped, at least two exponent digits.
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, 7);
    if (ec != std::errc{}) return "0";
    std::string s(buf.data(), end);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::optional<float> PrefText::ParseFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float v = 0.0f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // The end test refuses trailing characters, as in "1.5x". The finite test is needed as well,
    // since from_chars accepts "inf" and "nan".
    if (ec != std::errc{} || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> PrefText::ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int v = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, v);
    if (ec != std::errc{} || end != last) return std::nullopt;
    return v;
}

std::optional<int> PrefText::RoundHalfEven(double v) {
    if (std::isnan(v)) return std::nullopt;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    // Saturates before the cast below, which is undefined for values outside the int range.
    if (v >= kMax) return std::numeric_limits<int>::max();
    if (v <= kMin) return std::numeric_limits<int>::min();
    double r = std::floor(v);
    const double frac = v - r;
    // floor goes downward for negatives too, so the fraction is never below 0. 2.5 gives 2 and
    // stays, 3.5 gives 3 and rises to 4, -2.5 gives -3 and rises to -2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<int>(r);
}

// The views point into the caller's text and must not outlive it. A comma at the end yields a last
// empty part: "1," gives "1" and "".
std::vector<std::string_view> PrefText::SplitViews(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<std::vector<std::string>> PrefText::Split(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts;
    for (std::string_view v : SplitViews(text)) parts.emplace_back(v);
    return parts;
}

// An empty list becomes an empty text, which Split reads back as none.
std::string PrefText::Join(const std::vector<int>& values) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(values[i]);
    }
    return s;
}

std::optional<std::vector<int>> PrefText::ToInts(const std::vector<std::string>& parts) {
    std::vector<int> out;
    out.reserve(parts.size());
    for (const std::string& p : parts) {
        const auto v = ParseInt(p);
        // An empty part fails here too, so "1,,2" gives no list at all.
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::string PrefText::PosText(const glm::vec3& p) {
    return FloatText(p.x) + "," + FloatText(p.y) + "," + FloatText(p.z);
}

std::optional<glm::vec3> PrefText::ParsePos(std::string_view text) {
    const auto parts = Split(text);
    // Empty parts count, so "1,2,3," has four and is refused.
    if (!parts || parts->size() != 3) return std::nullopt;
    glm::vec3 p{};
    for (int i = 0; i < 3; ++i) {
        const auto v = ParseFloat((*parts)[static_cast<std::size_t>(i)]);
        if (!v) return std::nullopt;
        p[i] = *v;
    }
    return p;
}
