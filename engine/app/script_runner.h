// Scripted input for end-to-end runs (--script FILE): timed commands fed into the real
// input path, one per line, '#' starts a comment. Coordinates are UI units of the
// 800 x 480 reference frame. Waits count unscaled time, so they run on while the game's
// time scale is 0; headless runs step it in fixed frames as fast as the machine allows.
//
//   tap X Y | press X Y | release | drag X1 Y1 X2 Y2 SECONDS | key NAME down|up
//   tap-widget NAME | wait SECONDS | wait-frames N | screenshot FILE | dump-state FILE
//   console LINE | quit
//
// A bad line is reported as FILE:LINE: reason before the run starts; a command that
// fails while running (no such widget, a failing console line) stops the run with exit
// code 2 and the same form of message on stderr.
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

    // Where touches and keys go: the UI camera unless the input service takes them.
    // Phases: 0 began, 1 moved, 2 ended.
    using TouchSink = std::function<void(int id, int phase, glm::vec2 pos)>;
    using KeySink = std::function<void(const std::string& name, bool down)>;
    static void SetTouchSink(TouchSink sink);
    static void SetKeySink(KeySink sink);
    // Set by the renderer: writes the next picture to the file; none in headless runs.
    using ScreenshotHook = std::function<bool(const std::string& path)>;
    static void SetScreenshotHook(ScreenshotHook hook);
};

} // namespace eng
