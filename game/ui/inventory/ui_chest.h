// The chest screen beside the bag: the open chest's 20 slots as a 5 x 4 grid. Opened when
// the castaway uses a chest; Escape, Tab and its close button close it with the bag.
#pragma once

#include "game/ui/inventory/ui_item_screen.h"

class UIChest : public UIItemScreen {
public:
    static constexpr int COLS = 5;
    static constexpr float X = 185.0f;

    static UIChest* Open(eng::World& w, eng::GameObject* parent);
    bool OnBack() override;
};
