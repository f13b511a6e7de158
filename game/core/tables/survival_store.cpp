// The "survival" table.
#include "game/core/tables/survival_store.h"

#include "game/core/tables/table_loader.h"

#include <string>

// Loads the rows into a static list on first use and finds them by item id; a line that repeats an
// id is logged and skipped.
void SurvivalStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "survival", 4, mSurvivals,
        [](TableRow& row) { return Survival{row.Int(0), row.Int(1), row.Int(2), row.Int(3)}; },
        [](const Survival& s) { return "item " + std::to_string(s.iid); });
}

// A miss is an ordinary answer and logs nothing, so the caller must test for nullptr. A found row
// stays valid until ResetForTests.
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
