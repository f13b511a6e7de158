// The islands' random numbers.
#include "game/islands/island_random.h"

// Keeps one generator, seeded from random_device on first use, behind both Range overloads, which
// return lo for an empty or reversed range.
std::mt19937& IslandRandom::Engine() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

void IslandRandom::Seed(unsigned seed) { Engine().seed(seed); }

int IslandRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(Engine());
}

float IslandRandom::Range(float lo, float hi) {
    // Written as a negation so that a NaN bound also gives lo.
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(Engine());
}
