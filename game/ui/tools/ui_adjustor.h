// Screen adaptation: how tall the 800 x 480 layout is laid out on this screen. Screens
// narrower than 5:3 get a taller layout (ScreenZoom above 1) so that the full 800 units
// of width fit; wider ones keep 480 units of height. The joystick and the camera read the
// values; the UI root lays itself out the same way.
#pragma once

#include "engine/core/component.h"

class UIAdjustor : public eng::Component {
public:
    static inline float ScreenZoom = 1.0f;
    static inline float ActualManualHT = 480.0f;

    // Computes both for a screen of w x h pixels (a degenerate screen counts as 5:3).
    static void Compute(int w, int h);
    // The layout's height in UI units, round(ActualManualHT).
    static int ManualHeight();
    // The later form: 480 x max(1, h / (0.6 w)), rounded.
    static int NewManualHeight(int w, int h);

    // When created: from the present screen.
    void Awake() override;
};
