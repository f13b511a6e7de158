// The "boat" table: the materials of each raft level.
#pragma once

#include "game/core/tables/boat_mtrl.h"

#include <vector>

class BoatMtrlStore {
public:
    static void Init();

    // A new list of the rows of that raft level, in table order; empty when none.
    static std::vector<BoatMtrl> GetMtrlList(int level);

    static const std::vector<BoatMtrl>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<BoatMtrl> mMtrls;
    static inline bool mLoaded = false;
};
