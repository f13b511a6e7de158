// A crate kind: its possible contents from the "box" table and their draw weights.
#pragma once

#include "game/core/tables/box_mtrl.h"

#include <functional>
#include <vector>

class Box {
public:
    // below(n) answers a uniform whole number in [0, n); n is at least 1.
    using Draw = std::function<int(int n)>;

    int iid = 0;
    int totalWeight = 0;
    std::vector<BoxMtrl> mtrlList; // file order

    void Add(const BoxMtrl& entry);

    // k entries: all of them in file order when k equals their number, none when k <= 0,
    // otherwise k weighted draws without replacement (a draw with nothing left adds
    // nothing). Entries of weight 0 are taken only by a draw over an all-zero rest.
    std::vector<BoxMtrl> GetList(int k, const Draw& below) const;
};
