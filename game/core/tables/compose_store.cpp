// The "buildcompose" table.
#include "game/core/tables/compose_store.h"

#include "engine/core/log.h"
#include "game/core/tables/table_loader.h"

#include <string>

// Loads the recipes through TableLoader, naming a row by its product, as in "recipe 7". One lookup
// finds a recipe by product, the other gathers those of a structure, and both load the table first
// if needed.
void ComposeStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "buildcompose", 4, mComposes,
        [](TableRow& row) { return Compose{row.Int(0), row.Int(1), row.Int(2), row.Int(3)}; },
        [](const Compose& c) { return "recipe " + std::to_string(c.iid); });
}

const Compose& ComposeStore::GetCompose(int iid) {
    Init();
    for (const Compose& c : mComposes) {
        if (c.iid == iid) return c;
    }
    eng::Log::Warning("Compose : " + std::to_string(iid) + " doesn't exist !");
    static const Compose kNone{};
    // A miss still hands back a real recipe when the table has rows, so callers that must know
    // should compare iid with what they asked for.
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

// Clearing the rows invalidates references handed out earlier; clearing the flag makes the next
// lookup reload.
void ComposeStore::ResetForTests() {
    mComposes.clear();
    mLoaded = false;
}
