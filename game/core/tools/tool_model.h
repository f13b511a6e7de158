// The record a model in the castaway's hand carries: which tool it shows and that tool's
// full durability. The hand-tool code reads it to know what is held.
#pragma once

#include "engine/core/component.h"
#include "game/core/tables/food.h"
#include "game/core/tables/tools.h"

class ToolModel : public eng::Component {
public:
    Tools tools;
};

// The same for a food model (the filled cup in hand, the fish on the float).
class FoodModel : public eng::Component {
public:
    Food food;
};
