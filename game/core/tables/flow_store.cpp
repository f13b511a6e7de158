// The "flowmaterials" table.
#include "game/core/tables/flow_store.h"

#include "engine/core/log.h"
#include "game/core/tables/table_loader.h"

// Gathers the debris rows into one Flow per stage, created when its first row arrives. Flow::Add
// keeps the total weight up to date; a row with min 2 and max 5 adds 3.5.
void FlowStore::Init() {
    TableLoader::Load(
        mLoaded, "flowmaterials", 5,
        [](TableRow& row) { return FlowMtrl(row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)); },
        [](FlowMtrl&& m, TableRow&) { mFlows[m.stage].Add(m); });
}

const Flow& FlowStore::GetFlow(int stage) {
    Init();
    auto it = mFlows.find(stage);
    if (it != mFlows.end()) return it->second;
    eng::Log::Warning("Flow : " + std::to_string(stage) + " doesn't exist !");
    // Its total weight is 0, so a caller dividing by or drawing from the total must allow for
    // that.
    static const Flow kEmpty{};
    return kEmpty;
}

const std::map<int, Flow>& FlowStore::GetAll() {
    Init();
    return mFlows;
}

void FlowStore::ResetForTests() {
    mFlows.clear();
    mLoaded = false;
}
