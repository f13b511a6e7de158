// Platform backend seen by the application loop: events in, a picture out. The null
// backend (headless runs, tests) has no window, no GL and no audio.
#pragma once

#include <optional>
#include <string>

namespace eng {

class World;

// Window events a script can stand in for (the same path the platform's take).
enum class WindowEvent { focusLost, focusGained, minimised, restored };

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
    // The window lost (false) or regained (true) the keyboard focus since the last call.
    virtual std::optional<bool> TakeFocusChange() { return std::nullopt; }
    // Whether the window has the focus and is on screen (the loop slows down otherwise).
    virtual bool focused() const { return true; }
    // Waits this long (the loop's low frame rate while paused or away).
    virtual void Sleep(double seconds);
    // A script's stand-in for a window event; false with `error` when it cannot be had.
    virtual bool InjectWindowEvent(WindowEvent e, std::string& error);
    // Pads for scripts: sets a button ("a", "dpup"...; value 1 down, 0 up) or an axis
    // ("leftx", "righttrigger"...; -1..1, triggers 0..1) on a virtual controller that the
    // platform's own controller path reads. False with `error` when it cannot be had.
    virtual bool SetVirtualPad(const std::string& control, float value, std::string& error);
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
    std::optional<bool> TakePauseChange() override;
    std::optional<bool> TakeFocusChange() override;
    bool focused() const override { return mFocused && !mMinimised; }
    bool InjectWindowEvent(WindowEvent e, std::string& error) override;

private:
    bool mFocused = true;
    bool mMinimised = false;
    std::optional<bool> mPauseChange;
    std::optional<bool> mFocusChange;
};

} // namespace eng
