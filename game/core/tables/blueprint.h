// One row of the "blueprint" table: an item crafted by hand and the level it needs.
#pragma once

struct Blueprint {
    int iid = 0;
    int openlvl = 0;
};
