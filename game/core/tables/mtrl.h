// One row of the "material" table: one ingredient of a product's recipe.
#pragma once

struct Mtrl {
    int iid = 0;      // product
    int material = 0; // ingredient item id
    int num = 0;      // units of the ingredient
};
