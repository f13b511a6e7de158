// The application loop: runs frames on a backend until asked to stop, runs the console
// lines of the command line after the first frame, writes the state dump on exit.
//
// Frame order: pre-frame hooks (script input) -> backend events (and pause/resume and
// focus call-backs, the store flushed on pause) -> world frame
// (Start, Update, invokes, routines, LateUpdate) -> physics step (colliders follow
// their transforms, trigger call-backs) -> render -> world end of frame (scene loads,
// destruction) -> post-frame hooks.
#pragma once

#include "engine/app/app_options.h"
#include "engine/app/backend.h"
#include "engine/core/event.h"
#include "engine/core/world.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

namespace eng {

class Application {
public:
    Application(AppOptions options, Backend& backend);
    ~Application();

    static Application* Current();

    World& world() { return mWorld; }
    const AppOptions& options() const { return mOptions; }
    Backend& backend() { return mBackend; }

    // Runs until the frame/second budget, a quit request or the platform ends it.
    // Returns the exit code (0 clean, 2 a failing --exec line or script line).
    int Run();
    void RequestQuit(int exitCode = 0);
    // The player quits from the game's own menu. A monkey run plays out its whole time, so
    // there the request is logged and refused (the menu stays for the next input).
    void RequestPlayerQuit();
    bool quitRequested() const { return mQuit; }

    // Later subsystems add fields to the state dump (never renaming the base ones).
    using DumpSection = std::function<nlohmann::json()>;
    static void AddDumpSection(const std::string& field, DumpSection fn);
    nlohmann::json DumpState();
    bool WriteDump(const std::string& path);

    // Windowed runs draw at most 10 frames a second while the game says it is paused or
    // the window has no focus (or is minimised): a paused game need not heat the machine.
    static constexpr double kSlowFrameSeconds = 0.1;
    void SetPausedFrameRate(bool paused) { mSlow = paused; }
    bool pausedFrameRate() const { return mSlow; }
    // Whether the next frame of a windowed run waits for the slow rate.
    bool slowFrames() const { return mSlow || !mBackend.focused(); }

    Event<float> preFrame;  // unscaled dt of the frame about to run
    Event<float> postFrame; // after the frame's end

    // One frame; exposed for tests and the script runner.
    void Frame(float dt);

private:
    AppOptions mOptions;
    Backend& mBackend;
    World mWorld;
    bool mQuit = false;
    bool mSlow = false;
    int mExitCode = 0;
    Application* mPrevious;
};

} // namespace eng
