// The "material" table.
#include "game/core/mtrl_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

// Loads the material rows once, on first use, and collects those that belong to an item. One iid
// may own several rows, so a query returns a list.
void MtrlStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "material";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(3)) continue;
        Mtrl m{row.Int(0), row.Int(1), row.Int(2)};
        if (row.Ok()) mMtrls.push_back(m);
    }
}

std::vector<Mtrl> MtrlStore::GetMtrlList(int iid) {
    Init();
    std::vector<Mtrl> list;
    for (const Mtrl& m : mMtrls) {
        if (m.iid == iid) list.push_back(m);
    }
    // Holds copies in file order, and is empty when no row has this iid.
    return list;
}

const std::vector<Mtrl>& MtrlStore::GetAll() {
    Init();
    return mMtrls;
}

void MtrlStore::ResetForTests() {
    mMtrls.clear();
    mLoaded = false;
}
