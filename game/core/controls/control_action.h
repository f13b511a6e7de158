// The keyboard and mouse actions the player can rebind: what each does, where it counts
// (in play, in build mode or everywhere), its default inputs and its names on screen.
#pragma once

#include "engine/input/input_binding.h"

#include <string>
#include <vector>

class ControlAction {
public:
    enum class id {
        moveForward, moveBack, moveLeft, moveRight, jump, main, vice, use, slot1, slot2, slot3, slot4, slot5,
        slot6, eat, bag, crafting, build, legend, pause, console, fullscreen, buildTurn, buildSettle,
        buildRemove, buildLeave, Count
    };
    // Two actions may share an input only when they never count at the same time.
    enum class context { play, build, always };

    struct Row {
        id action;
        const char* key;  // its name in the store and in console commands ("jump")
        context where;
        std::vector<eng::InputBinding> defaults;
        const char* zh;   // the settings screen's label
        const char* en;
        // Listed (its keys count in conflicts) but not rebindable: the engine's own keys.
        bool fixed = false;
    };

    // Every action, in the settings screen's order.
    static const std::vector<Row>& Rows();
    static const Row& Of(id action);
    // By store name; nullptr when unknown.
    static const Row* Find(const std::string& key);
    // Whether two contexts are ever live together.
    static bool Overlap(context a, context b) { return a == b || a == context::always || b == context::always; }
};
