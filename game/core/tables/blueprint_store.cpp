// The "blueprint" table.
#include "game/core/tables/blueprint_store.h"

#include "engine/core/log.h"
#include "game/core/tables/table_loader.h"

#include <string>

// Loads the blueprint rows through TableLoader, naming a row by its iid, as in "blueprint 12".
// Lookups call Init first and scan in table order.
void BlueprintStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "blueprint", 2, mBlueprints, [](TableRow& row) { return Blueprint{row.Int(0), row.Int(1)}; },
        [](const Blueprint& bp) { return "blueprint " + std::to_string(bp.iid); });
}

const Blueprint& BlueprintStore::GetBlueprint(int iid) {
    Init();
    for (const Blueprint& bp : mBlueprints) {
        if (bp.iid == iid) return bp;
    }
    eng::Log::Warning("Blueprint : " + std::to_string(iid) + " doesn't exist !");
    // Static, so the returned reference stays valid after the call.
    static const Blueprint kNone{};
    return mBlueprints.empty() ? kNone : mBlueprints.front();
}

const std::vector<Blueprint>& BlueprintStore::GetBpList() {
    Init();
    return mBlueprints;
}

// A result of 0 means either the first blueprint or no match, so callers cannot tell them apart by
// the index alone.
int BlueprintStore::GetIndex(int iid) {
    Init();
    for (std::size_t i = 0; i < mBlueprints.size(); ++i) {
        if (mBlueprints[i].iid == iid) return static_cast<int>(i);
    }
    return 0;
}

void BlueprintStore::ResetForTests() {
    mBlueprints.clear();
    mLoaded = false;
}
