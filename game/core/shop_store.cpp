// The "shop" table.
#include "game/core/shop_store.h"

#include "game/core/csv.h"
#include "game/core/table_row.h"

void ShopStore::Init() {
    if (mLoaded) return;
    // Set before loading, so a table that yields no rows is not loaded again on every call.
    mLoaded = true;
    static const std::string kTable = "shop";
    CSV& csv = CSV::Instance();
    csv.LoadFile(kTable);
    for (std::size_t i = 0; i < csv.gameData.size(); ++i) {
        TableRow row(kTable, i + 1, csv.gameData[i]);
        if (!row.Need(5)) continue;
        Shop s{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
        // Checked after all five reads, so one bad field drops its row and the other rows still
        // load.
        if (row.Ok()) mShops.push_back(s);
    }
}

std::vector<Shop> ShopStore::GetShopList(int sort) {
    Init();
    std::vector<Shop> list;
    for (const Shop& s : mShops) {
        if (s.sort == sort) list.push_back(s);
    }
    return list;
}

const std::vector<Shop>& ShopStore::GetAll() {
    Init();
    return mShops;
}

void ShopStore::ResetForTests() {
    // Both must be reset together: rows left behind would be doubled by the next Init.
    mShops.clear();
    mLoaded = false;
}
