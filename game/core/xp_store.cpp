// The "getexp" table.
#include "game/core/xp_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

void XPStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "getexp";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(2)) continue;
        int e = row.Int(0);
        int points = row.Int(1);
        if (!row.Ok()) continue;
        // One entry per event: a second row for the same event is a data error and
        // the first row stays.
        if (!mXP.emplace(e, points).second) row.Reject("event " + std::to_string(e) + " already has a row");
    }
}

int XPStore::GetXP(int e) {
    Init();
    auto it = mXP.find(e);
    return it == mXP.end() ? 0 : it->second;
}

const std::map<int, int>& XPStore::GetAll() {
    Init();
    return mXP;
}

void XPStore::ResetForTests() {
    mXP.clear();
    mLoaded = false;
}
