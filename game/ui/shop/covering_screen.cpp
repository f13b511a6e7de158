// The covering-screen protocol towards the advertisement bridge.
#include "game/ui/shop/covering_screen.h"

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/platform/bridge/game_call_sdk.h"

// Passes a covering screen's coming and going on to the bridge and to the hub's icon hook. Shown
// and Hidden are meant as a pair: the first switches the icon off, the second on again, with or
// without a bridge. Interstitial requests run on a timer.
void CoveringScreen::Shown(bool closeBanner, const std::string& interstitial, float delay) {
    GameCallSDK* sdk = GameCallSDK::Instance();
    if (sdk) sdk->CoverShown(closeBanner);
    if (IconAds) IconAds(false);
    if (!interstitial.empty()) Interstitial(interstitial, delay);
}

void CoveringScreen::Interstitial(const std::string& code, float delay) {
    if (!GameCallSDK::Instance()) return;
    // The code is copied into the callback because the caller's string may be gone by then, and
    // the bridge is looked up afresh.
    eng::Timer::FadeDoSomething(delay, [code] {
        if (GameCallSDK* s = GameCallSDK::Instance()) s->Ads(code);
    });
}

void CoveringScreen::Hidden(bool allowBanner) {
    GameCallSDK* sdk = GameCallSDK::Instance();
    if (sdk) {
        sdk->CoverHidden();
        if (allowBanner) sdk->AllowBanner();
    }
    if (IconAds) IconAds(true);
}

void CoveringScreen::Say(const std::string& text) {
    if (GameCallSDK::hooks().showText) GameCallSDK::hooks().showText(text, 2.0f);
    else eng::Log::Info("message: " + text);
}
