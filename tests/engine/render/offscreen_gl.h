// One offscreen SDL backend (Mesa's software GL) shared by the render tests of this
// process: GL 3.3 core, or OpenGL ES 3.0 in the ES run of these tests (SALTWAKE_GLES=1,
// see tests/CMakeLists.txt). None when this machine cannot make the context.
#pragma once

#include "engine/core/world.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// One view of a mesh drawn twice, with back faces culled and double-sided: how many pixels
// the mesh covers, and how many of them culling changed (a lost outside face shows there).
struct CullComparison {
    int covered = 0;
    int differing = 0;
};

inline CullComparison CompareCulling(eng::SdlBackend& gl, eng::World& world, eng::MeshRenderer& r,
                                     const eng::MaterialPtr& culled, const eng::MaterialPtr& doubleSided) {
    r.material = culled;
    gl.renderer().Render(world, gl.width(), gl.height());
    const std::vector<unsigned char> withCulling = gl.renderer().ReadPixels(gl.width(), gl.height());
    r.material = doubleSided;
    gl.renderer().Render(world, gl.width(), gl.height());
    const std::vector<unsigned char> without = gl.renderer().ReadPixels(gl.width(), gl.height());
    CullComparison out;
    for (std::size_t i = 0; i < without.size(); i += 4) {
        out.covered += without[i] + without[i + 1] + without[i + 2] > 0;
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(withCulling[i + c]) - int(without[i + c])) > 1) {
                ++out.differing;
                break;
            }
    }
    return out;
}
