// One row of the "island" table: an island's gate, sailing cost, beasts and texts.
#pragma once

#include <string>

struct Island {
    int islandID = 0;
    int openlvl = 0;         // castaway level needed to sail there
    int cost = 0;            // sailing power
    int min = 0;             // beasts placed, inclusive
    int max = 0;
    std::string name;        // English
    std::string description; // English, "*" where the text shows ","
};
