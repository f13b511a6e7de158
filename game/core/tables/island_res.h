// One row of the "resources" table: how many objects of a resource kind an island gets.
#pragma once

struct IslandRes {
    int islandID = 0;
    int iid = 0; // resource kind
    int min = 0; // objects placed, inclusive
    int max = 0;
};
