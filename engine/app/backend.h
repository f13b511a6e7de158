// Platform backend seen by the application loop: events in, a picture out. The null
// backend (headless runs, tests) has no window, no GL and no audio.
#pragma once

#include <optional>

namespace eng {

class World;

class Backend {
public:
    virtual ~Backend() = default;
    // Reads pending platform events into the engine's input; false when the platform
    // asks the program to quit (window closed).
    virtual bool PumpEvents() = 0;
    // Draws the world's cameras and presents the frame.
    virtual void Render(World& world) = 0;
    // Headless backends step time in fixed frames as fast as the machine allows.
    virtual bool fixedStep() const = 0;
    // Monotonic seconds (windowed runs measure their frame time with it).
    virtual double Seconds() const = 0;
    // The application went to the background (true) or came back (false) since the last
    // call: minimised window, or the phone's home button. None when nothing changed.
    virtual std::optional<bool> TakePauseChange() { return std::nullopt; }
    // The loop has ended: complete what the frames started (pictures being written) and
    // report it, while the application still runs.
    virtual void Finish() {}
};

class NullBackend : public Backend {
public:
    bool PumpEvents() override { return true; }
    void Render(World&) override {}
    bool fixedStep() const override { return true; }
    double Seconds() const override { return 0.0; }
};

} // namespace eng
