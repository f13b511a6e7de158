// One offscreen SDL backend (Mesa's software GL) shared by the render tests of this
// process: GL 3.3 core, or OpenGL ES 3.0 in the ES run of these tests (SALTWAKE_GLES=1,
// see tests/CMakeLists.txt). None when this machine cannot make the context.
#pragma once

#include "engine/platform/sdl_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline eng::SdlBackend::Config OffscreenGlConfig() {
    eng::SdlBackend::Config c;
    c.offscreen = true;
    c.width = 160;
    c.height = 96;
    c.audio = false;
    return c;
}

inline eng::SdlBackend* OffscreenGl(std::string* why = nullptr) {
    static std::string error;
    static std::unique_ptr<eng::SdlBackend> backend = eng::SdlBackend::Create(OffscreenGlConfig(), error);
    if (why) *why = error;
    return backend.get();
}

// Without a context the render tests skip, except in their ES run, whose point is that
// the context exists.
#define SKIP_WITHOUT_OFFSCREEN_GL(gl, why)                                               \
    do {                                                                                 \
        if (!(gl)) {                                                                     \
            if (eng::SdlBackend::UsesGles(OffscreenGlConfig()))                          \
                FAIL() << "the ES run of the render tests found no ES 3.0 context: " << (why); \
            GTEST_SKIP() << "no offscreen GL 3.3 context here: " << (why);               \
        }                                                                                \
    } while (0)
