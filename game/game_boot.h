// The game's start: registers its scenes, templates and console commands with the
// engine and loads the first scene.
#pragma once

namespace eng {
class Application;
}

class GameBoot {
public:
    // Registration is done once per program; the first scene is the command line's
    // --scene or the raft scene. False when --scene names no scene.
    static bool Start(eng::Application& app);
};
