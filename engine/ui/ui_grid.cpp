// Grid arrangement.
#include "engine/ui/ui_grid.h"

#include "engine/core/game_object.h"

namespace eng {

// Places children by their index among the active, undestroyed ones, filling rows left to right:
// with three columns, index 4 lands at column 1, row 1. Reposition records that order in mLast,
// and RepositionIfChanged compares it with the current children before moving anything.
glm::vec3 UIGrid::CellPosition(int index) const {
    const int col = columns > 0 ? index % columns : index;
    const int row = columns > 0 ? index / columns : 0;
    return {col * cellSize.x, row * cellSize.y, 0.0f};
}

void UIGrid::Reposition() {
    mLast.clear();
    int i = 0;
    for (Transform* t : transform().children()) {
        GameObject& g = t->gameObject();
        if (!g.activeSelf() || g.destroyed()) continue;
        mLast.push_back(&g);
        t->SetLocalPosition(CellPosition(i++));
    }
}

void UIGrid::RepositionIfChanged() {
    std::size_t k = 0;
    bool same = true;
    for (Transform* t : transform().children()) {
        GameObject& g = t->gameObject();
        if (!g.activeSelf() || g.destroyed()) continue;
        if (k >= mLast.size() || mLast[k] != &g) {
            same = false;
            break;
        }
        ++k;
    }
    // The count catches children gone from the end, where every remaining entry still matches.
    if (!same || k != mLast.size()) Reposition();
}

} // namespace eng
