// The player's key bindings: for every rebindable action (ControlAction) the keys or
// mouse buttons that trigger it, stored as settings ("bind_" + the action's name, the
// inputs' text forms joined with ","), so a new game and a restart keep them. Reading
// an action goes through here, so screens, build mode and the HUD agree.
#pragma once

#include "game/core/controls/control_action.h"

#include <functional>
#include <string>
#include <vector>

class BindingStore {
public:
    using id = ControlAction::id;

    // Reads every stored binding once per run. An entry naming an unknown key gives that
    // action its defaults with a log line (the entry itself stays as it was); fixed
    // actions always have their defaults.
    static void Init();
    // Back to what the store holds (tests, and after the store changed underneath).
    static void Reload() { Init(); }

    static const std::vector<eng::InputBinding>& Get(id action);
    // Binds the action to this one input alone and stores it; false (nothing changes) for
    // a fixed action (the console's and the fullscreen key, which the engine reads itself).
    static bool Set(id action, const eng::InputBinding& input);
    // Every action back to its defaults; the stored entries go.
    static void ResetAll();
    static void Reset(id action);
    static bool IsDefault(id action);

    // Other actions live at the same time as this one that share one of its inputs.
    static std::vector<id> Conflicts(id action);
    // The inputs' labels on the player's layout, joined with " / " ("W / Up").
    static std::string Label(id action);
    // One input's label: a key by the layout's name on its cap, a mouse button by the
    // words MouseWords gives (in the player's language), else the engine's English name.
    static std::string LabelOf(const eng::InputBinding& input);
    // Set by the game's start-up: the words for a mouse button ("" keeps the English).
    static inline std::function<std::string(eng::MouseButton)> MouseWords;
    static std::string StoreKey(id action);
    // Grows with every change of a binding (screens redo their labels only then).
    static unsigned version();

    // The frame's state: any of the inputs held, pressed, released.
    static bool Held(id action);
    static bool Pressed(id action);
    static bool Released(id action);
    // Whether the action is bound to this mouse button (the left one is also the
    // pointer, which the HUD's own touch path reads).
    static bool BoundTo(id action, const eng::InputBinding& input);
};
