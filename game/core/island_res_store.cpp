// The "resources" table.
#include "game/core/island_res_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

// Reads the table once, on first use, and answers queries by scanning the rows in file order. The
// getters call Init themselves, so callers need no set-up step.
void IslandResStore::Init() {
    if (mLoaded) return;
    // Set before loading, so a load that yields no rows is not tried again until ResetForTests.
    mLoaded = true;
    static const std::string kTable = "resources";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(4)) continue;
        IslandRes r{row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
        // Checked after the cells are read, so a row that fails conversion is left out whole.
        if (row.Ok()) mRes.push_back(r);
    }
}

// The first matching row wins; the pointer refers into mRes and dies with ResetForTests.
const IslandRes* IslandResStore::GetIslandRes(int islandID, int iid) {
    Init();
    for (const IslandRes& r : mRes) {
        if (r.islandID == islandID && r.iid == iid) return &r;
    }
    return nullptr;
}

std::vector<IslandRes> IslandResStore::GetIslandResList(int islandID) {
    Init();
    std::vector<IslandRes> list;
    for (const IslandRes& r : mRes) {
        if (r.islandID == islandID) list.push_back(r);
    }
    return list;
}

const std::vector<IslandRes>& IslandResStore::GetAll() {
    Init();
    return mRes;
}

void IslandResStore::ResetForTests() {
    mRes.clear();
    mLoaded = false;
}
