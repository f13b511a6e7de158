// One row of the "shop" table: an item pack sold for coins on one shop tab.
#pragma once

struct Shop {
    int sort = 0;  // shop tab number
    int iid = 0;
    int num = 0;   // units bought
    int price = 0; // coins
    int type = 0;  // 1 = highlighted entry
};
