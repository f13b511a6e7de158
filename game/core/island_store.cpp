// The "island" table.
#include "game/core/island_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

// Loads the islands on first use and keeps them in file order, which matters because the first one
// doubles as the fallback for unknown ids. The getters run Init themselves.
void IslandStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "island";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        // The highest cell read below is 7, so shorter rows are skipped first.
        if (!row.Need(8)) continue;
        // Cell 3 is not read.
        Island island{row.Int(0), row.Int(1), row.Int(3), row.Int(4), row.Int(5), row.Text(6), row.Text(7)};
        if (row.Ok()) mIslands.push_back(std::move(island));
    }
}

const Island& IslandStore::GetIsland(int islandID) {
    Init();
    for (const Island& island : mIslands) {
        if (island.islandID == islandID) return island;
    }
    static const Island kNone{};
    // An unknown id yields the first island; compare islandID to notice it. The static kNone keeps
    // the reference valid when the table is empty.
    return mIslands.empty() ? kNone : mIslands.front();
}

const std::vector<Island>& IslandStore::GetAll() {
    Init();
    return mIslands;
}

void IslandStore::ResetForTests() {
    mIslands.clear();
    mLoaded = false;
}
