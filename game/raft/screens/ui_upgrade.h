// The raft-upgrade screen, reached from the shipway: the vessel of the current raft level
// beside the next one, the materials the next level takes against what the bag and
// chests hold, and the upgrade button once everything is there. Upgrading to the last
// level goes on to the sea chart.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"
#include "game/core/tables/boat_mtrl.h"

#include <string>
#include <vector>

namespace eng {
class Atlas;
class GameObject;
class UILabel;
class UISprite;
} // namespace eng

class UIUpgradeMtrl;

class UIUpgrade : public eng::Component {
public:
    static constexpr int MAX_LEVEL = 3;

    // Set by the screen's template.
    std::vector<eng::WeakRef<UIUpgradeMtrl>> Mtrls; // material rows, top to bottom
    std::vector<std::string> PfbRaft;               // vessel pictures by level - 1
    const eng::Atlas* Pictures = nullptr;
    eng::WeakRef<eng::UISprite> Current, Low, High; // the three vessel previews
    eng::WeakRef<eng::UILabel> LabelCurrent, LabelLow, LabelHigh, LabelGold;
    eng::WeakRef<eng::GameObject> BtnUpgrade;

    eng::Event<> OnGoBack;
    eng::Event<> OnExplore;

    // A raft level's name: 1 "木筏" (raft), 2 "舟" (boat), 3 "船" (ship); empty for others.
    static std::string LevelName(int level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void OnBtnBackClick();
    void OnBtnExploreClick();
    void OnBtnUpgradeClick();

    const std::vector<BoatMtrl>& MtrlList() const { return mMtrlList; }
    bool CanUpgrade() const;

private:
    void Preview(eng::UISprite* at, int level);

    std::vector<BoatMtrl> mMtrlList;
};
