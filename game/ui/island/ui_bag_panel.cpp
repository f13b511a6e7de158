// Island bag panel.
#include "game/ui/island/ui_bag_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/tables/tool_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"

// Fills a two-row grid from the bag store and reports taps as events; it changes nothing in the
// bag itself. Build makes the cells once and hides the root, and Show(true) repaints them through
// LoadItems before the panel appears. Tap stores the picked slot in mPicked, which the bin reads
// when pressed. The arrays count from 0 while events and mPicked carry bag slots, FIRST higher.
// Slot 6 lands at (-182, -26), slot 14 starts the second row at (-182, 26).
glm::vec2 UIBagPanel::CellPos(int slot) {
    const int i = slot - FIRST;
    return {52.0f * static_cast<float>(i % 8) - 182.0f, 52.0f * static_cast<float>(i / 8) - 26.0f};
}

UIBagPanel* UIBagPanel::Build(eng::World& w, eng::GameObject* parent) {
    // Two rows of eight above the quick bar and clear of the buttons, the bin at their right.
    eng::GameObject* root = hud::Anchored(w, "UIBag", parent, eng::UIAnchor::side::bottom, {39, -212});
    root->AddComponent<eng::UIPanel>()->SetDepth(20);
    hud::Sprite(root, "panel", {460, 124}, 0)->SetColor({0.08f, 0.12f, 0.18f, 0.85f});
    root->GetComponent<eng::UISprite>()->SetRaycastTarget(true);
    auto* b = root->AddComponent<UIBagPanel>();
    for (int i = 0; i < CELLS; ++i) {
        const int slot = FIRST + i;
        const std::size_t k = static_cast<std::size_t>(i);
        // The lambda copies `slot`, so each button keeps its own bag number after the loop moves
        // on.
        eng::GameObject* c = hud::Button(w, "Cell" + std::to_string(slot), root, "slot", {48, 48}, 1, [b, slot] { b->Tap(slot); });
        c->GetComponent<eng::UISprite>()->SetType(eng::UISprite::type::sliced);
        const glm::vec2 at = CellPos(slot);
        c->transform().SetLocalPosition({at.x, at.y, 0});
        b->mCells[k] = c;
        b->mIcons[k] = hud::Sprite(hud::Make(w, "CellIcon", c), "", {36, 36}, 2);
        b->mNums[k] = hud::Label(hud::Make(w, "CellNum", c, {8, 14}), {30, 16}, 13, 3, eng::TextAlign::right);
        b->mWear[k] = hud::Sprite(hud::Make(w, "CellWear", c, {0, 21}), "bar", {40, 4}, 3);
        b->mWear[k]->SetType(eng::UISprite::type::filled);
        b->mWear[k]->SetColor({0.4f, 0.95f, 0.5f, 1});
    }
    b->mBin = hud::Button(w, "BtnTrash", root, "slot", {44, 96}, 1, [b] {
        // Read at the press, not at build time: -1 sends nothing, otherwise the listener gets the
        // slot and decides what happens.
        if (b->mPicked >= 0) b->onItemDelete.Invoke(b->mPicked);
    });
    b->mBin->GetComponent<eng::UISprite>()->SetColor({0.85f, 0.35f, 0.3f, 1});
    b->mBin->transform().SetLocalPosition({236, 0, 0});
    hud::Sprite(hud::Make(w, "TrashIcon", b->mBin), "JZ_quXiao", {30, 30}, 2);
    b->mMarker = hud::Make(w, "Picked", root);
    hud::Sprite(b->mMarker, "selected", {52, 52}, 4)->SetType(eng::UISprite::type::sliced);
    hud::SetVisible(b->mMarker, false);
    hud::SetVisible(root, false);
    return b;
}

void UIBagPanel::Tap(int slot) {
    const auto& item = NewInvStore::GetBagItem(slot);
    // Tapping an empty cell leaves the earlier pick and its marker as they were.
    if (!item) return;
    mPicked = slot;
    const glm::vec2 at = CellPos(slot);
    mMarker->transform().SetLocalPosition({at.x, at.y, 0});
    hud::SetVisible(mMarker, true);
    onItemClick.Invoke(slot, item->iid);
}

void UIBagPanel::LoadItems() {
    for (int i = 0; i < CELLS; ++i) {
        const int slot = FIRST + i;
        const std::size_t k = static_cast<std::size_t>(i);
        const auto& item = NewInvStore::GetBagItem(slot);
        hud::SetVisible(&mIcons[k]->gameObject(), item.has_value());
        // A single item shows no number; a stack of 12 shows "12".
        mNums[k]->SetText(item && item->num > 1 ? std::to_string(item->num) : std::string());
        const BTool* tool = item ? ToolStore::GetTool(item->iid) : nullptr;
        const int hp = item ? NewInvStore::GetBagToolHP(slot) : 0;
        // The wear bar needs a tool with a maximum above zero and some durability left. With 30 of
        // 120 left the fill is 0.25.
        hud::SetVisible(&mWear[k]->gameObject(), tool && tool->hp > 0 && hp > 0);
        if (tool && tool->hp > 0) mWear[k]->SetFillAmount(static_cast<float>(hp) / static_cast<float>(tool->hp));
        if (item) mIcons[k]->SetSprite(&HudAtlas::Get(), HudAtlas::ItemIcon(item->iid));
    }
    // The pick belongs to the slot, so it is dropped once that slot is empty; otherwise the bin
    // would ask about nothing.
    if (mPicked >= 0 && !NewInvStore::GetBagItem(mPicked)) {
        mPicked = -1;
        hud::SetVisible(mMarker, false);
    }
}

void UIBagPanel::Show(bool on) {
    if (on) LoadItems();
    else {
        // Closing forgets the pick, so after reopening the bin stays silent until a new tap.
        mPicked = -1;
        hud::SetVisible(mMarker, false);
    }
    hud::SetVisible(&gameObject(), on);
}

bool UIBagPanel::shown() const { return hud::Visible(&gameObject()); }

eng::GameObject* UIBagPanel::cell(int slot) const {
    const int i = slot - FIRST;
    return i >= 0 && i < CELLS ? mCells[static_cast<std::size_t>(i)] : nullptr;
}
