// The advertisement icon that alternates: on its first enabling in a run it waits 1 s;
// then each enabling counts the bridge's showCount up and shows `ads` on even counts, or
// on odd ones only when the advertiser's state for `adsId` is off.
#pragma once

#include "game/ui/shop/ads_icon_mgr_base.h"

class AdsIconMgr : public AdsIconMgrBase {
public:
    static inline bool isFirst = true; // until the first time any such icon is enabled

    void OnEnable() override;

protected:
    void Frame() override;

private:
    void Decide();
    float mWait = -1.0f;
};
