// One row of the "box" table: a possible content of a crate.
#pragma once

struct BoxMtrl {
    int iid = 0;    // the crate's item id
    int mid = 0;    // content item id
    int min = 0;    // units, inclusive
    int max = 0;
    int weight = 0; // draw weight
};
