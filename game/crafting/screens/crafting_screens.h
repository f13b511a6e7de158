// Fills the hub's hooks for the production and crop screens, and the bag's drop onto the
// crop screen (the plot plants what fits it).
#pragma once

class CraftingScreens {
public:
    static void Install();
};
