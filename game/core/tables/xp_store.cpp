// The "getexp" table.
#include "game/core/tables/xp_store.h"

#include "game/core/tables/table_loader.h"

#include <string>
#include <utility>

void XPStore::Init() {
    const auto parse = [](TableRow& row) {
        const int e = row.Int(0);
        const int points = row.Int(1);
        return std::pair{e, points};
    };
    TableLoader::Load(mLoaded, "getexp", 2, parse, [](std::pair<int, int>&& entry, TableRow& row) {
        // One entry per event: a second row for the same event is a data error and
        // the first row stays.
        const auto [e, points] = entry;
        if (!mXP.emplace(e, points).second) row.Reject("event " + std::to_string(e) + " already has a row");
    });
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
