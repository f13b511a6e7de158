// Bindings and control settings from the console; the dump's input section.
#include "game/core/controls/controls_console.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_focus.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/control_settings.h"

namespace {
// The keyboardMouse case shares the return after the switch, so a value outside the enum also gets
// a valid name.
const char* DeviceName(eng::InputDevice d) {
    switch (d) {
    case eng::InputDevice::pad: return "pad";
    case eng::InputDevice::touch: return "touch";
    case eng::InputDevice::keyboardMouse: break;
    }
    return "keyboardMouse";
}

// The return value says whether the word was understood and out holds what it meant. On any other
// word out is left untouched, so callers must test the result first.
bool Flag(const std::string& v, bool& out) {
    if (v == "on" || v == "1") out = true;
    else if (v == "off" || v == "0") out = false;
    else return false;
    return true;
}
} // namespace

// The lambdas capture nothing, so they can be kept and run long after this function has returned.
// Each run looks up the rows, bindings and settings afresh.
void ControlsConsole::Register() {
    eng::Console::Register(
        "bind", "bind ACTION KEY", "binds an action (see bindings) to a key position (j, tab, f1...) or mouse:left|right|middle",
        "ss", [](const eng::ConsoleArgs& a) {
            const ControlAction::Row* row = ControlAction::Find(a.Str(0));
            if (!row) return eng::ConsoleResult::Fail("no action " + a.Str(0) + " (see bindings)");
            const std::string& k = a.Str(1);
            // A word without a colon is taken as a key, so "j" is parsed as "key:j", while
            // "mouse:left" goes to Parse as typed.
            std::optional<eng::InputBinding> b = eng::InputBinding::Parse(k.find(':') == std::string::npos ? "key:" + k : k);
            if (!b) return eng::ConsoleResult::Fail("no key or mouse button " + k);
            // Set reports a refusal by returning false. The message then names the reason, which
            // matches the rows marked fixed in the action table, such as console and fullscreen.
            if (!BindingStore::Set(row->action, *b))
                return eng::ConsoleResult::Fail(std::string(row->key) + " keeps its key (the engine reads it itself)");
            // Read after Set, so the reply shows the new binding.
            std::string out = std::string(row->key) + " = " + BindingStore::Label(row->action);
            // A shared input is reported, not refused: the binding has already been made, and the
            // player decides whether to change the other action.
            for (ControlAction::id c : BindingStore::Conflicts(row->action))
                out += std::string("; also bound to ") + ControlAction::Of(c).key;
            return eng::ConsoleResult::Ok(out);
        });
    eng::Console::Register("bind-reset", "bind-reset [ACTION]", "puts one action's keys, or all, back to the defaults",
                           "?s", [](const eng::ConsoleArgs& a) {
                               // The argument is optional, so its absence has to be handled before
                               // Str(0) is read.
                               if (a.size() == 0) {
                                   BindingStore::ResetAll();
                                   return eng::ConsoleResult::Ok("every action has its default keys");
                               }
                               const ControlAction::Row* row = ControlAction::Find(a.Str(0));
                               if (!row) return eng::ConsoleResult::Fail("no action " + a.Str(0));
                               BindingStore::Reset(row->action);
                               return eng::ConsoleResult::Ok(std::string(row->key) + " = " +
                                                             BindingStore::Label(row->action));
                           });
    eng::Console::Register("bindings", "bindings", "every action with its keys (! where another shares one)", "",
                           [](const eng::ConsoleArgs&) {
                               std::string out;
                               for (const ControlAction::Row& r : ControlAction::Rows()) {
                                   // The line break goes in front of every row but the first, so
                                   // the text neither starts nor ends with an empty line.
                                   out += (out.empty() ? "" : "\n") + std::string(r.key) + " = " +
                                          BindingStore::Label(r.action);
                                   if (!BindingStore::Conflicts(r.action).empty()) out += " !";
                               }
                               return eng::ConsoleResult::Ok(out);
                           });
    eng::Console::Register(
        "control", "control look-speed|look-invert|focus-pause|text-size VALUE",
        "sets a control setting (0.25-3, on|off, on|off, 90-150)", "ss", [](const eng::ConsoleArgs& a) {
            const std::string& n = a.Str(0);
            const std::string& v = a.Str(1);
            bool flag = false;
            char* end = nullptr;
            const float number = std::strtof(v.c_str(), &end);
            // The whole word must be a number: "1.5" leaves end on the terminator, "1.5x" leaves
            // it on the x. An empty word also leaves end on a terminator, hence the separate test
            // for it.
            const bool isNumber = end && *end == '\0' && !v.empty();
            // Each branch tests the name and the form of the value together, so a known name with
            // an unusable value ends in the same usage message as an unknown name. The range isn't
            // tested here, as the setters clamp: look-speed 9 is stored as 3. For text-size the
            // cast drops the fraction first, so 99.9 becomes 99.
            if (n == "look-speed" && isNumber) ControlSettings::SetLookSpeed(number);
            else if (n == "text-size" && isNumber) ControlSettings::SetTextSize(static_cast<int>(number));
            else if (n == "look-invert" && Flag(v, flag)) ControlSettings::SetLookInverted(flag);
            else if (n == "focus-pause" && Flag(v, flag)) ControlSettings::SetPauseOnFocusLoss(flag);
            else return eng::ConsoleResult::Fail("say look-speed 0.25-3, look-invert on|off, focus-pause on|off or text-size 90-150");
            return eng::ConsoleResult::Ok();
        });
    // The section is built anew from the current state on each call of the lambda.
    eng::Application::AddDumpSection("input", [] {
        nlohmann::json j = nlohmann::json::object();
        j["device"] = DeviceName(eng::Input::LastDevice());
        j["pads"] = eng::Input::PadsConnected();
        nlohmann::json bind = nlohmann::json::object();
        // Keyed by the action's store name, the same word that bind and bind-reset accept.
        for (const ControlAction::Row& r : ControlAction::Rows()) bind[r.key] = BindingStore::Label(r.action);
        j["bindings"] = std::move(bind);
        // The button the pad's or the keyboard's focus frame is on ("" when none shows).
        const eng::UIFocus* focus = eng::UIFocus::instance();
        // Both the focus object and its focused button may be null; either case gives an empty
        // name.
        const eng::GameObject* on = focus ? focus->focused() : nullptr;
        j["focus"] = on ? on->name() : std::string();
        // These two entries exist only while there is a current application, so a reader of the
        // dump must allow for their absence.
        if (eng::Application* app = eng::Application::Current()) {
            j["slowFrames"] = app->slowFrames();
            j["focused"] = app->backend().focused();
        }
        return j;
    });
}
