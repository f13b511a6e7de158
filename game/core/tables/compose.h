// One row of the "buildcompose" table: a product a structure's queue makes (crop plots
// and the shipway have rows too: growing times and the boat parts).
#pragma once

struct Compose {
    int iid = 0;  // product
    int num = 0;  // units per run
    int bid = 0;  // item id of the structure that makes it
    int time = 0; // seconds per run
};
