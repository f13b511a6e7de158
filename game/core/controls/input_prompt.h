// What the on-screen prompts call an action's control, by the device the player used
// last: the pad's button ("A", "RT"), the bound key as the layout names it ("Space",
// "Mouse Left"), or nothing on touch, where the buttons themselves are the controls.
#pragma once

#include "engine/input/pad.h"
#include "game/core/controls/control_action.h"

#include <string>

class InputPrompt {
public:
    // The pad's fixed layout for an action; "" where the pad has none (build mode's key).
    static std::string PadLabel(ControlAction::id action);
    static std::string Label(ControlAction::id action, eng::InputDevice device);
    // For the device the player used last.
    static std::string Label(ControlAction::id action);
};
