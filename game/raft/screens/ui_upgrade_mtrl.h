// One material row of the raft-upgrade screen: the item's icon, the count owned (red
// while short, green once enough) and "/" with the count needed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace eng {
class Atlas;
class UILabel;
class UISprite;
} // namespace eng

class UIUpgradeMtrl : public eng::Component {
public:
    eng::WeakRef<eng::UISprite> Icon;
    eng::WeakRef<eng::UILabel> LabelLeft;
    eng::WeakRef<eng::UILabel> LabelRight;
    const eng::Atlas* Icons = nullptr; // item icons by the item table's icon names

    // iid: the material; tNum: how many the bag and chests hold; nNum: how many are needed.
    void Init(int iid, int tNum, int nNum);
};
