// Desktop platform backend: an SDL2 window with an OpenGL 3.3 core context (vsync), or
// an OpenGL ES 3.0 one (the context an Android build has; `gles` or SALTWAKE_GLES=1),
// input events into eng::Input, the renderer, and optionally the audio device. For
// screenshots it runs on SDL's offscreen video driver (no display needed, Mesa's
// software renderer), steps time in fixed frames and writes a PNG after the frame asked
// for, then ends the run.
//
// While it lives the backend draws the widget toolkit as the renderer's overlay pass,
// gives the script runner its screenshot hook (the next drawn frame, UI included, goes
// to a PNG) and keeps the input service's and the UI's screen size at the drawable size.
// Keys (by scancode, labelled by the layout), mouse, fingers, typed text (SDL text
// events) and game controllers (SdlPads) go into eng::Input; window focus and
// minimising reach the loop. While the game asks for the pointer (Input's capture) and
// the window has the focus, SDL's relative mouse mode is on: motion arrives as relative
// motion and the left button presses at the middle of the window.
#pragma once

#include "engine/app/backend.h"
#include "engine/platform/sdl_pads.h"
#include "engine/render/renderer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;
struct SDL_MouseButtonEvent;

namespace eng {

class SdlBackend : public Backend {
public:
    struct Config {
        bool offscreen = false;  // SDL's offscreen driver: no window on screen, fixed steps
        int width = 1280;        // window size in points (the picture's size offscreen)
        int height = 768;
        bool fullscreen = false; // desktop-sized; F11 goes back to width x height
        bool vsync = true;
        bool audio = true;
        bool gles = false;       // OpenGL ES 3.0, not GL 3.3 core (SALTWAKE_GLES=1 asks for it too)
        std::string screenshotPath; // written after `screenshotFrame` rendered frames
        long screenshotFrame = 30;
        std::string title = "Saltwake";
    };

    // None with a readable reason in `error` (no display, no GL 3.3 core or ES 3.0
    // context). `noContext`, when given, says whether the failure was the GL context.
    static std::unique_ptr<SdlBackend> Create(const Config& config, std::string& error, bool* noContext = nullptr);
    // Whether a backend made from `config` asks for OpenGL ES: `gles`, or SALTWAKE_GLES=1 in
    // the environment (how the test suite runs the renderer on ES; 0 or unset: the config).
    static bool UsesGles(const Config& config);
    // Whether a desktop session is reachable (DISPLAY or WAYLAND_DISPLAY set).
    static bool DisplayAvailable();
    ~SdlBackend() override;

    bool PumpEvents() override;
    void Render(World& world) override;
    bool fixedStep() const override { return mConfig.offscreen; }
    double Seconds() const override;
    std::optional<bool> TakePauseChange() override;
    std::optional<bool> TakeFocusChange() override;
    bool focused() const override { return mFocused && !mPaused; }
    void Sleep(double seconds) override;
    bool InjectWindowEvent(WindowEvent e, std::string& error) override;
    bool SetVirtualPad(const std::string& control, float value, std::string& error) override;
    // Waits for the pictures being written and tells their requesters.
    void Finish() override;

    Renderer& renderer() { return *mRenderer; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    long framesRendered() const { return mFrames; }
    void ToggleFullscreen();
    // Reads the frame just drawn and writes it as PNG now; false (logged) on failure.
    bool WriteScreenshot(const std::string& path);
    // Writes the next frame drawn to `path`: its pixels are read after it is drawn and the
    // PNG is encoded and written on a worker thread, off the frame path. `done` hears on
    // the main thread, at a later frame, whether it was written (never when the backend
    // goes first; it still finishes the file then).
    void RequestScreenshot(const std::string& path, std::function<void(bool)> done);

private:
    explicit SdlBackend(Config config);
    void PushOtherButton(const SDL_MouseButtonEvent& b, bool down);
    void HandleEvent(const SDL_Event& e);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void ApplyPointerCapture();
    glm::vec2 MousePixels(int x, int y) const;
    int FingerId(std::int64_t sdlFinger);

    Config mConfig;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::unique_ptr<Renderer> mRenderer;
    int mWidth = 0;
    int mHeight = 0;
    long mFrames = 0;
    bool mMouseDown = false;
    bool mRelative = false;      // SDL's relative mouse mode is on
    bool mPressCaptured = false; // the held left button was pressed while captured
    glm::vec2 mPressAt{0.0f};    // where the held left button pressed (window pixels)
    bool mPaused = false;                    // minimised or sent to the background
    std::optional<bool> mPauseChange;
    bool mFocused = true;
    std::optional<bool> mFocusChange;
    std::unique_ptr<SdlPads> mPads;
    bool mShotDone = false;
    struct ShotRequest {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<ShotRequest> mShots;
    // Pictures being written: the error (empty when written) arrives from the worker.
    struct PendingShot {
        std::string path;
        std::future<std::string> error;
        std::function<void(bool)> done;
    };
    std::vector<PendingShot> mPending;
    // Reads the frame just drawn and starts writing it to `path`.
    void StartShot(const std::string& path, std::function<void(bool)> done);
    // Reports the pictures written since the last call and tells their requesters; with
    // `wait` it waits for all of them (and tells no one when `tell` is off).
    void FinishShots(bool wait, bool tell = true);
    int mOverlayToken = 0;
    std::map<std::int64_t, int> mFingers;
    int mNextFinger = 1;
    std::uint64_t mStartTicks = 0;
    std::uint64_t mOpenTicks = 0; // when video started, for the first frame's log line
};

} // namespace eng
