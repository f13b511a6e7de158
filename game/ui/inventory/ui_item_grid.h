// One cell of an item grid: the slot it shows and whether that slot is the bag's or the
// open chest's. Cells carry the tag "Grid" so a dropped item knows it landed on one.
#pragma once

#include "engine/core/component.h"

class UIItemGrid : public eng::Component {
public:
    static constexpr const char* TAG = "Grid";
    int Index = 0;
    bool IsBagGrid = true;
};
