// UI hub access: the installed hub, else the screen log.
#include "game/ui/hub/ui_hub.h"

#include "game/ui/hub/screen_log.h"

namespace {
UIHub*& Installed() {
    static UIHub* hub = nullptr;
    return hub;
}
ScreenLog& Fallback() {
    static ScreenLog log;
    return log;
}
} // namespace

UIHub& UIHub::Current() { return Installed() ? *Installed() : Fallback(); }
void UIHub::Install(UIHub* hub) { Installed() = hub; }
bool UIHub::IsInstalled() { return Installed() != nullptr; }

UIHub::Controller& UIHub::GetController() {
    static Controller controller;
    return controller;
}
