// Fills the hub's bag and chest screen hooks with the bag and chest screens.
#pragma once

class InventoryScreens {
public:
    static void Install();
};
