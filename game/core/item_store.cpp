// The "item" table.
#include "game/core/item_store.h"

#include "engine/core/log.h"
#include "game/core/csv.h"
#include "game/core/table_row.h"

// Loads the item rows once, on first use, and finds them by a linear scan on iid. Lookups by
// reference always return some item, so callers that must know whether an id exists ask HasItem
// first.
void ItemStore::Init() {
    if (mLoaded) return;
    mLoaded = true;
    static const std::string kTable = "item";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(6)) continue;
        Item item{row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Int(5)};
        if (row.Ok()) mItems.push_back(std::move(item));
    }
}

const Item& ItemStore::GetItem(int iid) {
    Init();
    for (const Item& item : mItems) {
        if (item.iid == iid) return item;
    }
    // Only a failed GetItem logs; HasItem stays silent, which suits ids that may be absent.
    eng::Log::Warning("Item : " + std::to_string(iid) + " doesn't exist !");
    static const Item kNone{};
    // The first item stands in for a missing one, so its iid differs from the one asked for.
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
