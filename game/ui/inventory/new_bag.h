// The bag screen: the quick-bar grid (bag slots 0..5) and the rest of the bag (slots 6..21)
// as a 4 x 4 grid, the trash can, the close button. Opened by Tab and the HUD's bag button
// through the hub; Tab, Escape and the close button close it (with the chest beside it).
#pragma once

#include "game/ui/inventory/ui_item_screen.h"

class NewBag : public UIItemScreen {
public:
    static constexpr int QUICK = 6;  // quick-bar cells
    static constexpr int REST = 16;  // the rest of the bag
    static constexpr float BESIDE_CHEST_X = -170.0f; // where the screen moves with a chest open

    static NewBag* Open(eng::World& w, eng::GameObject* parent);
    // Moves beside an open chest (or back to the middle).
    void SetBesideChest(bool on);
    bool OnBack() override;
};
