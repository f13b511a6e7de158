// One row of the "tools" table: a tool's durability and damage.
#pragma once

struct BTool {
    int iid = 0;
    int hp = 0;  // uses of a new tool
    int atk = 0; // damage per hit
};
