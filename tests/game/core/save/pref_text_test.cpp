// Stored text forms: float text, round-half-even, the "," list and positions.
#include "game/core/save/pref_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Fixed form covers 0.0001 up to 1234567 here, while 1e-5 and 1e7 switch to an exponent with a
// sign and two digits. 12345678 has eight digits, so it is rounded to seven and becomes
// 1.234568E+07. Negative zero loses its sign.
TEST(PrefTextTest, FloatTextHasSevenSignificantDigitsAndExponentFormAtTheEnds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {-2.5f, "-2.5"},         {0.45f, "0.45"},           {0.3f, "0.3"},
        {1.5f, "1.5"},           {32.0f, "32"},             {100.0f, "100"},
        {0.0f, "0"},             {-0.0f, "0"},              {1.0f / 3.0f, "0.3333333"},
        {0.0001f, "0.0001"},     {0.00012345f, "0.00012345"}, {1e-5f, "1E-05"},
        {-1.5e-7f, "-1.5E-07"},  {1234567.0f, "1234567"},   {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},         {3.4028235e38f, "3.402823E+38"}, {-63.99999f, "-63.99999"},
        {1e-45f, "1.401298E-45"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(PrefText::FloatText(v), text) << v;
    EXPECT_EQ(PrefText::FloatText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(PrefText::FloatText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// The check needs a tolerance because the text can drop digits: 12345678 is written as
// 1.234568E+07 and reads back as 12345680, off by 2 where about 12 is allowed.
TEST(PrefTextTest, FloatTextReadsBackWithinSevenDigits) {
    for (float v : {-2.5f, 0.3f, 1.0f / 3.0f, 1e-5f, 12345678.0f, 31.4159265f, -0.001f}) {
        const auto back = PrefText::ParseFloat(PrefText::FloatText(v));
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << v;
    }
}

// The whole text must be the number, so a space on either side or a second point refuses it. A
// value beyond the float range, such as 1e99, is refused too and does not become infinity.
TEST(PrefTextTest, ParseFloatRefusesAnythingButOneFiniteNumber) {
    for (const char* bad : {"", " 1", "1 ", "1,5", "abc", "NaN", "Infinity", "inf", "1e99", "--1", "0x10", "1.2.3"})
        EXPECT_FALSE(PrefText::ParseFloat(bad).has_value()) << bad;
    EXPECT_EQ(PrefText::ParseFloat("1E-05"), 1e-5f);
    EXPECT_EQ(PrefText::ParseFloat("-2.5"), -2.5f);
    EXPECT_EQ(PrefText::ParseFloat("7"), 7.0f);
}

// Only exact ties go to the even neighbour: 2.5 gives 2, but 2.5001 gives 3. Values outside the
// int range stop at its limits, so 1e20 gives 2147483647.
TEST(PrefTextTest, RoundHalfEven) {
    const std::vector<std::pair<double, int>> cases = {
        {98.5, 98},  {99.5, 100}, {0.5, 0},      {1.5, 2},     {2.5, 2},   {-0.5, 0},   {-1.5, -2},
        {-2.5, -2},  {2.4999, 2}, {2.5001, 3},   {-2.6, -3},   {0.0, 0},   {49.75, 50}, {1e20, 2147483647},
        {-1e20, -2147483647 - 1}, {2147483647.0, 2147483647},
    };
    for (const auto& [v, r] : cases) EXPECT_EQ(PrefText::RoundHalfEven(v), r) << v;
    // NaN has no nearest int, so the result is empty and the caller must check it before use.
    EXPECT_FALSE(PrefText::RoundHalfEven(std::nan("")).has_value());
}

// Empty parts hold their places, so "1001,5,,,3000,1" gives six parts and later fields do not
// shift.
TEST(PrefTextTest, SplitKeepsEmptyPartsButAnEmptyTextIsNoList) {
    EXPECT_FALSE(PrefText::Split("").has_value());
    EXPECT_EQ(PrefText::Split("5"), (std::vector<std::string>{"5"}));
    EXPECT_EQ(PrefText::Split("1,,2"), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(PrefText::Split(","), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(PrefText::Split("1001,5,,,3000,1"), (std::vector<std::string>{"1001", "5", "", "", "3000", "1"}));
}

// One bad part refuses the whole list, including a number too big for an int. Join of no numbers
// gives "", which Split reports as no list, so an empty list does not survive the round trip.
TEST(PrefTextTest, IntListsJoinWithoutSpacesAndParseStrictly) {
    EXPECT_EQ(PrefText::Join({}), "");
    EXPECT_EQ(PrefText::Join({4001, -2, 0}), "4001,-2,0");
    EXPECT_EQ(PrefText::ToInts({"1", "-2"}), (std::vector<int>{1, -2}));
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {""}, {"1", ""}, {"1.5"}, {" 1"}, {"99999999999"}, {"+1"}})
        EXPECT_FALSE(PrefText::ToInts(bad).has_value()) << bad.size();
}

TEST(PrefTextTest, PositionsAreThreeFloats) {
    EXPECT_EQ(PrefText::PosText({-2.5f, 0.3f, 1.5f}), "-2.5,0.3,1.5");
    EXPECT_EQ(PrefText::ParsePos("-2.5,0.3,1.5"), glm::vec3(-2.5f, 0.3f, 1.5f));
    for (const char* bad : {"", "1,2", "1,2,3,4", "a,b,c", "1,,3", "NaN,0,0", "1;2;3"})
        EXPECT_FALSE(PrefText::ParsePos(bad).has_value()) << bad;
}

} // namespace
