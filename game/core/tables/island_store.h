// The "island" table: the six islands of the sea chart.
#pragma once

#include "game/core/tables/island.h"

#include <vector>

class IslandStore {
public:
    static void Init();

    // The first row for islandID, else the first row, silently (the raft, id 0, has
    // no row); an empty record when the table is empty.
    static const Island& GetIsland(int islandID);

    static const std::vector<Island>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<Island> mIslands;
    static inline bool mLoaded = false;
};
