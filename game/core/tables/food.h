// Marker record carried by a food or crop model: which item it shows.
#pragma once

struct Food {
    int Fid = 0;
};
