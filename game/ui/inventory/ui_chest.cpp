// The chest screen's layout.
#include "game/ui/inventory/ui_chest.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_anchor.h"
#include "game/inventory/chest_slots.h"
#include "game/ui/ui_manager.h"

// Builds the chest screen to the right of the middle and fills it from the current chest, adding
// the grid before LoadItems, which walks its cells. Its close button and back go through the hub,
// as the bag's do.
UIChest* UIChest::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIChest");
    // The bag's box, 330 wide around -170, ends at -5; this one, 270 wide around 185, starts at
    // 50, so they do not overlap.
    g->GetComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {X, 0});
    auto* c = g->AddComponent<UIChest>();
    c->Setup("chest", 21, false, true);
    eng::GameObject* box = c->MakeBox({270, 310});
    c->AddText("Title", box, "chest.title", {0, -132}, {240, 30}, 22);
    c->AddGrid(box, {-96, -84}, COLS, 0, ChestSlots::SIZE, false);
    c->AddButton("BtnChestClose", box, "screen.close", {0, 116}, {80, 36}, [] {
        if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
    });
    c->LoadItems();
    return c;
}

bool UIChest::OnBack() {
    if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
    return true;
}
