// Game controllers through SDL's game-controller API and its built-in mapping database:
// opens every pad SDL knows a mapping for as it is plugged in, closes it when it goes
// (releasing what it held), and turns its buttons, sticks and triggers into eng::Input.
// A joystick without a mapping is ignored with one log line. For scripts and tests it
// also keeps a virtual controller (SDL's virtual joystick, with its own mapping added)
// whose buttons and axes take the same event path as a real pad's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class SdlPads {
public:
    // `realDevices` false: only the virtual controller is opened (headless runs must
    // not depend on what is plugged into the machine).
    explicit SdlPads(bool realDevices);
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Starts SDL's game-controller subsystem; false (logged once) when it cannot.
    bool Start();
    bool started() const { return mStarted; }
    // Handles a controller or joystick event; false for any other kind.
    bool HandleEvent(const SDL_Event& e);
    // Polls SDL's queue for controller events only (backends without a window).
    void Pump();

    // Sets a button or axis of the virtual controller by its script name (engine/input/pad.h),
    // attaching it first. Buttons: value != 0 is down. Sticks -1..1 (y down), triggers 0..1.
    bool SetVirtual(const std::string& control, float value, std::string& error);
    // Unplugs the virtual controller (tests of hot-plug).
    void DetachVirtual();
    int openCount() const { return static_cast<int>(mOpen.size()); }

private:
    void Open(int deviceIndex);
    void Close(std::int32_t instanceId);
    bool AttachVirtual(std::string& error);

    bool mReal;
    bool mStarted = false;
    bool mFailed = false;
    std::map<std::int32_t, _SDL_GameController*> mOpen; // by joystick instance id
    int mVirtualIndex = -1;                              // device index while attached
    std::int32_t mVirtualInstance = -1;
};

} // namespace eng
