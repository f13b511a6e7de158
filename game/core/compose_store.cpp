// The "buildcompose" table.
#include "game/core/compose_store.h"

#include "engine/core/log.h"
#include "game/core/csv.h"
#include "game/core/table_row.h"

// Loads the table on first use, drops rows that do not parse, and answers by item id or by bid
// with a linear search. The flag goes up first, so a failed load is not repeated.
void ComposeStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "buildcompose";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(4)) continue;
        Compose c{row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
        if (row.Ok()) mComposes.push_back(c);
    }
}

// The first match wins. An unknown id gives the table's first row, or a default record when the
// table is empty, so a caller that must notice a miss has to compare the iid.
const Compose& ComposeStore::GetCompose(int iid) {
    Init();
    for (const Compose& c : mComposes) {
        if (c.iid == iid) return c;
    }
    eng::Log::Warning("Compose : " + std::to_string(iid) + " doesn't exist !");
    static const Compose kNone{};
    return mComposes.empty() ? kNone : mComposes.front();
}

std::vector<Compose> ComposeStore::GetComposeList(int bid) {
    Init();
    std::vector<Compose> list;
    for (const Compose& c : mComposes) {
        if (c.bid == bid) list.push_back(c);
    }
    return list;
}

const std::vector<Compose>& ComposeStore::GetAll() {
    Init();
    return mComposes;
}

void ComposeStore::ResetForTests() {
    mComposes.clear();
    mLoaded = false;
}
