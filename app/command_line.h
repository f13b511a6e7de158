// Desktop command line: flags into AppOptions. Unknown flags and bad values are errors.
#pragma once

#include "engine/app/app_options.h"

#include <string>

struct CommandLine {
    eng::AppOptions options;
    bool showHelp = false;
    bool showVersion = false;
    std::string sdkPlugin = "stand-in"; // the vendor plugin: "stand-in" or "scripted"
    std::string error; // non-empty: print it with the usage and exit 2

    // Each side of --window, in pixels.
    static constexpr int kMinWindowSide = 16;
    static constexpr int kMaxWindowSide = 8192;

    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();
};
