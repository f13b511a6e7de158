// The "tools" table.
#include "game/core/tables/tool_store.h"

#include "game/core/tables/table_loader.h"

#include <string>

// Loads the tool rows into a static list on first use and finds them by item id; a line that
// repeats an id is logged and skipped.
void ToolStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "tools", 3, mTools, [](TableRow& row) { return BTool{row.Int(0), row.Int(1), row.Int(2)}; },
        [](const BTool& t) { return "tool " + std::to_string(t.iid); });
}

// A miss logs nothing, so the caller must test for nullptr before it reads the row.
const BTool* ToolStore::GetTool(int iid) {
    Init();
    for (const BTool& t : mTools) {
        if (t.iid == iid) return &t;
    }
    return nullptr;
}

const std::vector<BTool>& ToolStore::GetAll() {
    Init();
    return mTools;
}

void ToolStore::ResetForTests() {
    mTools.clear();
    mLoaded = false;
}
