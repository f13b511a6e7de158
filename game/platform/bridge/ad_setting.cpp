// Advertisement setting.
#include "game/platform/bridge/ad_setting.h"

#include "engine/prefs/pref_store.h"

// Keeps the switch as an integer preference and reads it afresh on each question, so a change
// takes effect at once.
bool AdSetting::IsOn() { return eng::Prefs::GetInt(KEY, 0) == 1; }

void AdSetting::SetOn(bool on) { eng::Prefs::SetInt(KEY, on ? 1 : 0); }

std::string AdSetting::Text() { return IsOn() ? "advertisements: on" : "advertisements: off"; }

bool AdSetting::IsAdCode(const std::string& code) {
    static const char* const kAds[] = {"50",  "103", "104", "106", "118", "119", "120", "121", "122",
                                       "123", "124", "125", "126", "127", "128", "132", "160", "161", "162"};
    // Whole strings are compared: "50" matches, but "500" does not.
    for (const char* c : kAds)
        if (code == c) return true;
    return false;
}
