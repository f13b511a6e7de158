// Start-screen orbit camera.
#include "game/core/player/start_cam_ctrl.h"

#include "engine/core/game_object.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

void StartCamCtrl::Update() {
    if (!std::isfinite(RotateSpeed)) return;
    eng::Transform& t = transform();
    const glm::quat turn = glm::angleAxis(glm::radians(RotateSpeed), glm::vec3(0, 1, 0));
    const glm::vec3 p = turn * t.position();
    t.SetPosition(p);
    // Straight above the origin there is no horizontal way to look; keep the last facing.
    if (p.x != 0.0f || p.z != 0.0f) t.LookAt(glm::vec3(0.0f));
}
