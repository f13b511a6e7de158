// Quick bar slots.
#include "game/ui/hud/ui_quick_bar.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/tables/tool_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/ui_main.h"

// Builds six slot buttons once and afterwards only rewrites what they show. LoadItems fills each
// slot's icon, count and wear bar from the bag; nothing here watches the bag, so it has to be
// called again after the bag changes. Taps leave through onItemClick and do not move the marker,
// which follows SetSelected alone.
UIQuickBar* UIQuickBar::Build(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* root = hud::Anchored(w, "QuickBar", parent, eng::UIAnchor::side::bottom, {39, -34});
    auto* q = root->AddComponent<UIQuickBar>();
    for (int i = 0; i < SLOTS; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        eng::GameObject* s = hud::Button(w, "Slot" + std::to_string(i), root, "slot", {48, 48}, 1, [q, i] {
            // The bag is read at the tap, not at build time, so the event carries the item the
            // slot holds then, and an empty slot raises nothing.
            const auto& item = NewInvStore::GetBagItem(i);
            if (item) q->onItemClick.Invoke(i, item->iid);
        });
        s->GetComponent<eng::UISprite>()->SetType(eng::UISprite::type::sliced);
        s->transform().SetLocalPosition({SlotX(i), 0, 0});
        q->mSlots[k] = s;
        q->mIcons[k] = hud::Sprite(hud::Make(w, "SlotIcon" + std::to_string(i), s), "", {36, 36}, 2);
        q->mNums[k] = hud::Label(hud::Make(w, "SlotNum" + std::to_string(i), s, {8, 14}), {30, 16}, 13, UIMain::kTextDepth,
                                 eng::TextAlign::right);
        q->mWear[k] = hud::Sprite(hud::Make(w, "SlotWear" + std::to_string(i), s, {0, 21}), "bar", {40, 4}, 3);
        q->mWear[k]->SetType(eng::UISprite::type::filled);
        q->mWear[k]->SetColor({0.4f, 0.95f, 0.5f, 1});
    }
    q->mMarker = hud::Make(w, "Selected", root);
    hud::Sprite(q->mMarker, "selected", {52, 52}, 4)->SetType(eng::UISprite::type::sliced);
    // mSelected already starts at -1; the call is here to hide the marker just made.
    q->SetSelected(-1);
    q->LoadItems();
    return q;
}

void UIQuickBar::LoadItems() {
    for (int i = 0; i < SLOTS; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const auto& item = NewInvStore::GetBagItem(i);
        hud::SetVisible(&mIcons[k]->gameObject(), item.has_value());
        mNums[k]->SetText(item && item->num > 1 ? std::to_string(item->num) : std::string());
        const BTool* tool = item ? ToolStore::GetTool(item->iid) : nullptr;
        const int hp = item ? NewInvStore::GetBagToolHP(i) : 0;
        hud::SetVisible(&mWear[k]->gameObject(), tool && tool->hp > 0 && hp > 0);
        // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
        if (tool && tool->hp > 0) mWear[k]->SetFillAmount(static_cast<float>(hp) / static_cast<float>(tool->hp));
        // An emptied slot keeps its last picture, which is harmless because the icon was hidden
        // above.
        if (item) mIcons[k]->SetSprite(&HudAtlas::Get(), HudAtlas::ItemIcon(item->iid));
    }
}

void UIQuickBar::SetSelected(int index) {
    // An index outside 0 to 5 counts as no selection, so the marker is placed for real slots only:
    // slot 0 at x -169, slot 5 at x 91.
    mSelected = index >= 0 && index < SLOTS ? index : -1;
    hud::SetVisible(mMarker, mSelected >= 0);
    if (mSelected >= 0) mMarker->transform().SetLocalPosition({SlotX(mSelected), 0, 0});
}
