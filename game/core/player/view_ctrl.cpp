// Raft view drag: first-step cut, screen scaling, turn and clamped tilt.
#include "game/core/player/view_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "game/core/ids/const.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

void ViewCtrl::Start() {
    const glm::ivec2 px = eng::UIRoot::screenPixels();
    mScreenScale = px.x > 0 ? 800.0f / static_cast<float>(px.x) : 1.0f;
    mTouchID = NO_TOUCH;
    if (!Player && DefaultPlayer) Player = DefaultPlayer();
    if (!Camera && DefaultCamera) Camera = DefaultCamera();
}

void ViewCtrl::OnDestroy() { IsDragging = false; }

void ViewCtrl::Press(int touchId) { mTouchID = touchId; }

void ViewCtrl::Release(int touchId) {
    if (touchId != mTouchID) return;
    IsDragging = false;
    mTouchID = NO_TOUCH;
}

void ViewCtrl::Drag(int touchId, glm::vec2 deltaPx) {
    if (touchId != mTouchID) return;
    if (!std::isfinite(deltaPx.x) || !std::isfinite(deltaPx.y)) return;
    const float len = glm::length(deltaPx);
    if (!IsDragging && len > FIRST_STEP) deltaPx = deltaPx / len * FIRST_STEP;
    IsDragging = true;
    deltaPx *= mScreenScale;
    // Turning reads y upward, as a finger moving up looks up.
    Turn(Player.get(), Camera.get(), glm::vec2(deltaPx.x, -deltaPx.y));
    Turned();
}

void ViewCtrl::OnDrag(const eng::UITouch& t) { Drag(t.id, t.delta * eng::UIRoot::pixelsPerUnit()); }

float ViewCtrl::Pitch(const eng::GameObject& camera) {
    // The camera only pitches under the castaway: its local rotation is about x alone.
    const glm::quat q = camera.transform().localRotation();
    const glm::vec3 f = q * glm::vec3(0.0f, 0.0f, 1.0f);
    // Looking down points forward along -y: the angle grows downward.
    float a = glm::degrees(std::atan2(-f.y, f.z));
    if (a < 0.0f) a += 360.0f;
    return a;
}

void ViewCtrl::Turn(eng::GameObject* player, eng::GameObject* camera, glm::vec2 delta) {
    if (player) {
        eng::Transform& t = player->transform();
        t.SetRotation(glm::angleAxis(glm::radians(delta.x * Const::ROT_SPD_H), glm::vec3(0, 1, 0)) * t.rotation());
    }
    if (!camera) return;
    const float a = Pitch(*camera);
    const float diff = a - delta.y;
    float dy = delta.y;
    if (diff > 180.0f && diff < Const::V_ANG_MAX) dy = a - Const::V_ANG_MAX;
    else if (diff > Const::V_ANG_MIN && diff < 180.0f) dy = a - Const::V_ANG_MIN;
    float pitch = a - dy * Const::ROT_SPD_V;
    eng::Transform& c = camera->transform();
    c.SetLocalRotation(glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)));
}
