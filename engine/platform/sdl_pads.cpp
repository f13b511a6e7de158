// SDL game controllers into eng::Input, and the scripts' virtual controller.
#include "engine/platform/sdl_pads.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/pad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// The virtual controller: its joystick buttons and axes in the engine's pad order.
constexpr int kVirtualButtons = static_cast<int>(PadButton::Count);
constexpr int kVirtualAxes = static_cast<int>(PadAxis::Count);
constexpr const char* kVirtualMapping =
    ",Saltwake virtual pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
    "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,"
    "rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";

std::optional<PadButton> ButtonOf(Uint8 b) {
    if (b >= static_cast<Uint8>(kVirtualButtons)) return std::nullopt; // paddles, touchpad, misc
    return static_cast<PadButton>(b);
}

float AxisValue(Uint8 axis, Sint16 raw) {
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    if (trigger) return std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f);
    return std::clamp(static_cast<float>(raw) / (raw < 0 ? 32768.0f : 32767.0f), -1.0f, 1.0f);
}

// A joystick value for a virtual axis: triggers run over the whole joystick range.
Sint16 RawOf(PadAxis axis, float v) {
    if (Pad::IsTrigger(axis)) v = std::clamp(v, 0.0f, 1.0f) * 2.0f - 1.0f;
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<Sint16>(std::lround(v < 0 ? v * 32768.0f : v * 32767.0f));
}
} // namespace

SdlPads::SdlPads(bool realDevices) : mReal(realDevices) {}

SdlPads::~SdlPads() {
    for (auto& [id, c] : mOpen) SDL_GameControllerClose(c);
    mOpen.clear();
    Input::SetPadsConnected(0);
    if (mVirtualIndex >= 0) SDL_JoystickDetachVirtual(mVirtualIndex);
    if (mStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlPads::Start() {
    if (mStarted) return true;
    if (mFailed) return false;
    // Ctrl-C must still end a run without a window (SDL would turn it into a quit event
    // that nobody reads); a windowed run has set up SDL's events before.
    if (!mReal) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // An offscreen window never has the focus, and SDL drops pad events of unfocused
    // windows; a desktop window keeps that (a pad does not act on a game in the background).
    if (!mReal) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        mFailed = true;
        Log::Warning(std::string("game controllers are unavailable: ") + SDL_GetError());
        return false;
    }
    mStarted = true;
    // Pads plugged in before the start arrive as device-added events too.
    return true;
}

void SdlPads::Open(int deviceIndex) {
    const bool isVirtual = SDL_JoystickIsVirtual(deviceIndex) == SDL_TRUE;
    if (!mReal && !isVirtual) return;
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    const std::string label = name ? name : "(unnamed)";
    if (!SDL_IsGameController(deviceIndex)) {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
        Log::Info("joystick " + label + " (" + guid + ") has no game-controller mapping; ignored");
        return;
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (mOpen.count(id)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning("cannot open the game controller " + label + ": " + SDL_GetError());
        return;
    }
    mOpen[id] = c;
    if (isVirtual) mVirtualInstance = id;
    Input::SetPadsConnected(static_cast<int>(mOpen.size()));
    Log::Info("game controller connected: " + label);
}

void SdlPads::Close(std::int32_t instanceId) {
    auto it = mOpen.find(instanceId);
    if (it == mOpen.end()) return;
    SDL_GameController* c = it->second;
    // What it held must not stay held.
    for (int b = 0; b < kVirtualButtons; ++b)
        if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)))
            Input::PushPadButton(static_cast<PadButton>(b), false);
    for (int a = 0; a < kVirtualAxes; ++a) Input::PushPadAxis(static_cast<PadAxis>(a), 0.0f);
    const char* name = SDL_GameControllerName(c);
    Log::Info(std::string("game controller disconnected: ") + (name ? name : "(unnamed)"));
    SDL_GameControllerClose(c);
    mOpen.erase(it);
    if (instanceId == mVirtualInstance) mVirtualInstance = -1;
    Input::SetPadsConnected(static_cast<int>(mOpen.size()));
}

bool SdlPads::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_JOYDEVICEADDED:
        // Controllers also report themselves below; this hears the ones without a mapping.
        if (!SDL_IsGameController(e.jdevice.which)) Open(e.jdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (!mOpen.count(e.cbutton.which)) return true;
        if (auto b = ButtonOf(e.cbutton.button)) Input::PushPadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (!mOpen.count(e.caxis.which) || e.caxis.axis >= kVirtualAxes) return true;
        Input::PushPadAxis(static_cast<PadAxis>(e.caxis.axis), AxisValue(e.caxis.axis, e.caxis.value));
        return true;
    case SDL_JOYDEVICEREMOVED:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_CONTROLLERDEVICEREMAPPED: return true;
    default: return false;
    }
}

void SdlPads::Pump() {
    if (!mStarted) return;
    // Without a window nothing else reads SDL's queue: the rest is dropped.
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

bool SdlPads::AttachVirtual(std::string& error) {
    if (mVirtualIndex >= 0) return true;
    if (!Start()) {
        error = "game controllers are unavailable";
        return false;
    }
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kVirtualAxes, kVirtualButtons, 0);
    if (index < 0) {
        error = std::string("cannot attach a virtual controller: ") + SDL_GetError();
        return false;
    }
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    if (SDL_GameControllerAddMapping((std::string(guid) + kVirtualMapping).c_str()) < 0) {
        error = std::string("cannot map the virtual controller: ") + SDL_GetError();
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    mVirtualIndex = index;
    Open(index); // at once, so the first value set below already has a reader
    if (mVirtualInstance < 0) {
        error = "the virtual controller did not open";
        return false;
    }
    // A resting trigger is the bottom of its joystick axis.
    SDL_Joystick* j = SDL_JoystickFromInstanceID(mVirtualInstance);
    SDL_JoystickSetVirtualAxis(j, static_cast<int>(PadAxis::LeftTrigger), -32768);
    SDL_JoystickSetVirtualAxis(j, static_cast<int>(PadAxis::RightTrigger), -32768);
    return true;
}

void SdlPads::DetachVirtual() {
    if (mVirtualIndex < 0) return;
    SDL_JoystickDetachVirtual(mVirtualIndex);
    mVirtualIndex = -1;
}

bool SdlPads::SetVirtual(const std::string& control, float value, std::string& error) {
    const std::optional<PadButton> button = Pad::ButtonFromName(control);
    const std::optional<PadAxis> axis = Pad::AxisFromName(control);
    if (!button && !axis) {
        error = "unknown pad control \"" + control + "\" (" + Pad::Names() + ")";
        return false;
    }
    if (!AttachVirtual(error)) return false;
    if (mVirtualInstance < 0) {
        error = "the virtual controller is not open";
        return false;
    }
    SDL_Joystick* j = SDL_JoystickFromInstanceID(mVirtualInstance);
    const int ok = button ? SDL_JoystickSetVirtualButton(j, static_cast<int>(*button), value != 0.0f ? 1 : 0)
                          : SDL_JoystickSetVirtualAxis(j, static_cast<int>(*axis), RawOf(*axis, value));
    if (ok != 0) {
        error = std::string("cannot set the virtual controller: ") + SDL_GetError();
        return false;
    }
    return true;
}

} // namespace eng
