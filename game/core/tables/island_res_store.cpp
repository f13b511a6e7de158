// The "resources" table.
#include "game/core/tables/island_res_store.h"

#include "game/core/tables/table_loader.h"

#include <string>

// Keeps the rows in one static list that is filled on first use, as each look-up calls Init before
// it touches the list. A second line with the same pair of island and kind is logged and skipped,
// so the linear searches meet a pair at most once.
void IslandResStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "resources", 4, mRes,
        [](TableRow& row) { return IslandRes{row.Int(0), row.Int(1), row.Int(2), row.Int(3)}; },
        [](const IslandRes& r) { return "resource " + std::to_string(r.iid) + " of island " + std::to_string(r.islandID); });
}

// The pointer leads into the shared list and stays valid until ResetForTests clears it; the caller
// must test it for nullptr.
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
