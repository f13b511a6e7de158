// "lang zh|en": switches every open screen and stores the choice, as the settings will.
#include "game/ui/text/text_console.h"

#include "engine/core/console.h"
#include "game/ui/text/texts.h"

void TextConsole::Register() {
    eng::Console::Register("lang", "lang zh|en", "switches the game's texts to Chinese or English (stored)", "s",
                           [](const eng::ConsoleArgs& a) {
                               std::optional<Texts::lang> l = Texts::Parse(a.Str(0));
                               if (!l) return eng::ConsoleResult::Fail("say zh or en");
                               Texts::SetLanguage(*l, true);
                               return eng::ConsoleResult::Ok(std::string("language ") + Texts::Name(*l));
                           });
}
