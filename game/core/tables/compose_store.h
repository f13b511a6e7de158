// The "buildcompose" table: what each structure's queue makes, how many and how long.
#pragma once

#include "game/core/tables/compose.h"

#include <vector>

class ComposeStore {
public:
    static void Init();

    // The first recipe for product iid; else the warning "Compose : <iid> doesn't
    // exist !" and the first recipe (an empty record when the table is empty).
    static const Compose& GetCompose(int iid);

    // A new list of the recipes made by structure bid (an item id), in table order.
    static std::vector<Compose> GetComposeList(int bid);

    static const std::vector<Compose>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<Compose> mComposes;
    static inline bool mLoaded = false;
};
