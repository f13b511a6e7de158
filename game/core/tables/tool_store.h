// The "tools" table: durability and damage of the tools.
#pragma once

#include "game/core/tables/b_tool.h"

#include <vector>

class ToolStore {
public:
    static void Init();

    // The first row for iid, or nullptr when the item is not a tool with a row.
    static const BTool* GetTool(int iid);

    static const std::vector<BTool>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<BTool> mTools;
    static inline bool mLoaded = false;
};
