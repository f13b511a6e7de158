// Arranges its active children in cells of `cellSize` UI units, `columns` per row (0:
// one row), the first cell's centre at the grid's own position. Children hidden by scale
// keep their cells. Re-arranged when the set of children changes, or on Reposition().
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

#include <vector>

namespace eng {

class UIGrid : public Component {
public:
    glm::vec2 cellSize{60, 60};
    int columns = 0;

    void Reposition();
    void RepositionIfChanged();
    // The local position of cell `index`.
    glm::vec3 CellPosition(int index) const;

private:
    std::vector<const void*> mLast;
};

} // namespace eng
