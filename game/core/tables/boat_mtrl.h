// One row of the "boat" table: a material the raft upgrade to a level consumes.
#pragma once

struct BoatMtrl {
    int level = 0; // raft level the upgrade reaches
    int iid = 0;
    int num = 0;
};
