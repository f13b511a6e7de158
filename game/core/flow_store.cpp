// The "flowmaterials" table.
#include "game/core/flow_store.h"

#include "engine/core/log.h"
#include "game/core/csv.h"
#include "game/core/table_row.h"

// Reads the flow table once and groups its rows by their stage field, so a stage leads straight to
// its flow. Both getters call Init themselves, so callers need no set-up; the map and the loaded
// flag are shared by all calls.
void FlowStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "flowmaterials";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(5)) continue;
        FlowMtrl m(row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4));
        // Checked only after the five reads, so a row with a field that failed to parse adds
        // nothing.
        if (row.Ok()) mFlows[m.stage].Add(m);
    }
}

const Flow& FlowStore::GetFlow(int stage) {
    Init();
    auto it = mFlows.find(stage);
    if (it != mFlows.end()) return it->second;
    eng::Log::Warning("Flow : " + std::to_string(stage) + " doesn't exist !");
    // Static, so the returned reference outlives the call.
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
