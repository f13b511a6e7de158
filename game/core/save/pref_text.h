// Text forms of stored values: float text, the "," list, the x,y,z position, and the
// round-half-even rule for floats kept as ints.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PrefText {
public:
    // At most 7 significant digits, "." as the point, exponent form below 1E-04 and from
    // 1E+07 on ("-2.5", "0.45", "1E-05", "1.234568E+07"). -0 is written "0"; NaN and the
    // infinities as "NaN", "Infinity", "-Infinity" (readers refuse those).
    static std::string FloatText(float v);

    // Whole text must be one decimal float; NaN and infinities are refused.
    static std::optional<float> ParseFloat(std::string_view text);
    // Whole text must be one decimal int in 32-bit range.
    static std::optional<int> ParseInt(std::string_view text);

    // Nearest integer, exact halves to the even neighbour; saturates at the int range.
    // NaN has no integer: none.
    static std::optional<int> RoundHalfEven(double v);

    // Splits on ","; empty parts are kept ("1,,2" -> three parts). An empty text is no
    // list: none, never one empty part.
    static std::optional<std::vector<std::string>> Split(std::string_view text);
    // The same as views into `text` (no copies); an empty text gives no parts.
    static std::vector<std::string_view> SplitViews(std::string_view text);
    static std::string Join(const std::vector<int>& values);

    // Every part an int; none when any part is not.
    static std::optional<std::vector<int>> ToInts(const std::vector<std::string>& parts);

    // "x,y,z" in float text, and back (exactly three finite floats, else none).
    static std::string PosText(const glm::vec3& p);
    static std::optional<glm::vec3> ParsePos(std::string_view text);
};
