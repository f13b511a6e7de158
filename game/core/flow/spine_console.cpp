// Developer console commands on the survivor's progress and the preference store.
#include "game/core/flow/spine_console.h"

#include "engine/core/console.h"
#include "engine/prefs/pref_store.h"
#include "game/core/state/game_store.h"
#include "game/ui/hub/ui_hub.h"
#include "game/core/save/pref_text.h"

#include <string>

namespace {
// Registers console commands that read or change live progress through GameStore, and others that
// go straight to the preference store by key. The handlers keep no state of their own: each one
// checks its arguments, acts, and answers with Ok or Fail. Vitals and Level build the replies from
// what GameStore holds after a change, so the reply shows the result and not the request.
std::string Vitals() {
    return "VP " + PrefText::FloatText(GameStore::VP()) + "  TP " + PrefText::FloatText(GameStore::TP()) + "  HP " +
           PrefText::FloatText(GameStore::HP());
}

// Called after the grant, so a raised level and its new threshold are what the reply shows.
std::string Level() {
    return "level " + std::to_string(GameStore::Level()) + ", " + PrefText::FloatText(GameStore::CurrentXP()) + " / " +
           PrefText::FloatText(GameStore::LevelUpXP()) + " xp";
}
} // namespace

void SpineConsole::Register() {
    eng::Console::Register("prefs-set", "prefs-set KEY int|float|string VALUE",
                           "stores a preference value as the game would (seeding saves by hand)", "sss",
                           [](const eng::ConsoleArgs& a) {
                               const std::string& key = a.Str(0);
                               const std::string& kind = a.Str(1);
                               const std::string& value = a.Str(2);
                               // The kind must match exactly, in lower case. It decides the stored
                               // type, which readers may check: StructureLoader, for one, skips a
                               // structure record that is stored as anything but a string.
                               if (kind == "string") {
                                   eng::Prefs::SetString(key, value);
                               } else if (kind == "int") {
                                   // The number arrives as text and is parsed before anything is
                                   // written, so a bad value leaves the old preference untouched.
                                   const auto v = PrefText::ParseInt(value);
                                   if (!v) return eng::ConsoleResult::Fail(value + " is not a whole number");
                                   eng::Prefs::SetInt(key, *v);
                               } else if (kind == "float") {
                                   const auto v = PrefText::ParseFloat(value);
                                   if (!v) return eng::ConsoleResult::Fail(value + " is not a number");
                                   eng::Prefs::SetFloat(key, *v);
                               } else {
                                   // An unknown kind stores nothing.
                                   return eng::ConsoleResult::Fail("say int, float or string");
                               }
                               return eng::ConsoleResult::Ok(key + " stored");
                           });

    eng::Console::Register("xp", "xp N", "grants N experience points (may raise the level)", "i",
                           [](const eng::ConsoleArgs& a) {
                               // The whole number becomes a float, which is exact up to 16777216;
                               // 16777217 would be granted as 16777216.
                               GameStore::AddXP(static_cast<float>(a.Int(0)));
                               return eng::ConsoleResult::Ok(Level());
                           });

    eng::Console::Register("vitals", "vitals VP TP HP", "sets food, water and health (clamped to 0..100)", "fff",
                           [](const eng::ConsoleArgs& a) {
                               // GameStore is changed by differences, so the target is turned into
                               // one: with VP at 80, asking for 50 adds -30. Each difference is
                               // taken from the value current at that moment.
                               GameStore::AddVP(a.Float(0) - GameStore::VP());
                               GameStore::AddTP(a.Float(1) - GameStore::TP());
                               GameStore::AddHP(a.Float(2) - GameStore::HP());
                               // The store is changed directly here, so the HUD is handed the new
                               // values, read back from the store. A health of 0 brings no death
                               // screen from this command; on the raft GameManager::UpdateTime
                               // looks for that on its tick.
                               UIHub::Current().ShowVitals(GameStore::VP(), GameStore::TP(), GameStore::HP());
                               return eng::ConsoleResult::Ok(Vitals());
                           });

    eng::Console::Register("prefs", "prefs KEY", "prints a stored preference value with its type", "s",
                           [](const eng::ConsoleArgs& a) {
                               const std::string& key = a.Str(0);
                               const eng::PrefStore& store = eng::Prefs::Get();
                               // The type is looked up first so that the matching getter is used
                               // and the reply can name it, which tells the number 12 from the
                               // text "12".
                               switch (store.TypeOf(key)) {
                               case eng::PrefStore::type::integer:
                                   return eng::ConsoleResult::Ok(key + " = " + std::to_string(store.GetInt(key)) +
                                                                 " (int)");
                               case eng::PrefStore::type::real:
                                   return eng::ConsoleResult::Ok(key + " = " + PrefText::FloatText(store.GetFloat(key)) +
                                                                 " (float)");
                               case eng::PrefStore::type::text:
                                   return eng::ConsoleResult::Ok(key + " = \"" + store.GetString(key) + "\" (string)");
                               // A key with none of the three types is reported as a failure, so a
                               // missing key is not mistaken for a stored 0 or an empty string.
                               default: return eng::ConsoleResult::Fail(key + " is not stored");
                               }
                           });
}
