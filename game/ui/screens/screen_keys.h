// The keyboard's way into the screens: Escape is the back key (the top screen's back, the
// exit dialog over the start screen, else pause while playing).
#pragma once

#include "engine/core/component.h"

class ScreenKeys : public eng::Component {
public:
    void Update() override;
};
