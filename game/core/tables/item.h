// One row of the "item" table: an item's names, icon, stack size and type.
#pragma once

#include <string>

struct Item {
    int iid = 0;
    std::string name;        // English; screens translate it for display
    std::string description; // English
    std::string icon;        // sprite name
    int num = 0;             // most units per bag or chest slot; 1 = never stacks
    int type = 0;            // ItemType
};
