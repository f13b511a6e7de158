// One row of the "survival" table: what eating, drinking or using an item adds.
#pragma once

struct Survival {
    int iid = 0;
    int satiation = 0; // added to VP
    int drink = 0;     // added to TP
    int health = 0;    // added to HP
};
