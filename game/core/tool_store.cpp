// The "tools" table.
#include "game/core/tool_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

// Loads the tool rows on first use with its own line loop and finds them by a linear scan. Rows
// with the same iid are all kept: GetTool answers with the first, while GetAll lists each of them.
void ToolStore::Init() {
    if (mLoaded) return;
    // Set before the file is read, so a file that yields no rows is not read again at each
    // look-up.
    mLoaded = true;
    static const std::string kTable = "tools";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(3)) continue;
        BTool t{row.Int(0), row.Int(1), row.Int(2)};
        if (row.Ok()) mTools.push_back(t);
    }
}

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
