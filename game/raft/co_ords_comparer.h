// Orders grid coordinates by row (up or down) and then by column, for the raft's edge runs.
#pragma once

#include "game/raft/co_ords.h"

class CoOrdsComparer {
public:
    explicit CoOrdsComparer(bool isUp) : mIsUp(isUp) {}

    // Negative, zero or positive: z first (ascending when up, descending otherwise),
    // then y ascending; x is not looked at.
    int Compare(const CoOrds& a, const CoOrds& b) const;
    // Strict weak order for std::sort.
    bool operator()(const CoOrds& a, const CoOrds& b) const { return Compare(a, b) < 0; }

private:
    bool mIsUp;
};
