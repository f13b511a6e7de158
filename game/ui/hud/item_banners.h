// The item banners both hubs show when items reach the bag: an icon, the item's name and
// the count in the first free one of four rows under the banner anchor (none while all
// four show), each fading away after two seconds of real time.
#pragma once

#include "engine/core/weak_ref.h"

#include <nlohmann/json.hpp>

#include <string>

namespace eng {
class GameObject;
} // namespace eng

class ItemBanners {
public:
    static constexpr int kSlots = 4;

    void SetAnchor(eng::GameObject* anchor) { mAnchor = anchor; }
    // Shows `num` of `iid` when a row is free; returns the banner's text either way.
    std::string Show(int iid, int num);
    // The texts of the banners showing, top row first.
    nlohmann::json Describe() const;

private:
    eng::GameObject* mAnchor = nullptr;
    eng::WeakRef<eng::GameObject> mBanners[kSlots];
};
