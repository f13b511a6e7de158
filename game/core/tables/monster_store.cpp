// The "monster" table.
#include "game/core/tables/monster_store.h"

#include "engine/core/log.h"
#include "game/core/tables/table_loader.h"

#include <string>

// Loads the creature values on first use. Island and creature together form the key, so one
// creature can have different values on different islands, and only a line that repeats the whole
// pair is logged and skipped.
void MonsterStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "monster", 6, mMonsters,
        [](TableRow& row) { return Monster{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Float(4), row.Int(5)}; },
        [](const Monster& m) { return "creature " + std::to_string(m.iid) + " of island " + std::to_string(m.islandID); });
}

const Monster& MonsterStore::GetMonster(int islandID, int iid) {
    Init();
    for (const Monster& m : mMonsters) {
        // Both values must match. A creature with a row for island 0 alone is not found for island
        // 2: the caller gets the warning and the first row of the table, not the creature's sea
        // values.
        if (m.islandID == islandID && m.iid == iid) return m;
    }
    eng::Log::Warning("Monster : " + std::to_string(iid) + " doesn't exist !");
    static const Monster kNone{};
    return mMonsters.empty() ? kNone : mMonsters.front();
}

const std::vector<Monster>& MonsterStore::GetAll() {
    Init();
    return mMonsters;
}

void MonsterStore::ResetForTests() {
    mMonsters.clear();
    mLoaded = false;
}
