// The "shop" table: the item packs of each shop tab.
#pragma once

#include "game/core/tables/shop.h"

#include <vector>

class ShopStore {
public:
    static void Init();

    // A new list of the rows of tab sort, in table order; empty when none.
    static std::vector<Shop> GetShopList(int sort);

    static const std::vector<Shop>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<Shop> mShops;
    static inline bool mLoaded = false;
};
