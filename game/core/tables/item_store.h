// The "item" table: every item, tool, structure, crop stage and creature by id.
#pragma once

#include "game/core/tables/item.h"

#include <vector>

class ItemStore {
public:
    // Loads the table once per run; later calls return at once.
    static void Init();

    // The first item with that id; for an unknown id the warning
    // "Item : <iid> doesn't exist !" and the first item of the table (an empty record
    // when the table is empty).
    static const Item& GetItem(int iid);

    // True when the table has the id (no warning).
    static bool HasItem(int iid);

    static const std::vector<Item>& GetItems();

    // Tests only: forgets the table so that the next use loads it again.
    static void ResetForTests();

private:
    static inline std::vector<Item> mItems;
    static inline bool mLoaded = false;
};
