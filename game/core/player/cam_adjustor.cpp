// Field of view by the screen zoom factor.
#include "game/core/player/cam_adjustor.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"

// Computes a zoom factor from the screen's shape and applies it to the camera on the same object:
// 1280 x 960 gives 1.25.
float CamAdjustor::ScreenZoom(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0f;
    return 1.6666666f / (static_cast<float>(w) / static_cast<float>(h));
}

void CamAdjustor::Start() {
    const glm::ivec2 px = eng::UIRoot::screenPixels();
    // Multiplies the current value, so a second run would compound.
    if (auto* cam = gameObject().GetComponent<eng::Camera>()) cam->fieldOfView *= ScreenZoom(px.x, px.y);
}
