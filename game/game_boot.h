// The game's start: registers its scenes, templates, sounds and console commands with
// the engine and loads the first scene.
#pragma once

#include "engine/prefs/store_notice.h"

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
    // Tells the player what the save store reported (its troubles), in the game's words.
    static void ShowNotice(eng::StoreNotice notice);
};
