// The raft-building screen at the shipway (raft level 0): the four parts of the sailing
// raft, each with its materials owned against needed (green when enough, red when not)
// and a make button once they are all there, or a mark once made; the craft button
// appears when every part is made.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <vector>

namespace eng {
class GameObject;
class UILabel;
} // namespace eng

class UISail : public eng::Component {
public:
    struct Slot {
        eng::WeakRef<eng::UILabel> Name;
        std::vector<eng::WeakRef<eng::UILabel>> Mtrls; // "plank 12/20" lines
        eng::WeakRef<eng::GameObject> BtnMake, Disabled, Done;
    };
    // Set by the screen's template.
    std::vector<Slot> Parts;
    eng::WeakRef<eng::GameObject> BtnCraft;

    eng::Event<int> OnGoBack;  // parts made while open
    eng::Event<int> OnCompose; // parts made while open, when the raft is crafted
    eng::Event<> OnCraft;

    void Start() override;
    void OnDestroy() override;

    void RefreshMake();
    void TryShowBtnCraft();
    void OnBtnMakeClick(int slot);
    void OnBtnCraftClick();
    void OnBtnBackClick();

    const std::vector<int>& ids() const { return IDs; }
    int count() const { return mCount; }

private:
    std::vector<int> IDs;
    int mCount = 0;
};
