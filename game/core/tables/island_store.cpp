// The "island" table.
#include "game/core/tables/island_store.h"

#include "game/core/tables/table_loader.h"

#include <string>

// Loads the islands into a static list on first use and finds them by id with a linear search. A
// line needs eight cells although seven are read, and a line that repeats an id is logged and
// skipped.
void IslandStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "island", 8, mIslands,
        [](TableRow& row) {
            // Cell 3 is not read.
            return Island{row.Int(0), row.Int(1), row.Int(3), row.Int(4), row.Int(5), row.Text(6), row.Text(7)};
        },
        [](const Island& island) { return "island " + std::to_string(island.islandID); });
}

const Island& IslandStore::GetIsland(int islandID) {
    Init();
    for (const Island& island : mIslands) {
        if (island.islandID == islandID) return island;
    }
    // Static, so that the returned reference outlives the call when there is no first row to fall
    // back on.
    static const Island kNone{};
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
