// Device tier: which outcomes (good, new, quality grade) the device facts give.
#include "game/core/state/global_define.h"

#include <gtest/gtest.h>

namespace {

// Runs device facts through GlobalDefine::Compute and compares the four answers read back from its
// static getters. Because that state is shared, each row clears the quality limit before
// computing. The closing checks put a limit on top of computed facts, then remove it so that later
// tests start without one.
struct TierCase {
    const char* what;
    GlobalDefine::Facts facts;
    bool good, newPhone;
    int level, grade;
};

TEST(GlobalDefineTest, TierFromDeviceFacts) {
    const TierCase cases[] = {
        {"desktop", {1280, 768, "Desktop", 8192, 33}, true, true, 5, 2},
        {"tiny screen", {320, 240, "X", 4096, 33}, false, false, 4, 2},
        {"listed weak model", {1280, 720, "GT-P3110", 4096, 15}, false, false, 2, 0},
        {"little memory", {1280, 720, "X", 149, 15}, true, false, 2, 0},
        {"some memory", {1280, 720, "X", 300, 15}, true, true, 3, 1},
        {"plenty, narrow screen", {800, 480, "X", 2048, 15}, true, true, 3, 1},
        {"plenty, wide screen", {1920, 1080, "X", 2048, 15}, true, true, 5, 2},
        {"old system", {1920, 1080, "X", 2048, 9}, true, false, 2, 0},
        {"new system lifts", {1280, 720, "X", 149, 23}, true, true, 4, 2},
    };
    for (const TierCase& c : cases) {
        GlobalDefine::SetQualityLimit(std::nullopt);
        GlobalDefine::Compute(c.facts);
        EXPECT_EQ(GlobalDefine::IsGoodPhone(), c.good) << c.what;
        EXPECT_EQ(GlobalDefine::IsNewPhone(), c.newPhone) << c.what;
        EXPECT_EQ(GlobalDefine::PhoneLevel(), c.level) << c.what;
        EXPECT_EQ(GlobalDefine::QualityGrade(), c.grade) << c.what;
    }
    // A quality setting lowers the grade, never raises it.
    GlobalDefine::Compute({1280, 768, "Desktop", 8192, 33});
    // The facts alone give grade 2, as in the first table row, so the limit of 1 decides.
    GlobalDefine::SetQualityLimit(1);
    EXPECT_EQ(GlobalDefine::QualityGrade(), 1);
    GlobalDefine::Compute({1280, 720, "X", 300, 15});
    // These facts give grade 1, so a limit of 2 changes nothing: the smaller of the two numbers
    // wins.
    GlobalDefine::SetQualityLimit(2);
    EXPECT_EQ(GlobalDefine::QualityGrade(), 1);
    GlobalDefine::SetQualityLimit(std::nullopt);
}

} // namespace
