// The item widget's drawing, press feedback and drops.
#include "game/ui/inventory/ui_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/inventory/ui_item_grid.h"

#include <algorithm>

namespace {
// Pictures (icon, durability bar) at or below 4 and the count above them, so a screen of
// items draws as one batch of pictures and one of words.
constexpr int kIconDepth = 3, kLabelDepth = 5, kLiftIconDepth = 6, kLiftLabelDepth = 7;

int StackLimit(int iid) { return ItemStore::HasItem(iid) ? std::max(1, ItemStore::GetItem(iid).num) : 1; }

// The item in a slot of the bag or the open chest.
int SlotIid(bool bag, int index) {
    if (bag) {
        const auto& it = NewInvStore::GetBagItem(index);
        return it ? it->iid : 0;
    }
    ChestSlots* c = NewInvStore::CurrentChest;
    if (!c || !ChestSlots::ValidIndex(index)) return 0;
    const auto& it = c->GetItem(index);
    return it ? it->iid : 0;
}
} // namespace

UIItem* UIItem::Create(eng::GameObject* cell, float barX) {
    eng::World& w = cell->world();
    eng::GameObject* g = hud::Make(w, "Item", cell);
    g->SetTag(TAG);
    // The widget's own rectangle takes the touches; icon and count only draw.
    auto* hit = hud::Sprite(g, "solid", {44, 44}, 3);
    hit->SetColor({0, 0, 0, 0});
    hit->SetRaycastTarget(true);
    auto* item = g->AddComponent<UIItem>();
    item->pressAndHoldDelay = HOLD_DELAY;
    item->mBarX = barX;
    item->mIcon = hud::Sprite(hud::Make(w, "SpriteIcon", g), "", {44, 44}, kIconDepth);
    item->mLabel = hud::Label(hud::Make(w, "LabelNum", g, {4, 13}), {40, 18}, 14, kLabelDepth, eng::TextAlign::right);
    return item;
}

void UIItem::SetItemInfo(int iid, int num, int hp, int hpMax) {
    if (iid != mIid) {
        mIid = iid;
        mIcon->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(HudAtlas::ItemIcon(iid)));
        mIcon->SetSize({44, 44});
    }
    if (num != mNum) {
        mNum = num;
        mLabel->SetText(num > 1 ? std::to_string(num) : std::string());
    }
    if (hpMax > 0) {
        if (!mBar) {
            // A thin upright bar at the cell's left edge, filled from the bottom.
            mBar = hud::Make(world(), "PB", &gameObject(), {mBarX, 0});
            hud::Sprite(mBar, "solid", {5, 40}, kIconDepth)->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
            mBarFill = hud::Sprite(hud::Make(world(), "PBFill", mBar), "solid", {3, 38}, kIconDepth); // drawn after its back
            mBarFill->SetType(eng::UISprite::type::filled);
            mBarFill->SetFillDirection(eng::UISprite::fill::vertical);
        }
        const float f = std::clamp(static_cast<float>(hp) / static_cast<float>(hpMax), 0.0f, 1.0f);
        mBarFill->SetFillAmount(f);
        mBarFill->SetColor(f > 0.3f ? eng::UIColor{0.35f, 0.85f, 0.35f, 1} : eng::UIColor{0.95f, 0.3f, 0.2f, 1});
        mHp = hp;
    } else if (mBar) {
        world().Destroy(mBar);
        mBar = nullptr;
        mBarFill = nullptr;
        mHp = 0;
    }
}

void UIItem::SetDepths(int icon, int label) {
    mIcon->SetDepth(icon);
    mLabel->SetDepth(label);
}

void UIItem::SetLifted(bool on) {
    mLifted = on;
    const float s = on ? 1.2f : 1.0f;
    transform().SetLocalScale({s, s, 1});
    if (on) SetDepths(kLiftIconDepth, kLiftLabelDepth);
    else SetDepths(kIconDepth, kLabelDepth);
}

void UIItem::Update() {
    eng::UIDragDropItem::Update();
    if (mDown && !mLifted && eng::Time::unscaledTime() - mDownAt > LIFT_DELAY) {
        SetLifted(true);
        OnItemUnselect.Invoke();
    }
}

void UIItem::OnPress(const eng::UITouch& t) {
    eng::UIDragDropItem::OnPress(t);
    mDown = true;
    mDownAt = eng::Time::unscaledTime();
    transform().SetLocalScale({0.9f, 0.9f, 1});
}

void UIItem::OnRelease(const eng::UITouch& t, eng::GameObject* surface) {
    const bool wasDragging = dragging();
    mDown = false;
    SetLifted(false);
    if (!wasDragging) {
        eng::UIDragDropItem::OnRelease(t, surface);
        OnItemClick.Invoke(index, mIid, isBagItem);
        return;
    }
    onMove.Invoke();
    Drop(surface);
    // Wherever it now belongs, the widget snaps back to its cell; the redraw moves it.
    transform().SetLocalPosition({0, 0, 0});
    eng::UIDragDropItem::OnRelease(t, surface);
}

bool UIItem::Drop(eng::GameObject* surface) {
    const eng::Transform* own = transform().parent();
    if (!surface || (own && surface == &own->gameObject())) return false;
    const int from = index;
    const bool fromBag = isBagItem;
    if (SlotIid(fromBag, from) != mIid || mIid == 0) return false; // the slot changed under the drag
    if (surface->CompareTag(UIItemGrid::TAG)) {
        auto* cell = surface->GetComponent<UIItemGrid>();
        if (!cell || (cell->IsBagGrid == fromBag && cell->Index == from)) return false;
        if (SlotIid(cell->IsBagGrid, cell->Index) != 0) return false; // cells with items answer as items
        const int t = cell->Index;
        if (!fromBag && cell->IsBagGrid) NewInvStore::MoveChestItemToBag(from, t);
        else if (!fromBag) NewInvStore::MoveChestItem(from, t);
        else if (cell->IsBagGrid) NewInvStore::MoveBagItem(from, t);
        else if (mIid == HOOK) return false;
        else NewInvStore::MoveBagItemToChest(from, t);
        index = t;
        isBagItem = cell->IsBagGrid;
        return true;
    }
    if (surface->CompareTag(TAG)) {
        auto* w = surface->GetComponent<UIItem>();
        if (!w || w == this) return false;
        const int to = w->index;
        const bool toBag = w->isBagItem;
        const int toIid = SlotIid(toBag, to);
        if (toIid == 0) return false;
        // The hook stays in the bag whichever of the two widgets is dragged.
        if (fromBag != toBag && (mIid == HOOK || toIid == HOOK)) return false;
        if (toIid == mIid) {
            const int maxNum = StackLimit(mIid);
            if (fromBag && !toBag) NewInvStore::BagItemAddToChest(maxNum, from, to);
            else if (!fromBag && toBag) NewInvStore::ChestItemAddToBag(maxNum, from, to);
            else if (fromBag) NewInvStore::MergeBagItem(maxNum, from, to);
            else NewInvStore::MergeChestItem(maxNum, from, to);
            return true;
        }
        if (fromBag && toBag) NewInvStore::SwitchBagItem(from, to);
        else if (!fromBag && !toBag) NewInvStore::SwitchChestItem(from, to);
        else if (fromBag) NewInvStore::SwitchBagAndChestItem(from, to);
        else NewInvStore::SwitchBagAndChestItem(to, from);
        return true;
    }
    if (surface->CompareTag(TRASH_TAG)) {
        if (mIid == HOOK) return false;
        OnItemDelete.Invoke(from, fromBag);
        return false;
    }
    if (surface->CompareTag(PLANT_TAG)) {
        // Seeds are planted from the bag; the plot refuses what does not fit or a busy plot.
        if (!fromBag || !PlantSeed || !PlantSeed(mIid)) return false;
        const auto& slot = NewInvStore::GetBagItem(from);
        if (!slot || slot->num < 2) NewInvStore::RemoveBagItem(from);
        else NewInvStore::ConsumeBagItem(from, mIid, 1);
        return true;
    }
    return false;
}
