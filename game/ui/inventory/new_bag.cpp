// The bag screen's layout.
#include "game/ui/inventory/new_bag.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/inventory/ui_item.h"
#include "game/ui/ui_manager.h"

// Builds the bag screen from the pieces of UIItemScreen and fills it from the store before handing
// it back. The box comes first because the texts, grids, trash can and button are its children,
// and LoadItems comes last because it walks the cells that AddGrid recorded. Closing, by button or
// by back, goes through the hub instead of ending this screen directly.
NewBag* NewBag::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "NewBag");
    auto* b = g->AddComponent<NewBag>();
    b->Setup("bag", 20, true, true);
    eng::GameObject* box = b->MakeBox({330, 310});
    b->AddText("Title", box, "bag.title", {0, -132}, {300, 30}, 22);
    b->AddText("InvTitle", box, "bag.quick", {-96, -114}, {120, 20}, 14);
    b->AddGrid(box, {-120, -80}, QUICK, 0, QUICK, true);
    // At a pitch of 48, slot 6 sits at (-120, -20) and slot 21, in column 3 of row 3, at (24,
    // 124).
    b->AddGrid(box, {-120, -20}, 4, QUICK, REST, true);
    // The trash can takes dropped stacks and asks before deleting.
    eng::GameObject* trash = hud::Make(w, "Trashcan", box, {112, -20});
    // UIItem::Drop recognises the can by this tag.
    trash->SetTag(UIItem::TRASH_TAG);
    auto* ts = hud::Sprite(trash, "panel", {72, 72}, 2);
    ts->SetColor({0.45f, 0.2f, 0.18f, 1});
    ts->SetRaycastTarget(true);
    b->AddText("TrashText", trash, "bag.trash", {0, 0}, {68, 40}, 14);
    b->AddButton("BtnClose", box, "screen.close", {112, 116}, {80, 36}, [] {
        if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
    });
    b->LoadItems();
    return b;
}

void NewBag::SetBesideChest(bool on) {
    // Only the box moves: the background keeps covering the whole window.
    if (eng::GameObject* b = box()) b->transform().SetLocalPosition({on ? BESIDE_CHEST_X : 0.0f, 0, 0});
}

bool NewBag::OnBack() {
    if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
    return true;
}
