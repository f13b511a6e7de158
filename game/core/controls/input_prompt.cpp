// Prompt labels by device.
#include "game/core/controls/input_prompt.h"

#include "engine/input/input.h"
#include "game/core/controls/binding_store.h"

// Picks the text a prompt shows for an action. The shorter Label supplies the last used device,
// and the longer one sends the pad to this fixed table, gives touch an empty text and asks
// BindingStore for the keyboard and mouse, so only those labels follow rebinding.
std::string InputPrompt::PadLabel(ControlAction::id action) {
    using A = ControlAction::id;
    switch (action) {
    case A::jump: return "A";
    case A::main: return "RT";
    case A::vice: return "LT";
    case A::use: return "X";
    case A::bag: return "Y";
    case A::crafting: return "View";
    case A::pause: return "Start";
    case A::slot1: case A::slot2: case A::slot3: case A::slot4: case A::slot5: case A::slot6: return "LB / RB";
    case A::moveForward: case A::moveBack: case A::moveLeft: case A::moveRight: return "L";
    case A::buildTurn: return "LB / RB";
    case A::buildSettle: return "A";
    case A::buildRemove: return "Y";
    case A::buildLeave: return "B";
    // Eat, build, legend, console and fullscreen end here.
    default: return "";
    }
}

std::string InputPrompt::Label(ControlAction::id action, eng::InputDevice device) {
    switch (device) {
    case eng::InputDevice::pad: return PadLabel(action);
    case eng::InputDevice::touch: return "";
    case eng::InputDevice::keyboardMouse: break;
    }
    return BindingStore::Label(action);
}

std::string InputPrompt::Label(ControlAction::id action) { return Label(action, eng::Input::LastDevice()); }
