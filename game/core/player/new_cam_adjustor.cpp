// Island field of view by the screen's shape.
#include "game/core/player/new_cam_adjustor.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"

// Scales the camera's field of view by screen shape, once on Awake: 800 x 480 gives 1, 1024 x 768
// gives 1.25.
float NewCamAdjustor::Factor(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0f;
    return static_cast<float>(h) / (0.6f * static_cast<float>(w));
}

void NewCamAdjustor::Awake() {
    const glm::ivec2 px = eng::UIRoot::screenPixels();
    // Without a camera on this object nothing happens.
    if (auto* cam = gameObject().GetComponent<eng::Camera>()) cam->fieldOfView *= Factor(px.x, px.y);
}
