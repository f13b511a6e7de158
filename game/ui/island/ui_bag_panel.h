// The island's bag panel over the quick bar: the bag's sixteen cells past the quick bar
// (icons, counts, durability bars) and a bin. A tap on a cell raises the item click the
// quick bar raises; the bin, after a cell was tapped, asks to delete that cell's item.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/vec2.hpp>

#include <array>

namespace eng {
class GameObject;
class UILabel;
class UISprite;
class World;
} // namespace eng

class UIBagPanel : public eng::Component {
public:
    static constexpr int FIRST = 6;  // the bag slot of the first cell
    static constexpr int CELLS = 16; // slots 6..21

    static UIBagPanel* Build(eng::World& w, eng::GameObject* parent);

    eng::Event<int, int> onItemClick; // bag slot, item id
    eng::Event<int> onItemDelete;     // bag slot

    void LoadItems();
    void Show(bool on);
    bool shown() const;
    // The cell tapped last (its bag slot), -1 none; the bin asks about that one.
    int picked() const { return mPicked; }
    // Where cell `slot` (6..21) sits in the panel.
    static glm::vec2 CellPos(int slot);
    eng::GameObject* cell(int slot) const;
    eng::GameObject* bin() const { return mBin; }

private:
    void Tap(int slot);

    std::array<eng::GameObject*, CELLS> mCells{};
    std::array<eng::UISprite*, CELLS> mIcons{};
    std::array<eng::UILabel*, CELLS> mNums{};
    std::array<eng::UISprite*, CELLS> mWear{};
    eng::GameObject* mBin = nullptr;
    eng::GameObject* mMarker = nullptr;
    int mPicked = -1;
};
