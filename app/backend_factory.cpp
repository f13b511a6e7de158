// Backend choice: the null backend for --headless; the offscreen SDL driver (at the
// reference 800x480 unless --window says otherwise) for --screenshot; otherwise the SDL
// window. With --script too, the script drives the offscreen run and writes the
// --screenshot picture when it ends (the script runner does that), so the backend does
// not shoot after a frame count. --gles asks the SDL backend for OpenGL ES 3.0 (no effect
// with --headless: no GL there).
#include "app/backend_factory.h"

#include "engine/input/input.h"
#include "engine/platform/headless_backend.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/ui_root.h"

std::unique_ptr<eng::Backend> MakeBackend(const eng::AppOptions& options, std::string& error, int& exitCode) {
    exitCode = 0;
    const bool sized = options.windowWidth > 0 && options.windowHeight > 0;
    if (options.headless) {
        // No window, but the UI, touches and cameras are laid out for the size asked for.
        if (sized) {
            eng::Input::SetWindowSize(options.windowWidth, options.windowHeight);
            eng::UIRoot::SetScreenPixels(options.windowWidth, options.windowHeight);
        }
        return std::make_unique<eng::HeadlessBackend>();
    }
    eng::SdlBackend::Config config;
    config.gles = options.gles;
    if (!options.screenshotPath.empty()) {
        config.offscreen = true;
        config.width = 800;
        config.height = 480;
        config.audio = false; // a picture needs no sound, and CI machines have no device
        config.vsync = false;
        if (options.scriptPath.empty()) {
            config.screenshotPath = options.screenshotPath;
            config.screenshotFrame = options.frames.value_or(30);
        }
    }
    if (sized) {
        config.width = options.windowWidth;
        config.height = options.windowHeight;
    }
    config.fullscreen = options.fullscreen;
    bool noContext = false;
    auto backend = eng::SdlBackend::Create(config, error, &noContext);
    // An OpenGL ES run on a machine without ES is a request this machine cannot serve.
    if (!backend) exitCode = noContext && eng::SdlBackend::UsesGles(config) ? 2 : 1;
    return backend;
}
