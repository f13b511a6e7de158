// Item types: the "item" table's type column, which decides what the bag and the info
// panel offer for an item.
#pragma once

class ItemType {
public:
    static constexpr int EMPTY = 0;
    static constexpr int UNUSE = 1; // material, no direct use
    static constexpr int EAT = 2;
    static constexpr int DRINK = 3;
    static constexpr int PUT = 4;   // placeable structure
    static constexpr int USE = 5;   // medicine and the like
    static constexpr int TOOL = 6;
};
