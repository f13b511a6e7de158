// The item widget inside a grid cell: icon, count, durability bar for tools, the press
// feedback (shrinks while pressed, grows and lifts once held), the drag and drop of the
// widget toolkit with its press-and-hold delay, and what a drop means for the bag and the
// open chest (move, merge, swap, trash, plant). Every change goes through the bag store,
// which writes it before the call returns; the screens redraw from the store afterwards.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_drag_drop_item.h"

#include <functional>

namespace eng {
class GameObject;
class UILabel;
class UISprite;
} // namespace eng

class UIItem : public eng::UIDragDropItem {
public:
    static constexpr const char* TAG = "Item";
    static constexpr const char* TRASH_TAG = "Trashcan";
    static constexpr const char* PLANT_TAG = "Plantation";
    static constexpr int HOOK = 3000;         // never trashed, never put into a chest
    static constexpr float HOLD_DELAY = 1.0f; // seconds held before the widget follows the finger
    static constexpr float LIFT_DELAY = 0.2f; // seconds held before it grows and the info panel hides

    // The open crop screen's plot, asked to plant a seed dropped on its drop area: true
    // when it was idle, the seed fits it and it now grows (the crop screens fill it).
    static inline std::function<bool(int seed)> PlantSeed;

    // Builds a widget under `cell`; `barX` is the durability bar's x in the cell.
    static UIItem* Create(eng::GameObject* cell, float barX);

    int index = 0;
    bool isBagItem = true;
    int iid() const { return mIid; }
    int num() const { return mNum; }
    int hp() const { return mHp; } // durability shown, 0 without a bar

    // Shows item, count and durability (hpMax 0: no bar).
    void SetItemInfo(int iid, int num, int hp, int hpMax);

    eng::Event<int, int, bool> OnItemClick; // index, iid, isBagItem
    eng::Event<> OnItemUnselect;
    eng::Event<int, bool> OnItemDelete; // index, isBagItem
    eng::Event<> onMove;

    void Update() override;
    void OnPress(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject* surface) override;

    // The drop itself, by what lies under the finger; true when the store changed.
    bool Drop(eng::GameObject* surface);

private:
    void SetLifted(bool on);
    void SetDepths(int icon, int label);

    eng::UISprite* mIcon = nullptr;
    eng::UILabel* mLabel = nullptr;
    eng::GameObject* mBar = nullptr;
    eng::UISprite* mBarFill = nullptr;
    float mBarX = -22.0f;
    int mIid = 0, mNum = -1, mHp = 0;
    bool mDown = false, mLifted = false;
    double mDownAt = 0;
};
