// The quick bar: the bag's first six slots, always on the HUD, with the selection marker.
// Tapping a slot (or keys 1-6) raises the item click the bag screen also raises.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <array>

namespace eng {
class GameObject;
class UILabel;
class UISprite;
class World;
} // namespace eng

class UIQuickBar : public eng::Component {
public:
    static constexpr int SLOTS = 6;
    static UIQuickBar* Build(eng::World& w, eng::GameObject* parent);

    // Slot index and item id of a tapped slot that holds something.
    eng::Event<int, int> onItemClick;

    // Reads the bag's first six slots again.
    void LoadItems();
    void SetSelected(int index); // -1 hides the marker
    int selected() const { return mSelected; }
    // Where the marker sits for slot `index` (x in the bar's frame).
    static float SlotX(int index) { return 52.0f * static_cast<float>(index) - 169.0f; }
    eng::GameObject* slot(int index) const { return mSlots[static_cast<std::size_t>(index)]; }

private:
    std::array<eng::GameObject*, SLOTS> mSlots{};
    std::array<eng::UISprite*, SLOTS> mIcons{};
    std::array<eng::UILabel*, SLOTS> mNums{};
    std::array<eng::UISprite*, SLOTS> mWear{};
    eng::GameObject* mMarker = nullptr;
    int mSelected = -1;
};
