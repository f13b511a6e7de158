// Coin wallet and sound switches over the preference store.
#include "game/platform/quill_pref.h"

#include "engine/prefs/pref_store.h"

int QuillPref::GetUserCoins() { return eng::Prefs::GetInt("UserCoins", 0); }
void QuillPref::AddCoins(int n) { eng::Prefs::SetInt("UserCoins", GetUserCoins() + n); }
bool QuillPref::IsSoundOn() { return eng::Prefs::GetInt("IsSoundOn", 1) == 1; }
bool QuillPref::IsMusicOn() { return eng::Prefs::GetInt("IsMusicOn", 1) == 1; }
void QuillPref::SetSoundOn(bool on) { eng::Prefs::SetInt("IsSoundOn", on ? 1 : 0); }
void QuillPref::SetMusicOn(bool on) { eng::Prefs::SetInt("IsMusicOn", on ? 1 : 0); }
