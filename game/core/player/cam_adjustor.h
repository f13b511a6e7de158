// Widens a camera's field of view for screens narrower than 5:3: when it starts it
// multiplies the camera's field of view by the window framework's screen zoom factor,
// (5 / 3) / (width / height).
#pragma once

#include "engine/core/component.h"

class CamAdjustor : public eng::Component {
public:
    void Start() override;
    // The screen zoom factor for a screen of w x h pixels (1 for a degenerate screen).
    static float ScreenZoom(int w, int h);
};
