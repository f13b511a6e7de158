// The game's start: registers its scenes, templates, sounds and console commands with
// the engine and loads the first scene.
#pragma once

#include <string>

namespace eng {
class Application;
}

class GameBoot {
public:
    // Once per program.
    static void Register();
    // Registers, then loads the first scene: the command line's --scene or the raft scene.
    // False when --scene names no scene.
    static bool Start(eng::Application& app);
    // A message the platform layer must give the player (the save store's troubles).
    static void ShowNotice(const std::string& text);
};
