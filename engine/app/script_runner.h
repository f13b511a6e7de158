// Scripted input for end-to-end runs (--script FILE): timed commands fed into the real
// input path, one per line, '#' starts a comment. Touches, keys and typed text go into
// the input service like the platform's (touch 0, the mouse), so the UI takes them at
// the start of the next frame; each input command holds the script until that frame
// has run. Coordinates are reference units (the UI's units; 800 x 480 and more on
// wider windows). Waits count unscaled time, so they run on while the game's time scale
// is 0; headless and offscreen runs step it in fixed frames as fast as the machine allows.
//
//   tap X Y | press X Y | release | drag X1 Y1 X2 Y2 SECONDS | key NAME down|up
//   type TEXT | tap-widget NAME | wheel N | wait SECONDS | wait-frames N | screenshot FILE
//   dump-state FILE | console LINE | quit
//   rdrag X1 Y1 X2 Y2 SECONDS   (the same drag with the mouse's right button)
//   wheel NOTCHES               (the mouse wheel; positive turned away from the user)
//   pad BUTTON down|up | pad AXIS VALUE   (a virtual game controller through the
//                                platform's controller path: "a", "start", "dpup"...;
//                                "leftx" "lefty" "rightx" "righty" -1..1 (y down),
//                                "lefttrigger" "righttrigger" 0..1)
//   window focus-lost|focus-gained|minimise|restore   (as the desktop reports them)
//   finger-tap X Y              (a tap of a finger, not the mouse: a touch screen's)
//   mouse-motion DX DY          (relative pointer motion, reference units, x right and
//                                y down, as a captured pointer reports it: it turns the
//                                view only while the game holds the pointer)
//
// Key names are the input service's (Input::KeyName: "w", "up", "space", "escape",
// "return", "backquote", "1".."6", "mouse-right"...) or any key position's name
// (engine/input/scancode.h: "j", "tab", "f1", "leftbracket"...). `wheel N` turns the mouse wheel N
// notches (positive up). `screenshot` writes the next drawn frame (UI included) and
// is skipped with a log line in headless runs. With --screenshot FILE the run is
// offscreen and FILE is written when the script ends (its last line or `quit`); the run
// then ends, with exit code 1 when the picture could not be written.
//
// A bad line is reported as FILE:LINE: reason before the run starts; a command that
// fails while running (no such widget, a failing console line, an unwritable
// screenshot) stops the run with exit code 2 and the same form of message on stderr.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Application;

class ScriptRunner {
public:
    struct Command {
        int line = 0;
        std::string verb;
        std::vector<float> numbers;
        int frames = 0;    // wait-frames N, exactly as written (at most the int limit)
        std::string text; // key name, widget name, file, console line
        bool down = false;
    };

    // Reads and checks the script and starts it on the application's frames. Returns the
    // error text (unreadable file, or FILE:LINE: reason); empty when it started.
    static std::string Attach(Application& app, const std::string& path);
    static std::optional<std::vector<Command>> Parse(const std::string& text, const std::string& file,
                                                     std::string* error);
    // Stops a running script (tests).
    static void Detach();

    // Where touches and keys go: Input::InjectTouch and Input::InjectKey unless a sink is
    // set (tests; an empty sink restores the input service). Phases: 0 began, 1 moved,
    // 2 ended. Key names are checked when the script is read.
    using TouchSink = std::function<void(int id, int phase, glm::vec2 pos)>;
    using KeySink = std::function<void(const std::string& name, bool down)>;
    static void SetTouchSink(TouchSink sink);
    static void SetKeySink(KeySink sink);
    // Set by the platform backend while it draws: writes the next drawn frame to `path`
    // and then calls `done` with whether it was written. None in headless runs.
    using ScreenshotHook = std::function<void(const std::string& path, std::function<void(bool ok)> done)>;
    static void SetScreenshotHook(ScreenshotHook hook);
    // The hook in force (empty in headless runs), for the game's own screenshots.
    static const ScreenshotHook& GetScreenshotHook();
    // Frames a `screenshot` waits for its picture before the script fails.
    static constexpr int kScreenshotFrames = 120;
};

} // namespace eng
