// Marker record carried by a tool model: which tool it shows and its durability.
#pragma once

struct Tools {
    int Iid = 0;
    int HP = 0;
};
