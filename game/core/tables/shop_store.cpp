// The "shop" table.
#include "game/core/tables/shop_store.h"

#include "game/core/tables/table_loader.h"

void ShopStore::Init() {
    TableLoader::LoadList(mLoaded, "shop", 5, mShops, [](TableRow& row) {
        return Shop{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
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
