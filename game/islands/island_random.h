// The islands' dice: placements, beast counts, patrol points and yields draw from one
// generator per run (tests seed it to replay a visit).
#pragma once

#include <random>

class IslandRandom {
public:
    static std::mt19937& Engine();
    static void Seed(unsigned seed);
    static int Range(int lo, int hi);       // whole number in [lo, hi]; lo when hi < lo
    static float Range(float lo, float hi); // uniform in [lo, hi]
};
