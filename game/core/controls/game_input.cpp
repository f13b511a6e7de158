// Walking, looking and the pad's triggers from the engine's input.
#include "game/core/controls/game_input.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/control_settings.h"
#include "game/core/ids/const.h"

#include <array>

namespace {
using A = ControlAction::id;

// The triggers' held state as last frame ended and as this frame has it.
struct Triggers {
    // Differs from the 0 used when there is no world, so the first Refresh reads the triggers.
    long frame = -1;
    std::array<bool, 2> was{};
    std::array<bool, 2> now{};
};
Triggers& T() {
    static Triggers t;
    return t;
}

// Shifts now into was once per frame. Later calls in the same frame return early; a second shift
// would make both states equal and lose the press or release.
void Refresh() {
    Triggers& t = T();
    const long f = eng::World::HasCurrent() ? eng::World::Current().clock().frameCount : 0;
    if (t.frame == f) return;
    t.frame = f;
    t.was = t.now;
    // Index 0 is the left trigger, 1 the right.
    for (int i = 0; i < 2; ++i) t.now[i] = eng::Input::GetPadTrigger(i == 1) > GameInput::kTriggerPressed;
}
} // namespace

void GameInput::NewFrame() { Refresh(); }

glm::vec2 GameInput::MoveVector() {
    const glm::vec2 keys = MoveKeys();
    const glm::vec2 stick = eng::Input::GetPadStick(false);
    // Squared lengths are enough to compare, and a tie goes to the keys.
    return glm::dot(stick, stick) > glm::dot(keys, keys) ? stick : keys;
}

glm::vec2 GameInput::MoveKeys() {
    glm::vec2 keys(0.0f);
    if (BindingStore::Held(A::moveForward)) keys.y += 1.0f;
    if (BindingStore::Held(A::moveBack)) keys.y -= 1.0f;
    if (BindingStore::Held(A::moveRight)) keys.x += 1.0f;
    if (BindingStore::Held(A::moveLeft)) keys.x -= 1.0f;
    const float len = glm::length(keys);
    // Forward and right give (1, 1), scaled to about (0.71, 0.71), so diagonals aren't faster.
    // Opposite keys cancel to zero, which is never divided.
    return len > 1.0f ? keys / len : keys;
}

glm::vec2 GameInput::PadLook(float dt) {
    glm::vec2 s = eng::Input::GetPadStick(true);
    // Written this way round, the test also rejects a NaN dt.
    if (s == glm::vec2(0.0f) || !(dt > 0.0f)) return glm::vec2(0.0f);
    if (ControlSettings::LookInverted()) s.y = -s.y;
    // The view surface turns ROT_SPD_H degrees per unit across and ROT_SPD_V up and down.
    const float deg = kPadTurnSpeed * ControlSettings::LookSpeed() * dt;
    // Dividing by the surface's own rates cancels its multiplication. Full tilt at speed 1 for
    // 0.02 s gives 3.6 degrees across, and half that up and down.
    return {s.x * deg / Const::ROT_SPD_H, s.y * deg * 0.5f / Const::ROT_SPD_V};
}

bool GameInput::TriggerPressed(bool right) {
    Refresh();
    const int i = right ? 1 : 0;
    return T().now[i] && !T().was[i];
}

bool GameInput::TriggerReleased(bool right) {
    Refresh();
    const int i = right ? 1 : 0;
    return !T().now[i] && T().was[i];
}

bool GameInput::BackPressed() {
    return BindingStore::Pressed(A::pause) || eng::Input::GetPadButtonDown(eng::PadButton::B);
}
