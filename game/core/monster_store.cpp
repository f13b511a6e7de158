// The "monster" table.
#include "game/core/monster_store.h"

#include "engine/core/log.h"
#include "game/core/csv.h"
#include "game/core/table_row.h"

// Loads the monster rows once, on first use, and looks them up by island and monster id together,
// since the same iid may have a row per island. The getters call Init first.
void MonsterStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "monster";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(6)) continue;
        Monster m{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Float(4), row.Int(5)};
        if (row.Ok()) mMonsters.push_back(m);
    }
}

const Monster& MonsterStore::GetMonster(int islandID, int iid) {
    Init();
    for (const Monster& m : mMonsters) {
        // Both ids must match; the right iid on another island does not count.
        if (m.islandID == islandID && m.iid == iid) return m;
    }
    eng::Log::Warning("Monster : " + std::to_string(iid) + " doesn't exist !");
    static const Monster kNone{};
    // A miss returns the first row, whatever its island, or a default Monster if no rows loaded.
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
