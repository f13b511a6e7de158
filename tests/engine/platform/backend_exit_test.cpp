// A backend kept in a static (as the render tests and the benchmarks keep their shared
// context) that has drawn the UI is torn down among the static destructors at exit: the
// process must end at once and cleanly, never touching the UI renderer's state after it.
#include "engine/core/world.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

eng::SdlBackend::Config Config() {
    eng::SdlBackend::Config c;
    c.offscreen = true;
    c.width = 120;
    c.height = 80;
    c.audio = false;
    return c;
}

// Draws a few UI frames with two atlases through a backend held in a static, then exits
// the process (static destructors run, the backend's last of those made before it).
[[noreturn]] void DrawAndExit() {
    static std::string why;
    static std::unique_ptr<eng::SdlBackend> backend = eng::SdlBackend::Create(Config(), why);
    if (!backend) std::exit(3);
    static eng::Atlas a("exit-a", 64, 64), b("exit-b", 64, 64);
    std::vector<std::uint8_t> px(8 * 8 * 4, 200);
    a.Add("dot", 8, 8, px.data());
    b.Add("dot", 8, 8, px.data());
    {
        eng::World world;
        world.CreateObject("cam")->AddComponent<eng::Camera>();
        eng::GameObject* root = world.CreateObject("ui");
        root->AddComponent<eng::UIRoot>();
        for (const eng::Atlas* atlas : {&a, &b}) {
            auto* s = world.CreateObject("sprite", root)->AddComponent<eng::UISprite>();
            s->SetSprite(atlas, "dot");
            s->SetSize({20, 20});
        }
        for (int i = 0; i < 3; ++i) backend->Render(world);
        if (eng::UIGLRenderer::lastDrawCalls() < 2) std::exit(4); // both atlases were bound
    }
    std::exit(0);
}

TEST(BackendExitTest, AStaticBackendThatDrewTheUIEndsTheProcessCleanly) {
    // The check for a context makes and ends a backend, which would set up the UI
    // renderer's state before the static one: the child process (the test run again, up to
    // the statement) must not do it.
    if (!::testing::internal::InDeathTestChild()) {
        std::string why;
        if (!eng::SdlBackend::Create(Config(), why)) GTEST_SKIP() << "no offscreen GL context here: " << why;
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawAndExit(), ::testing::ExitedWithCode(0), "");
}

} // namespace
