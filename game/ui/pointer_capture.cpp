// Pointer capture and mouse-look: when the pointer is held, what turns the view, and
// when the touch controls show.
#include "game/ui/pointer_capture.h"

#include "engine/input/input.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/core/controls/binding_store.h"
#include "game/ui/screens/screens.h"
#include "game/ui/screens/settings_store.h"
#include "game/ui/screens/ui_screen.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <cmath>

namespace {
// The hub's open things that need the pointer (the rest of its list, the day banner, a
// hint, the drowning bar and such, leave the game in play).
bool HubScreenOpen(const UIManager& ui) {
    static const char* const kScreens[] = {"pause", "rate", "exit", "daily-bonus", "store", "start", "death",
                                           "crafting", "com", "sail", "upgrade", "chest", "plantation", "bag",
                                           "fake-loading", "production", "build"};
    return std::any_of(std::begin(kScreens), std::end(kScreens), [&](const char* n) { return ui.IsOpen(n); });
}
} // namespace

bool PointerCapture::InPlay() { return sInPlay; }

void PointerCapture::Update(bool hudInPlay) {
    bool play = hudInPlay && !eng::Input::keyboardCaptured() && !Screens::Blocking();
    if (const UIManager* ui = UIManager::Instance())
        play = play && ui->HudVisible() && !ui->bagOpen() && !ui->isBuildMode() && !HubScreenOpen(*ui);
    sInPlay = play;
    const eng::InputDevice device = eng::Input::LastDevice();
    // Escape lets go of the pointer whatever else it does; a finger does too.
    if (!play || device == eng::InputDevice::touch || eng::Input::GetKeyDown(eng::Key::Escape) ||
        BindingStore::Pressed(ControlAction::id::pause))
        sHeld = false;
    if (device == eng::InputDevice::touch) sTouchMode = true;
    // A key pressed in play is the keyboard player's (typing in the console is not).
    else if (play && eng::Input::ScancodePressed()) sTouchMode = false;
    eng::Input::SetPointerCaptureWanted(sHeld);
    if (Captured()) sTouchMode = false;
    if (sFreePress && Captured()) {
        const float ppu = eng::UIRoot::pixelsPerUnit();
        sPressMotion += eng::Input::GetMouseMotion() / (ppu > 0.0f ? ppu : 1.0f);
        if (glm::length(sPressMotion) > eng::UICamera::kDragThreshold) sPressDragged = true;
    }
}

void PointerCapture::PressBegan() {
    sFreePress = !Captured();
    sPressDragged = false;
    sPressMotion = glm::vec2(0.0f);
}

void PointerCapture::PressEnded() { sFreePress = false; }

void PointerCapture::ClickedIn() {
    if (sInPlay && eng::Input::LastDevice() != eng::InputDevice::touch) sHeld = true;
    eng::Input::SetPointerCaptureWanted(sHeld);
}

bool PointerCapture::Captured() { return sHeld && eng::Input::PointerCaptured(); }

glm::vec2 PointerCapture::DegreesFor(glm::vec2 motionPx, float sensitivity, bool invertY) {
    if (!std::isfinite(motionPx.x) || !std::isfinite(motionPx.y)) return glm::vec2(0.0f);
    const float deg = kDegreesPerPixel * sensitivity;
    // The screen's y grows downward; the view's tilt reads up as positive.
    glm::vec2 turn(motionPx.x * deg, -motionPx.y * deg);
    if (invertY) turn.y = -turn.y;
    return turn;
}

glm::vec2 PointerCapture::LookDegrees() {
    if (!Captured()) return glm::vec2(0.0f);
    const glm::vec2 motion = eng::Input::GetMouseMotion();
    if (motion == glm::vec2(0.0f)) return motion;
    const SettingsStore::Values& v = SettingsStore::Get();
    return DegreesFor(motion, v.sensitivity, v.invertY);
}

void PointerCapture::Reset() {
    sHeld = false;
    sInPlay = false;
    sTouchMode = true;
    sFreePress = sPressDragged = false;
    sPressMotion = glm::vec2(0.0f);
    eng::Input::SetPointerCaptureWanted(false);
}
