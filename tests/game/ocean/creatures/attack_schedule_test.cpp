// The daily attack draw: which windows the delay comes from, which creature comes in
// which stage, when the day is left unmarked, and the empty window at the day's last second.
#include "game/ocean/creatures/attack_schedule.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using K = AttackSchedule::kind;

struct Case {
    const char* what;
    int time;
    bool night;
    int stage;
    float v, w, t;
    K who;
    bool mark;
    int delay;
};

TEST(AttackSchedule, WindowsCreaturesAndMarksFollowTheClockAndTheStage) {
    const Case cases[] = {
        // Day, v <= 0.8: the coming night [300 - d, 420 - d).
        {"day to the night, first second", 420 * 3 + 100, false, 2, 0.5f, 0.1f, 0.0f, K::shark, true, 200},
        {"day to the night, last second", 420 * 3 + 100, false, 2, 0.5f, 0.1f, 0.9999f, K::shark, true, 319},
        // Day, v > 0.8: the rest of the day [0, 300 - d).
        {"rest of the day", 420 + 100, false, 2, 0.9f, 0.1f, 0.5f, K::shark, true, 100},
        // The day's last second: the rest-of-day window is empty; the attack comes at once.
        {"empty window at d = 300", 300, false, 2, 0.9f, 0.1f, 0.5f, K::shark, true, 0},
        // Night, v <= 0.8: the rest of the night [0, 420 - d).
        {"rest of the night", 350, true, 2, 0.2f, 0.1f, 0.5f, K::shark, true, 35},
        // Night, v > 0.8: no attack and no mark.
        {"quiet night", 350, true, 3, 0.95f, 0.95f, 0.5f, K::none, false, 0},
        // Stage 1: never an attack, the day marked all the same.
        {"stage 1", 0, false, 1, 0.1f, 0.99f, 0.5f, K::none, true, 300 + 60},
        // Stage 3: the octopus when w > 0.8, else the shark; stage 2 never the octopus.
        {"stage 3 octopus", 0, false, 3, 0.1f, 0.81f, 0.0f, K::octopus, true, 300},
        {"stage 3 shark", 0, false, 3, 0.1f, 0.8f, 0.0f, K::shark, true, 300},
        {"stage 2 high w", 0, false, 2, 0.1f, 0.99f, 0.0f, K::shark, true, 300},
    };
    for (const Case& c : cases) {
        const AttackSchedule::Plan p = AttackSchedule::From(c.time, c.night, c.stage, c.v, c.w, c.t);
        EXPECT_EQ(p.who, c.who) << c.what;
        EXPECT_EQ(p.mark, c.mark) << c.what;
        if (c.mark) {
            EXPECT_EQ(p.delay, c.delay) << c.what;
        }
    }
}

TEST(AttackSchedule, DrawsStayInTheirWindowAndOneStageThreeAttackInFiveIsTheOctopus) {
    std::mt19937 random(11);
    int marked = 0, octopus = 0;
    for (int i = 0; i < 20000; ++i) {
        const int time = 420 * 5 + i % 420;
        const bool night = time % 420 > 300;
        const AttackSchedule::Plan p = AttackSchedule::Draw(time, night, 3, random);
        if (!p.mark) {
            EXPECT_TRUE(night) << "only a night leaves the day unmarked";
            continue;
        }
        ++marked;
        octopus += p.who == K::octopus;
        const int d = time % 420;
        EXPECT_GE(p.delay, 0);
        // Never past the end of the day.
        EXPECT_LT(p.delay, std::max(1, 420 - d)) << "time " << time;
    }
    const double share = static_cast<double>(octopus) / marked;
    EXPECT_NEAR(share, 0.2, 0.02);
}

} // namespace
