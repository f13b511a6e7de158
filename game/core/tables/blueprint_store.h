// The "blueprint" table: the hand-crafted items in crafting-list order.
#pragma once

#include "game/core/tables/blueprint.h"

#include <vector>

class BlueprintStore {
public:
    static void Init();

    // The first blueprint for iid; else the warning "Blueprint : <iid> doesn't exist !"
    // and the first blueprint (an empty record when the table is empty).
    static const Blueprint& GetBlueprint(int iid);

    // All blueprints in table order (the order of the crafting list).
    static const std::vector<Blueprint>& GetBpList();

    // Position of the first blueprint for iid; 0 when there is none.
    static int GetIndex(int iid);

    static void ResetForTests();

private:
    static inline std::vector<Blueprint> mBlueprints;
    static inline bool mLoaded = false;
};
