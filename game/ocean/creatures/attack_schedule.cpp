// The daily attack draw.
#include "game/ocean/creatures/attack_schedule.h"

#include <algorithm>
#include <cmath>

AttackSchedule::Plan AttackSchedule::From(int presentTime, bool night, int stage, float v, float w, float t01) {
    Plan plan;
    const int d = ((presentTime % DAY) + DAY) % DAY;
    int lo = 0, hi = 0;
    if (v > 0.8f) {
        if (night) return plan; // no attack today, and the day stays unmarked
        lo = 0;
        hi = DAY_TIME - d; // the rest of the day
    } else if (!night) {
        lo = DAY_TIME - d; // the coming night
        hi = DAY - d;
    } else {
        lo = 0;
        hi = DAY - d; // the rest of the night
    }
    // An empty window (the very last second of a stretch) gives no wait rather than none.
    if (hi > lo) {
        const int span = hi - lo;
        plan.delay = lo + std::min(span - 1, static_cast<int>(std::floor(t01 * static_cast<float>(span))));
    }
    plan.mark = true;
    if (w > 0.8f && stage == 3) plan.who = kind::octopus;
    else if (stage == 1) plan.who = kind::none;
    else plan.who = kind::shark;
    return plan;
}

AttackSchedule::Plan AttackSchedule::Draw(int presentTime, bool night, int stage, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float v = unit(random);
    const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    const float w = unit(random);
    return From(presentTime, night, stage, v, w, t < 1.0f ? t : 0.0f);
}

std::mt19937& AttackSchedule::Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
