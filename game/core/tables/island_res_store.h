// The "resources" table: the resource objects placed on each island.
#pragma once

#include "game/core/tables/island_res.h"

#include <vector>

class IslandResStore {
public:
    static void Init();

    // The first row for that island and resource kind, or nullptr.
    static const IslandRes* GetIslandRes(int islandID, int iid);

    // A new list of the island's rows in table order; empty when none.
    static std::vector<IslandRes> GetIslandResList(int islandID);

    static const std::vector<IslandRes>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<IslandRes> mRes;
    static inline bool mLoaded = false;
};
