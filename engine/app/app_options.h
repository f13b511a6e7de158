// What one run of the program was asked to do (the desktop command line fills it).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
    bool headless = false;
    std::optional<long> frames;      // run this many frames, then quit
    std::optional<double> seconds;   // run this much unscaled time in fixed steps, then quit
    std::string dumpStatePath;       // JSON state written on exit
    std::vector<std::string> execs;  // console lines run after the first frame
    std::string dataDir;             // empty: the platform default
    std::string assetsDir;           // empty: the build's assets folder
    std::string screenshotPath;      // PNG written after the frames (offscreen)
    std::string scriptPath;          // timed input script
    std::string startScene;          // empty: the game's first scene
    int windowWidth = 0;             // window or picture size in pixels; 0: the backend's default
    int windowHeight = 0;
    bool fullscreen = false;         // a desktop-sized window on the screen
    std::string language;            // language of the texts for this run ("zh", "en"); empty: the stored one
    bool gles = false;               // OpenGL ES 3.0 context instead of GL 3.3 core
    float fixedStep = 1.0f / 60.0f;  // seconds per headless frame
};

} // namespace eng
