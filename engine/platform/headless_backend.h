// The backend of --headless runs: no window, no GL, no audio, fixed steps, and window
// events only as scripts stand them in; a script's virtual pad goes through SDL's
// game-controller path (started on its first use, real pads left alone).
#pragma once

#include "engine/app/backend.h"
#include "engine/platform/sdl_pads.h"

namespace eng {

class HeadlessBackend : public NullBackend {
public:
    HeadlessBackend() : mPads(false) {}
    bool PumpEvents() override {
        mPads.Pump();
        return true;
    }
    bool SetVirtualPad(const std::string& control, float value, std::string& error) override {
        return mPads.SetVirtual(control, value, error);
    }

private:
    SdlPads mPads;
};

} // namespace eng
