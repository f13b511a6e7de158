// Developer console commands on the production queues and crop plots.
#pragma once

class CraftingConsole {
public:
    // "queue NO", "make NO IID", "take NO SLOT", "plots", "plant NO SEED", "reap NO",
    // "away SECONDS".
    static void Register();
};
