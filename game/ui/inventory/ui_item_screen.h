// Shared base of the bag and chest screens: grids of cells with one item widget per filled
// slot, redrawn from the bag store whenever nothing is being dragged (a widget's index and
// container always name the slot it shows), and the desktop habits over a stack under the
// mouse: right-click splits it in half, shift-click moves it between the bag and the open
// chest, a double click gathers the kind into that stack, the wheel moves one unit across.
#pragma once

#include "game/ui/screens/ui_screen.h"

#include <vector>

class UIItem;

class UIItemScreen : public UIScreen {
public:
    static constexpr float CELL = 48.0f; // cell pitch in UI units

    struct Cell {
        eng::GameObject* go = nullptr;
        UIItem* item = nullptr;
        int index = 0;
        bool bag = true;
    };
    const std::vector<Cell>& cells() const { return mCells; }

    // Redraws every cell from the store.
    void LoadItems();
    bool Dragging() const;
    // The widget under a point in UI units, or none.
    UIItem* ItemAt(glm::vec2 p) const;

    // Desktop actions on a slot (also the console's); true when the store changed.
    static bool SplitHalf(bool bag, int index);
    static bool ShiftMove(bool bag, int index);
    static bool Gather(bool bag, int index);
    // One unit to a stack of the same kind on the other side (a single unit to any slot).
    static bool MoveOne(bool bag, int index);

protected:
    // `cols` x rows of cells starting at `topLeft` (the first cell's centre).
    void AddGrid(eng::GameObject* parent, glm::vec2 topLeft, int cols, int first, int count, bool bag);
    void Tick(float realDt) override;
    void OnOwnTap(UIItem* item);

private:
    std::vector<Cell> mCells;
    bool mRightWas = false;
    float mSinceClick = 10.0f;
    int mLastClickIndex = -1;
    bool mLastClickBag = true;
};
