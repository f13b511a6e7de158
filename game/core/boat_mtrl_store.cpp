// The "boat" table.
#include "game/core/boat_mtrl_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

// Reads the table on first use and keeps the rows that parse in full. The loaded flag is set
// before reading, so a failed load is not tried again until ResetForTests.
void BoatMtrlStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "boat";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(3)) continue;
        BoatMtrl m{row.Int(0), row.Int(1), row.Int(2)};
        if (row.Ok()) mMtrls.push_back(m);
    }
}

// Returns copies in table order; a level without rows gives an empty list.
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
