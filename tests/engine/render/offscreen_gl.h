// One offscreen SDL backend (GL 3.3 core on Mesa) shared by the render tests of this
// process; none when this machine cannot make a context (the tests skip then).
#pragma once

#include "engine/platform/sdl_backend.h"

#include <memory>
#include <string>

inline eng::SdlBackend* OffscreenGl(std::string* why = nullptr) {
    static std::string error;
    static std::unique_ptr<eng::SdlBackend> backend = [] {
        eng::SdlBackend::Config c;
        c.offscreen = true;
        c.width = 160;
        c.height = 96;
        c.audio = false;
        return eng::SdlBackend::Create(c, error);
    }();
    if (why) *why = error;
    return backend.get();
}
