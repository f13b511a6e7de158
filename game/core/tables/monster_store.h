// The "monster" table: values of the shark, the octopus and each island's beasts.
#pragma once

#include "game/core/tables/monster.h"

#include <vector>

class MonsterStore {
public:
    static void Init();

    // The first row with both values; else the warning "Monster : <iid> doesn't
    // exist !" and the first row (an empty record when the table is empty).
    static const Monster& GetMonster(int islandID, int iid);

    static const std::vector<Monster>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<Monster> mMonsters;
    static inline bool mLoaded = false;
};
