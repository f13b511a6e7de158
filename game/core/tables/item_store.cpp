// The "item" table.
#include "game/core/tables/item_store.h"

#include "engine/core/log.h"
#include "game/core/tables/table_loader.h"

#include <string>

// Loads the items into a static list on first use and answers look-ups by scanning it in file
// order. GetItem gives a usable reference even for an unknown id, so a caller that has to tell the
// two cases apart asks HasItem first.
void ItemStore::Init() {
    TableLoader::LoadUnique(
        mLoaded, "item", 6, mItems,
        [](TableRow& row) { return Item{row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Int(5)}; },
        [](const Item& it) { return "item " + std::to_string(it.iid); });
}

const Item& ItemStore::GetItem(int iid) {
    Init();
    for (const Item& item : mItems) {
        if (item.iid == iid) return item;
    }
    eng::Log::Warning("Item : " + std::to_string(iid) + " doesn't exist !");
    static const Item kNone{};
    // The fallback row keeps its own iid, so code that goes on with the result must not take it
    // for the id it asked for.
    return mItems.empty() ? kNone : mItems.front();
}

bool ItemStore::HasItem(int iid) {
    Init();
    for (const Item& item : mItems) {
        if (item.iid == iid) return true;
    }
    return false;
}

const std::vector<Item>& ItemStore::GetItems() {
    Init();
    return mItems;
}

void ItemStore::ResetForTests() {
    mItems.clear();
    mLoaded = false;
}
