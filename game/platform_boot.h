// Puts the platform layer in place: the vendor plugin the executable chose, the hooks
// the bridge needs from higher up (the screens' pop-up, purchase delivery), plugin
// messages handed over at every frame boundary, the "sdk" console command and the "sdk"
// section of the state dump.
#pragma once

#include <string>

namespace eng {
class Application;
}

class PlatformBoot {
public:
    // "stand-in" (the desktop default) or "scripted"; false for any other name.
    static bool UsePlugin(const std::string& name);
    // Once per program.
    static void Register();
    // Plugin messages reach the game before each of the application's frames.
    static void Attach(eng::Application& app);
};
