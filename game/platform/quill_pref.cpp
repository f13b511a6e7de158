// Coin wallet and sound switches over the preference store.
#include "game/platform/quill_pref.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

#include <algorithm>
#include <string>

int QuillPref::GetUserCoins() {
    // A balance outside 0..kMaxCoins is a damaged record; read within the range so that
    // adding a reward to it stays an int.
    const int coins = eng::Prefs::GetInt("UserCoins", 0);
    if (coins >= 0 && coins <= kMaxCoins) return coins;
    const int fallback = coins < 0 ? 0 : kMaxCoins;
    eng::Log::Warning("QuillPref : key \"UserCoins\" holds " + std::to_string(coins) + ", outside 0.." +
                      std::to_string(kMaxCoins) + " ; using " + std::to_string(fallback));
    return fallback;
}

void QuillPref::AddCoins(int n) {
    const long long sum = static_cast<long long>(GetUserCoins()) + n;
    eng::Prefs::SetInt("UserCoins", static_cast<int>(std::clamp<long long>(sum, 0, kMaxCoins)));
}
bool QuillPref::IsSoundOn() { return eng::Prefs::GetInt("IsSoundOn", 1) == 1; }
bool QuillPref::IsMusicOn() { return eng::Prefs::GetInt("IsMusicOn", 1) == 1; }
void QuillPref::SetSoundOn(bool on) { eng::Prefs::SetInt("IsSoundOn", on ? 1 : 0); }
void QuillPref::SetMusicOn(bool on) { eng::Prefs::SetInt("IsMusicOn", on ? 1 : 0); }
