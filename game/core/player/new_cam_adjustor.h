// The island cameras' field-of-view adjuster: when created it multiplies the camera's
// field of view by h / (0.6 w) for a screen of w x h pixels.
#pragma once

#include "engine/core/component.h"

class NewCamAdjustor : public eng::Component {
public:
    void Awake() override;
    static float Factor(int w, int h); // 1 for a degenerate screen
};
