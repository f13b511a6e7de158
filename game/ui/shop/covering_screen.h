// What a screen that covers the game tells the advertisement bridge when it comes and
// goes: a covering screen stops the timed interstitial and the icon advertisement, may
// close the banner and ask for its own interstitial a second later (real time); when it
// goes the timed interstitial may start again ("304") and the icon advertisement
// restarts, and the banner may show again.
#pragma once

#include <functional>
#include <string>

class CoveringScreen {
public:
    // The hub's icon advertisement: off while a covering screen is up (set by the hub;
    // empty does nothing).
    static inline std::function<void(bool on)> IconAds;

    // Shown: "906", timed interstitial off, icon advertisement off; with closeBanner the
    // banner closes; a non-empty interstitial code is asked for `delay` s later.
    static void Shown(bool closeBanner, const std::string& interstitial = {}, float delay = 1.0f);
    // The covering screen's own interstitial, `delay` s of real time from now.
    static void Interstitial(const std::string& code, float delay = 1.0f);
    // Hidden: "304" on -> timed interstitial on; icon advertisement on; with allowBanner
    // the banner may show again.
    static void Hidden(bool allowBanner);
    // A one-line message for the player (the bridge's text pop-up).
    static void Say(const std::string& text);
};
