// SDL2 window, GL or GL ES context, events and frame presentation.
#include "engine/platform/sdl_backend.h"

#include "engine/app/application.h"
#include "engine/app/script_runner.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/scancode.h"
#include "engine/render/gl_context.h"
#include "engine/render/png_image.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/ui/ui_root.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace eng {
namespace {
constexpr int kF11 = SDL_SCANCODE_F11;
} // namespace

// The config flag wins over the environment. An unset or empty variable, or 0, means desktop GL; a
// value other than 0 or 1 is warned about and also means desktop GL.
bool SdlBackend::UsesGles(const Config& config) {
    if (config.gles) return true;
    const char* v = std::getenv("SALTWAKE_GLES");
    if (!v || !*v || std::string_view(v) == "0") return false;
    if (std::string_view(v) == "1") return true;
    Log::Warning(std::string("SALTWAKE_GLES=") + v + " is neither 0 nor 1; ignored");
    return false;
}

// Looks at the variables alone, without trying to connect; one that is set but empty counts as not
// set.
bool SdlBackend::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

SdlBackend::SdlBackend(Config config) : mConfig(std::move(config)) {}

// On failure returns null with the reason in `error`; `noContext` turns true just where a fitting
// GL context could not be had, so the caller can tell that from a missing display or a shader
// failure. Each early return after the backend exists destroys it, and the destructor copes with
// whatever had not been made yet.
std::unique_ptr<SdlBackend> SdlBackend::Create(const Config& config, std::string& error, bool* noContext) {
    if (noContext) *noContext = false;
    const bool es = UsesGles(config);
    // What an OpenGL ES failure tells the player: it is the context, and the way around it.
    auto noEs = [&](const std::string& why) {
        if (noContext) *noContext = true;
        error = "OpenGL ES was asked for (--gles or SALTWAKE_GLES=1), but this system offers no OpenGL ES 3.0 "
                "context (" + why + "); run without it for desktop OpenGL 3.3, or with --headless";
        return nullptr;
    };
    if (config.offscreen) {
        // SDL chooses its video driver while the subsystem starts, so the hint has to come before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!DisplayAvailable()) {
        error = "no display found (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless for a run "
                "without graphics, or --screenshot FILE.png to render offscreen";
        return nullptr;
    }
    // Taken before the video starts, so the first-frame time logged in Render includes SDL's own
    // start.
    const std::uint64_t openTicks = SDL_GetPerformanceCounter();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend(config));
    // SDL reads these attributes when it creates the window and the context; set later they would
    // have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.offscreen) flags |= SDL_WINDOW_HIDDEN;
    else if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->mWindow = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, flags);
    if (!b->mWindow) {
        // With OpenGL ES the window is where SDL loads the ES library and picks the surface.
        if (es) return noEs(std::string("no window for it: ") + SDL_GetError());
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    b->mContext = SDL_GL_CreateContext(b->mWindow);
    if (!b->mContext) {
        if (es) return noEs(SDL_GetError());
        if (noContext) *noContext = true;
        error = std::string("this system offers no OpenGL 3.3 core context (") + SDL_GetError() +
                "); update the graphics driver, or run with --headless";
        return nullptr;
    }
    GlContext::Probe();
    // A driver may hand out another kind or version of context than the one asked for, so the
    // result is checked too. Versions compare as two digits: 30 for 3.0, 33 for 3.3.
    if (es && (!GlContext::Es() || GlContext::Version() < 30)) return noEs("it made " + GlContext::Describe());
    if (!es && (GlContext::Es() || GlContext::Version() < 33)) {
        if (noContext) *noContext = true;
        error = "the OpenGL context is older than 3.3 core; update the graphics driver, or run with --headless";
        return nullptr;
    }
    // Offscreen frames have no screen to wait for, so vsync is off there whatever the config says.
    if (!config.offscreen) SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    else SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(b->mWindow, &b->mWidth, &b->mHeight);
    Input::SetWindowSize(b->mWidth, b->mHeight);
    UIRoot::SetScreenPixels(b->mWidth, b->mHeight);
    // Needs the context made above to be current, since Init builds the shaders in it.
    b->mRenderer = std::make_unique<Renderer>();
    if (!b->mRenderer->Init()) {
        error = "the renderer's shaders do not build on this GL driver";
        return nullptr;
    }
    b->mOverlayToken = Renderer::AddOverlayPass(UIGLRenderer::Draw);
    SdlBackend* self = b.get();
    // The hook holds a bare pointer to this backend. It stays good when the unique_ptr is moved to
    // the caller, and the destructor clears the hook before the object goes.
    ScriptRunner::SetScreenshotHook([self](const std::string& path, std::function<void(bool)> done) {
        self->RequestScreenshot(path, std::move(done));
    });
    // Makes SDL send the SDL_TEXTINPUT events that HandleEvent passes on as typed text.
    if (!config.offscreen) SDL_StartTextInput();
    // Windows on a desktop read real pads; offscreen runs only the scripts' virtual one.
    b->mPads = std::make_unique<SdlPads>(!config.offscreen);
    if (!config.offscreen) b->mPads->Start();
    // Names a physical key by what the current keyboard layout puts on it; a key the layout does
    // not map gets an empty label.
    Input::SetScancodeLabeller([](int code) -> std::string {
        const SDL_Keycode k = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(code));
        const char* name = k == SDLK_UNKNOWN ? "" : SDL_GetKeyName(k);
        return name ? name : "";
    });
    Log::Info(std::string("GL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (config.audio) Audio::OpenDevice();
    // Seconds() counts from here, so the time spent opening the window and building shaders is not
    // part of it.
    b->mStartTicks = SDL_GetPerformanceCounter();
    b->mOpenTicks = openTicks;
    return b;
}

// Also runs for a backend that Create gave up on, hence the checks on the context, window and
// overlay token. The order matters: writes finish first, then the global hooks let go of this
// object, then GL objects go, then the context, then the window.
SdlBackend::~SdlBackend() {
    // Waits for each write but runs no callbacks, so nothing calls back into the application
    // during teardown.
    FinishShots(true, false); // pictures being written are finished, not lost
    // The frame count keeps this quiet when the backend never drew, as after a failed Create.
    if (!mConfig.screenshotPath.empty() && !mShotDone && mFrames > 0)
        Log::Warning("the run ended before frame " + std::to_string(mConfig.screenshotFrame) +
                     "; no screenshot was written");
    Audio::CloseDevice();
    Input::SetScancodeLabeller(nullptr);
    mPads.reset();
    ScriptRunner::SetScreenshotHook(nullptr);
    if (mOverlayToken) Renderer::RemoveOverlayPass(mOverlayToken);
    if (mContext) glFinish(); // the rasteriser's threads idle before anything goes
    if (mContext) UIGLRenderer::Shutdown();
    mRenderer.reset(); // GL objects go while the context lives
    if (mContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    // Mesa's EGL loses a little memory when an offscreen surface is destroyed, which the
    // leak checker of test builds reports; offscreen windows stay (SDL keeps them) until
    // the process ends, and video stays initialised for the next backend.
    if (mConfig.offscreen) return;
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - mStartTicks) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Gives each SDL finger a small id that lasts from its first event until HandleEvent erases it on
// finger up. The counter just goes up, so a finger that lands again gets a new id.
int SdlBackend::FingerId(std::int64_t sdlFinger) {
    auto it = mFingers.find(sdlFinger);
    if (it != mFingers.end()) return it->second;
    int id = mNextFinger++;
    mFingers[sdlFinger] = id;
    return id;
}

void SdlBackend::ToggleFullscreen() {
    if (mConfig.offscreen) return;
    // The desktop flag contains the plain fullscreen bit, so this is true for either kind of
    // fullscreen. The new size is picked up at the end of PumpEvents.
    bool full = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(mWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A pure scale without offset, so it serves relative motion as well as positions. In a window 800
// points wide with a drawable of 1600 pixels, x 100 becomes 200; a window size of zero leaves the
// value unscaled.
glm::vec2 SdlBackend::MousePixels(int x, int y) const {
    // Mouse positions are in window points; on high-density screens the drawable has more pixels.
    int w = 0, h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    const glm::vec2 scale(w > 0 ? static_cast<float>(mWidth) / static_cast<float>(w) : 1.0f,
                          h > 0 ? static_cast<float>(mHeight) / static_cast<float>(h) : 1.0f);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

// The right and middle buttons (build mode pans with them); the left one is touch 0.
void SdlBackend::PushOtherButton(const SDL_MouseButtonEvent& b, bool down) {
    // SDL also makes mouse events out of touches; the same touch arrives as finger events, so
    // taking both would count it twice.
    if (b.which == SDL_TOUCH_MOUSEID) return;
    // Count stands for no button here: the left one, handled in HandleEvent, and any extra ones
    // are dropped.
    const MouseButton which = b.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                              : b.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                              : MouseButton::Count;
    if (which != MouseButton::Count) Input::PushMouseButton(which, down, MousePixels(b.x, b.y));
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
    // The pads look first, and an event they take goes no further.
    if (mPads && mPads->HandleEvent(e)) return;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key is one press and one release; repeated characters
        // still come through SDL_TEXTINPUT.
        if (e.key.repeat) break;
        Input::PushScancode(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
        if (e.key.keysym.scancode == kF11 && e.type == SDL_KEYDOWN) ToggleFullscreen();
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        // The right button is reported twice on purpose of two readers: as the key MouseRight here
        // and as a mouse button by PushOtherButton.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) Input::PushKey(Key::MouseRight, true);
        PushOtherButton(e.button, true);
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // A captured pointer has no place of its own: it presses where the view aims, the
        // middle of the window.
        mPressAt = mRelative ? glm::vec2(static_cast<float>(mWidth), static_cast<float>(mHeight)) * 0.5f
                             : MousePixels(e.button.x, e.button.y);
        Input::PushMouseButton(MouseButton::Left, true, mPressAt);
        // Remembered for the release: a press that began captured must end at mPressAt even if the
        // capture is gone by then.
        mPressCaptured = mRelative;
        mMouseDown = true;
        // The left button doubles as touch 0, with began, moved and ended, so code that reads
        // touches works with a mouse.
        Input::PushTouch(0, Touch::phase::began, mPressAt);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (mRelative) {
            // Captured: the motion turns the view; the pointer and a held press stay put.
            Input::PushMouseMotion(MousePixels(e.motion.xrel, e.motion.yrel));
            break;
        }
        Input::PushMouseMove(MousePixels(e.motion.x, e.motion.y));
        if (!mMouseDown) break;
        Input::PushTouch(0, Touch::phase::moved, MousePixels(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) Input::PushKey(Key::MouseRight, false);
        PushOtherButton(e.button, false);
        // Without a press on record the release is ignored, as when losing focus has already
        // cancelled the touch.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mMouseDown) break;
        {
            // A captured press ends where it began (the capture may have come or gone meanwhile).
            const glm::vec2 at = mRelative || mPressCaptured ? mPressAt : MousePixels(e.button.x, e.button.y);
            Input::PushMouseButton(MouseButton::Left, false, at);
            mMouseDown = false;
            Input::PushTouch(0, Touch::phase::ended, at);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The reverse case: touches SDL makes out of the mouse, which touch 0 already covers.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // Finger positions are 0..1 of the window; the input service works in drawable pixels.
        glm::vec2 px(e.tfinger.x * static_cast<float>(mWidth), e.tfinger.y * static_cast<float>(mHeight));
        int id = FingerId(e.tfinger.fingerId);
        Touch::phase ph = e.type == SDL_FINGERDOWN ? Touch::phase::began
                          : e.type == SDL_FINGERUP ? Touch::phase::ended
                                                   : Touch::phase::moved;
        Input::PushTouch(id, ph, px);
        // Erased after the ended phase is pushed, so that last event still carries the finger's
        // id.
        if (e.type == SDL_FINGERUP) mFingers.erase(e.tfinger.fingerId);
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With a flipped wheel SDL reports the opposite sign; turning it back gives one meaning on
        // each setup, so a flipped -1 is pushed as 1.
        const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        Input::PushWheel(static_cast<float>(y));
        break;
    }
    case SDL_TEXTINPUT: Input::PushText(e.text.text); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            SetFocused(false);
            // Keys released while away would stay held forever.
            for (int k = 0; k < static_cast<int>(Key::Count); ++k) Input::PushKey(static_cast<Key>(k), false);
            // Starts at 1 because scancode 0 is SDL's unknown key.
            for (int c = 1; c < Scancode::kCount; ++c) Input::PushScancode(c, false);
            for (MouseButton b : {MouseButton::Right, MouseButton::Middle, MouseButton::Left})
                Input::PushMouseButton(b, false, Input::MousePosition());
            // Cancelled rather than ended, so leaving the window does not read as a finished
            // touch. With mMouseDown cleared, a button-up that arrives later is ignored.
            if (mMouseDown) Input::PushTouch(0, Touch::phase::canceled, {0, 0});
            mMouseDown = false;
        }
        break;
    default: break;
    }
}

void SdlBackend::SetPaused(bool paused) {
    // Dropping repeats makes the accepted values alternate, so a change still pending below is the
    // opposite of the new one. Minimised and restored before the next take leaves nothing to
    // report.
    if (paused == mPaused) return;
    mPaused = paused;
    // Paused and back within one frame cancel out.
    mPauseChange = mPauseChange ? std::nullopt : std::optional<bool>(paused);
}

// Hands a change over once: the exchange leaves it empty until the next one.
std::optional<bool> SdlBackend::TakePauseChange() { return std::exchange(mPauseChange, std::nullopt); }

void SdlBackend::SetFocused(bool focused) {
    if (focused == mFocused) return;
    mFocused = focused;
    // Same rule as for pausing: lost and regained before anyone took the change is no change.
    mFocusChange = mFocusChange ? std::nullopt : std::optional<bool>(focused);
}

std::optional<bool> SdlBackend::TakeFocusChange() { return std::exchange(mFocusChange, std::nullopt); }

void SdlBackend::Sleep(double seconds) {
    // SDL_Delay takes whole milliseconds and the cast cuts the rest: 0.0167 s sleeps 16 ms, and
    // less than 1 ms becomes a delay of 0.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

// Only queues the event; its effect shows once PumpEvents polls it and HandleEvent runs, not when
// this returns.
bool SdlBackend::InjectWindowEvent(WindowEvent w, std::string& error) {
    // Through SDL's own queue, so the event takes the platform's path.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(mWindow);
    switch (w) {
    case WindowEvent::focusLost: e.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
    case WindowEvent::focusGained: e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
    case WindowEvent::minimised: e.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
    case WindowEvent::restored: e.window.event = SDL_WINDOWEVENT_RESTORED; break;
    }
    if (SDL_PushEvent(&e) < 0) {
        error = std::string("cannot queue the window event: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool SdlBackend::SetVirtualPad(const std::string& control, float value, std::string& error) {
    return mPads->SetVirtual(control, value, error);
}

// A quit request does not cut the loop short: the remaining events are still handled, the sizes
// are refreshed, and then false is returned.
bool SdlBackend::PumpEvents() {
    bool keepGoing = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) keepGoing = false;
        HandleEvent(e);
    }
    SDL_GL_GetDrawableSize(mWindow, &mWidth, &mHeight);
    // The frame lays out and reads touches at the size it will be drawn at.
    Input::SetWindowSize(mWidth, mHeight);
    UIRoot::SetScreenPixels(mWidth, mHeight);
    // Comes after the events, so focus and pause changes from this round already count.
    ApplyPointerCapture();
    return keepGoing;
}

void SdlBackend::ApplyPointerCapture() {
    // Offscreen runs have no pointer to capture: the game's wish stands as it is.
    if (mConfig.offscreen) return;
    // The game's wish holds only while the window has focus and is not paused; the pointer is let
    // go otherwise and taken again when both are back.
    const bool want = Input::PointerCaptured() && mFocused && !mPaused;
    if (want == mRelative) return;
    if (SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE) != 0) {
        if (want) {
            Log::Warning(std::string("the pointer cannot be captured here (") + SDL_GetError() +
                         "); looking around stays a drag");
            // Tells the input service that the wish was refused, so it does not have to assume a
            // captured pointer.
            Input::SetPointerCaptureRefused(true);
        }
        mRelative = false;
        return;
    }
    mRelative = want;
}

// Queued, because there is no finished picture to read until Render has drawn the next frame.
void SdlBackend::RequestScreenshot(const std::string& path, std::function<void(bool)> done) {
    mShots.push_back({path, std::move(done)});
}

void SdlBackend::Render(World& world) {
    // Collects the writes that are done without waiting for the others, which is how callbacks get
    // run during normal play.
    FinishShots(false);
    // Nothing is drawn or counted, and queued screenshots stay queued until a frame has a size
    // again.
    if (mWidth <= 0 || mHeight <= 0) return; // minimised
    mRenderer->Render(world, mWidth, mHeight);
    ++mFrames;
    // The queue is emptied before the shots start, so a request added from here on belongs to the
    // next frame.
    std::vector<ShotRequest> shots = std::move(mShots);
    mShots.clear();
    for (ShotRequest& r : shots) StartShot(r.path, std::move(r.done));
    // mFrames counts drawn frames, this one included. mShotDone is set when the shot starts, not
    // when it is written, so later frames do not start it again.
    if (!mConfig.screenshotPath.empty() && !mShotDone && mFrames >= mConfig.screenshotFrame) {
        mShotDone = true;
        // The run ends once the picture is written.
        StartShot(mConfig.screenshotPath, [](bool ok) {
            // Runs from FinishShots in a later call, so the application is looked up then; the
            // exit code tells whether the file was written.
            if (Application* app = Application::Current()) app->RequestQuit(ok ? 0 : 1);
        });
    }
    // After the shots are read: a swap leaves the back buffer's contents undefined.
    SDL_GL_SwapWindow(mWindow);
    mRenderer->EndFrame();
    if (mFrames == 1) {
        const double ms = static_cast<double>(SDL_GetPerformanceCounter() - mOpenTicks) * 1000.0 /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        Log::Info("first frame drawn, " + std::to_string(static_cast<int>(ms)) + " ms after the video started");
    }
}

namespace {
// The frame just drawn, opaque.
Image ReadFrame(Renderer& renderer, int width, int height) {
    glFinish();
    Image img;
    img.width = width;
    img.height = height;
    img.rgba = renderer.ReadPixels(width, height);
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255; // the picture is opaque
    return img;
}

// An empty error means success; the result is passed to the screenshot's callback.
bool Report(const std::string& path, const std::string& error) {
    if (!error.empty()) {
        Log::Error("cannot write the screenshot " + path + ": " + error);
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}
} // namespace

// Blocks until the file is written, unlike StartShot, which leaves the encoding to another thread.
bool SdlBackend::WriteScreenshot(const std::string& path) {
    std::string error;
    PngImage::Write(path, ReadFrame(*mRenderer, mWidth, mHeight), &error);
    return Report(path, error);
}

void SdlBackend::StartShot(const std::string& path, std::function<void(bool)> done) {
    PendingShot p{path, {}, std::move(done)};
    // The capture runs ReadFrame here, on the calling thread where the GL context is current; the
    // worker gets finished pixels and touches no GL.
    p.error = std::async(std::launch::async, [path, img = ReadFrame(*mRenderer, mWidth, mHeight)] {
        std::string error;
        // The string is all the future carries, so a failure without a message needs one, or
        // Report would take it for success.
        if (!PngImage::Write(path, img, &error) && error.empty()) error = "not written";
        return error;
    });
    mPending.push_back(std::move(p));
}

// Waits for each write still under way and runs its callback.
void SdlBackend::Finish() { FinishShots(true); }

// Goes through the writes in the order they were started. Without `wait` those still running are
// skipped; without `tell` results are logged but callbacks are not run.
void SdlBackend::FinishShots(bool wait, bool tell) {
    for (std::size_t i = 0; i < mPending.size();) {
        PendingShot& p = mPending[i];
        if (!wait && p.error.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        // Moved out and erased before the callback runs, so a callback that gets back to mPending
        // does not meet this entry again. The index stays put, since the next entry has slid into
        // its place.
        PendingShot done = std::move(p);
        mPending.erase(mPending.begin() + static_cast<std::ptrdiff_t>(i));
        // get() blocks until the writer is done, which is where `wait` takes its time.
        const bool ok = Report(done.path, done.error.get());
        if (tell && done.done) done.done(ok);
    }
}

} // namespace eng
