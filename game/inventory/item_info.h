// A slot's content in the bag, a chest or the overflow list: item id and count.
#pragma once

struct ItemInfo {
    int iid = 0;
    int num = 0; // at least 1 in every slot; an empty slot holds no record

    bool operator==(const ItemInfo&) const = default;
};
