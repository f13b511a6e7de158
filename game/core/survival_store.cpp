// The "survival" table.
#include "game/core/survival_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

// Copies the rows of the shared CSV reader into mSurvivals on first use; lookups then scan that
// list and return the first match or null.
void SurvivalStore::Init() {
    if (mLoaded) return;
    // Set before reading, so a missing file is not tried again on every lookup.
    mLoaded = true;
    static const std::string kTable = "survival";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        // Line numbers count from 1, hence i + 1.
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(4)) continue;
        Survival s{row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
        if (row.Ok()) mSurvivals.push_back(s);
    }
}

const Survival* SurvivalStore::GetSurvaival(int iid) {
    Init();
    for (const Survival& s : mSurvivals) {
        if (s.iid == iid) return &s;
    }
    return nullptr;
}

const std::vector<Survival>& SurvivalStore::GetAll() {
    Init();
    return mSurvivals;
}

void SurvivalStore::ResetForTests() {
    mSurvivals.clear();
    mLoaded = false;
}
