// Screen adaptation values.
#include "game/ui/tools/ui_adjustor.h"

#include "engine/ui/ui_root.h"

#include <algorithm>
#include <cmath>

// Derives the layout height from the screen's shape and keeps it in statics that all readers
// share. A screen of 800 x 600 has aspect 1.333, so ScreenZoom is 1.25 and the height 600.
void UIAdjustor::Compute(int w, int h) {
    const float aspect = w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 800.0f / 480.0f;
    ScreenZoom = 1.6666666f / aspect;
    ActualManualHT = ScreenZoom > 1.0f ? 480.0f * ScreenZoom : 480.0f;
}

int UIAdjustor::ManualHeight() { return static_cast<int>(std::nearbyint(ActualManualHT)); }

int UIAdjustor::NewManualHeight(int w, int h) {
    // Here 800 x 600 gives 600 / 480 = 1.25, and again a height of 600.
    const float x = w > 0 ? static_cast<float>(h) / (0.6f * static_cast<float>(w)) : 1.0f;
    return static_cast<int>(std::nearbyint(480.0f * std::max(1.0f, x)));
}

void UIAdjustor::Awake() {
    const glm::ivec2 px = eng::UIRoot::screenPixels();
    Compute(px.x, px.y);
}
