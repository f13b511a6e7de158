// The "shop" table.
#include "game/core/tables/shop_store.h"

#include "game/core/tables/item_store.h"
#include "game/core/tables/table_loader.h"

void ShopStore::Init() {
    // The rows are checked against the item table, which must be read first: the reader
    // holds one table at a time.
    if (!mLoaded) ItemStore::Init();
    TableLoader::Load(
        mLoaded, "shop", 5,
        [](TableRow& row) { return Shop{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)}; },
        [](Shop&& s, TableRow& row) {
            // A row the shop could not sell honestly is left out: an item the game does
            // not know, nothing to give, or a price that would pay the player.
            if (!ItemStore::HasItem(s.iid)) return row.Reject("item " + std::to_string(s.iid) + " is not in the item table");
            if (s.num <= 0) return row.Reject("count " + std::to_string(s.num) + " is not positive");
            if (s.price < 0) return row.Reject("price " + std::to_string(s.price) + " is negative");
            mShops.push_back(s);
        });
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
    mShops.clear();
    mLoaded = false;
}
