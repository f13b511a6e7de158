// One row of the "monster" table: a creature's values at sea (island 0) or on an island.
#pragma once

struct Monster {
    int iid = 0;
    int islandID = 0; // 0 for the sea creatures
    int hp = 0;
    int atk = 0;      // damage per attack
    float time = 0;   // attack timing in seconds
    int runHP = 0;    // read, not used
};
