// The item grids' cells, redraw and desktop habits.
#include "game/ui/inventory/ui_item_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/tool_store.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/inventory/ui_item.h"
#include "game/ui/inventory/ui_item_grid.h"
#include "game/ui/ui_manager.h"

#include <algorithm>

namespace {
constexpr float kDoubleClick = 0.4f; // seconds between the clicks of a double click

// Gives back a reference, hence the static empty value for a missing chest or a bad chest index.
// Callers that need the iid after changing the store copy it first.
const std::optional<ItemInfo>& SlotOf(bool bag, int index) {
    static const std::optional<ItemInfo> none;
    if (bag) return NewInvStore::GetBagItem(index);
    ChestSlots* c = NewInvStore::CurrentChest;
    if (!c || !ChestSlots::ValidIndex(index)) return none;
    return c->GetItem(index);
}

// The chest index is not checked here; LoadItems asks only for slots it has found filled.
int HpOf(bool bag, int index) {
    if (bag) return NewInvStore::GetBagToolHP(index);
    ChestSlots* c = NewInvStore::CurrentChest;
    return c ? c->GetToolHP(index) : 0;
}

// An item missing from the table does not stack, and a table value below 1 counts as 1.
int Limit(int iid) { return ItemStore::HasItem(iid) ? std::max(1, ItemStore::GetItem(iid).num) : 1; }
} // namespace

// Lays out empty cells row by row; the widgets come later from LoadItems. With 4 columns and first
// 6, k = 5 lands in column 1 of row 1 and shows slot 11.
void UIItemScreen::AddGrid(eng::GameObject* parent, glm::vec2 topLeft, int cols, int first, int count, bool bag) {
    for (int k = 0; k < count; ++k) {
        const glm::vec2 at = topLeft + glm::vec2(static_cast<float>(k % cols), static_cast<float>(k / cols)) * CELL;
        const int slot = first + k;
        eng::GameObject* g = hud::Make(world(), std::string(bag ? "BagCell" : "ChestCell") + std::to_string(slot), parent, at);
        // The tag, the raycast target and the UIItemGrid below are what UIItem::Drop needs to take
        // this cell as a destination.
        g->SetTag(UIItemGrid::TAG);
        auto* s = hud::Sprite(g, "slot", {CELL - 4, CELL - 4}, 2);
        s->SetColor(bag && slot < NewInvStore::QUICK_BAR ? eng::UIColor{0.55f, 0.75f, 0.85f, 1} : eng::UIColor{1, 1, 1, 1});
        s->SetRaycastTarget(true);
        auto* cell = g->AddComponent<UIItemGrid>();
        cell->Index = slot;
        cell->IsBagGrid = bag;
        mCells.push_back({g, nullptr, slot, bag});
    }
}

bool UIItemScreen::Dragging() const {
    return std::any_of(mCells.begin(), mCells.end(), [](const Cell& c) { return c.item && c.item->dragging(); });
}

// Brings the widgets in line with the store: a widget whose slot emptied is destroyed, a filled
// slot without one gets a new one, and the rest are reused, which keeps their press state and
// handlers across redraws.
void UIItemScreen::LoadItems() {
    UIManager* ui = UIManager::Instance();
    for (Cell& c : mCells) {
        const auto& slot = SlotOf(c.bag, c.index);
        if (!slot) {
            if (c.item) world().Destroy(&c.item->gameObject());
            c.item = nullptr;
            continue;
        }
        if (!c.item) {
            c.item = UIItem::Create(c.go, c.bag ? -22.0f : -20.0f);
            UIItem* item = c.item;
            // Handlers are added only when the widget is created; adding them on each redraw would
            // make one click fire many times. The tap gesture runs first, so the hub hears of the
            // click after the store may have changed.
            item->OnItemClick.Add([this, item, ui](int index, int iid, bool bag) {
                OnOwnTap(item);
                if (ui) ui->OnItemClick(index, iid, bag);
            });
            item->OnItemUnselect.Add([ui] {
                if (ui) ui->OnItemUnselect();
            });
            item->OnItemDelete.Add([ui](int index, bool bag) {
                if (ui) ui->OnItemDelete(index, bag);
            });
            item->onMove.Add([ui] {
                if (ui) ui->OnItemMove();
            });
        }
        // Drop can leave the widget carrying its destination's index and container, so both are
        // set back to those of the cell it sits in.
        c.item->index = c.index;
        c.item->isBagItem = c.bag;
        // Only tools have durability; for other items a maximum of 0 removes the bar.
        const BTool* tool = ToolStore::GetTool(slot->iid);
        c.item->SetItemInfo(slot->iid, slot->num, tool ? HpOf(c.bag, c.index) : 0, tool ? tool->hp : 0);
        if (!c.item->dragging()) c.item->transform().SetLocalPosition({0, 0, 0});
    }
}

// Tests the cell's rectangle, not the widget's, because the widget shrinks, grows and moves while
// it is handled.
UIItem* UIItemScreen::ItemAt(glm::vec2 p) const {
    for (const Cell& c : mCells) {
        if (!c.item) continue;
        auto* w = c.go->GetComponent<eng::UIWidget>();
        if (w && w->ScreenRect().Contains(p)) return c.item;
    }
    return nullptr;
}

bool UIItemScreen::SplitHalf(bool bag, int index) {
    const auto& slot = SlotOf(bag, index);
    // A single unit cannot be split, and the new stack needs a free slot in the same container.
    if (!slot || slot->num < 2) return false;
    if (bag) {
        if (!NewInvStore::CanAddNewBagItem()) return false;
        NewInvStore::SplitBagItem(index);
    } else {
        if (!NewInvStore::CanAddNewChestItem()) return false;
        NewInvStore::SplitChestItem(index);
    }
    return true;
}

// Moves a stack to the other container, so it needs an open chest. The hook is refused here as it
// is in Drop.
bool UIItemScreen::ShiftMove(bool bag, int index) {
    ChestSlots* chest = NewInvStore::CurrentChest;
    const auto& slot = SlotOf(bag, index);
    if (!chest || !slot) return false;
    const int iid = slot->iid;
    if (iid == UIItem::HOOK) return false;
    const int limit = Limit(iid);
    // First top up stacks of the same kind on the other side, then an empty slot.
    for (int t = 0; t < (bag ? ChestSlots::SIZE : NewInvStore::SIZE); ++t) {
        const auto& other = SlotOf(!bag, t);
        if (!other || other->iid != iid || other->num >= limit) continue;
        // A true result ends the move; otherwise the loop goes on with what is left in the source
        // slot.
        const bool all = bag ? NewInvStore::BagItemAddToChest(limit, index, t) : NewInvStore::ChestItemAddToBag(limit, index, t);
        if (all) return true;
    }
    // A negative index means the other side has no free slot, and the remainder stays where it
    // was.
    const int empty = bag ? chest->GetNextEmptyIndex(0) : NewInvStore::GetNextEmptyIndex(0);
    if (empty >= 0) {
        if (bag) NewInvStore::MoveBagItemToChest(index, empty);
        else NewInvStore::MoveChestItemToBag(index, empty);
    }
    return true;
}

// Pulls stacks of the same kind, from slot 0 upwards, into the given slot until that one reaches
// its limit.
bool UIItemScreen::Gather(bool bag, int index) {
    const auto& slot = SlotOf(bag, index);
    if (!slot) return false;
    const int iid = slot->iid, limit = Limit(iid);
    bool changed = false;
    const int size = bag ? NewInvStore::SIZE : ChestSlots::SIZE;
    for (int s = 0; s < size; ++s) {
        if (s == index) continue;
        // Read again on each round because the last merge changed the count.
        const auto& here = SlotOf(bag, index);
        if (!here || here->num >= limit) break;
        const auto& other = SlotOf(bag, s);
        if (!other || other->iid != iid) continue;
        if (bag) NewInvStore::MergeBagItem(limit, s, index);
        else NewInvStore::MergeChestItem(limit, s, index);
        changed = true;
    }
    return changed;
}

bool UIItemScreen::MoveOne(bool bag, int index) {
    ChestSlots* chest = NewInvStore::CurrentChest;
    const auto& slot = SlotOf(bag, index);
    if (!chest || !slot || slot->iid == UIItem::HOOK) return false;
    const int iid = slot->iid;
    // A last unit may also go to an empty slot through ShiftMove; a larger stack only gives to an
    // existing stack with room.
    if (slot->num == 1) return ShiftMove(bag, index);
    // One unit onto a stack of the kind on the other side: a merge that may take only one.
    for (int t = 0; t < (bag ? ChestSlots::SIZE : NewInvStore::SIZE); ++t) {
        const auto& other = SlotOf(!bag, t);
        if (!other || other->iid != iid || other->num >= Limit(iid)) continue;
        // The raised limit does the counting: a target holding 7 is merged up to 8, so just one
        // unit fits.
        const int upTo = other->num + 1;
        if (bag) NewInvStore::BagItemAddToChest(upTo, index, t);
        else NewInvStore::ChestItemAddToBag(upTo, index, t);
        return true;
    }
    return false;
}

void UIItemScreen::OnOwnTap(UIItem* item) {
    // A second click on the same stack soon after the first gathers the kind into it; a
    // shift-click moves the stack across.
    if (eng::Input::GetKey(eng::Key::LeftShift)) {
        ShiftMove(item->isBagItem, item->index);
        // Well past the double-click time, so the next click starts a new pair.
        mSinceClick = 10.0f;
        return;
    }
    if (mSinceClick < kDoubleClick && mLastClickIndex == item->index && mLastClickBag == item->isBagItem) {
        Gather(item->isBagItem, item->index);
        mSinceClick = 10.0f;
        return;
    }
    // The pair is matched by slot and container, so clicking bag slot 3 and then chest slot 3 is
    // no double click.
    mSinceClick = 0.0f;
    mLastClickIndex = item->index;
    mLastClickBag = item->isBagItem;
}

// Input is handled before the redraw, so a split or move shows in the same tick.
void UIItemScreen::Tick(float realDt) {
    mSinceClick += realDt;
    const bool right = eng::Input::GetMouseButton(eng::MouseButton::Right);
    // Acts only on the tick the button goes down; holding it does not keep splitting.
    if (right && !mRightWas) {
        const glm::vec2 p = eng::Input::WindowToReference(eng::Input::MousePosition());
        if (UIItem* item = ItemAt(p)) SplitHalf(item->isBagItem, item->index);
    }
    mRightWas = right;
    // Either wheel direction moves one unit per tick, away from the container under the mouse.
    if (eng::Input::GetWheel() != 0.0f) {
        const glm::vec2 p = eng::Input::WindowToReference(eng::Input::MousePosition());
        if (UIItem* item = ItemAt(p)) MoveOne(item->isBagItem, item->index);
    }
    // A redraw during a drag could destroy the widget being dragged if its slot emptied.
    if (!Dragging()) LoadItems();
}
