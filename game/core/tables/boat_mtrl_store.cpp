// The "boat" table.
#include "game/core/tables/boat_mtrl_store.h"

#include "game/core/tables/table_loader.h"

// Keeps the raft materials as a flat list with one row per material, so a level may span several
// rows. GetMtrlList copies out the matching ones, and the caller may change its list without
// touching the table.
void BoatMtrlStore::Init() {
    TableLoader::LoadList(mLoaded, "boat", 3, mMtrls, [](TableRow& row) {
        return BoatMtrl{row.Int(0), row.Int(1), row.Int(2)};
    });
}

std::vector<BoatMtrl> BoatMtrlStore::GetMtrlList(int level) {
    Init();
    std::vector<BoatMtrl> list;
    for (const BoatMtrl& m : mMtrls) {
        if (m.level == level) list.push_back(m);
    }
    return list;
}

const std::vector<BoatMtrl>& BoatMtrlStore::GetAll() {
    Init();
    return mMtrls;
}

void BoatMtrlStore::ResetForTests() {
    mMtrls.clear();
    mLoaded = false;
}
