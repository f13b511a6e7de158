// Buttons that ask for a per-screen interstitial one second (real time) after a tap: the
// coin screen's ("118"), the supply screen's ("119") or the resource screen's ("120").
#pragma once

#include "engine/core/component.h"

class ChaPingButton : public eng::Component {
public:
    static constexpr float DELAY = 1.0f;
    void ClickCoins();
    void ClickSupply();
    void ClickResources();
};
