// Keys for the screens.
#include "game/ui/screens/screen_keys.h"

#include "engine/input/input.h"
#include "engine/ui/ui_focus.h"
#include "game/ui/screens/screens.h"

// Each frame tells the UI focus whether a menu wants the keys, then handles Escape.
void ScreenKeys::Update() {
    eng::UIFocus::SetKeysWanted(Screens::MenuUp());
    if (eng::Input::GetKeyDown(eng::Key::Escape)) Screens::Back();
}
