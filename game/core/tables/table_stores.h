// Loads all fourteen data tables at program start, in the order the game reads them.
#pragma once

#include <nlohmann/json.hpp>

class TableStores {
public:
    // item, blueprint, material, survival, box, buildcompose, tools, getexp, monster,
    // flowmaterials, shop, boat, island, resources. Each store loads once per run, so
    // a second call does nothing.
    static void InitAll();

    // The assets folder read and the rows each table holds, for the state dump (an
    // installed game proves it found its tables here).
    static nlohmann::json Dump();

    // Tests only: forgets every table so that the next use reads the files again
    // (for instance from another assets root).
    static void ResetAllForTests();
};
