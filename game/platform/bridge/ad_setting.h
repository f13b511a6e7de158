// The player's "advertisements" setting, kept in the preference store under "adsOn"
// (0 off, 1 on; off when absent, the desktop default). Every advertisement placement
// asks it first: while it is off no advertisement is queried, commanded or shown, and
// state queries for advertisement codes read "0".
#pragma once

#include <string>

class AdSetting {
public:
    static constexpr const char* KEY = "adsOn";

    static bool IsOn();
    static void SetOn(bool on);
    // The setting as the player reads it: "advertisements: off" / "advertisements: on".
    static std::string Text();
    // Codes that show an advertisement (interstitials, banners, the icon, rewarded videos).
    static bool IsAdCode(const std::string& code);
};
