// Developer console commands for the bag: give, bag.
#pragma once

class InventoryConsole {
public:
    // Registers the commands once at boot; they act only through the stores' own operations.
    static void Register();
};
