// Fills the hub's bag, chest and crafting screen hooks with their screens.
#pragma once

class InventoryScreens {
public:
    static void Install();
};
