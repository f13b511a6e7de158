// What the hub and the HUD ask of the SDK bridge, in one place: state queries, rewarded
// videos, the rating page, interstitials, the icon advertisement, the banner, analytics.
// Without a bridge in the run every state answers "0" (as the vendor interface does when
// a call fails) and a rewarded video tells the player there is none.
#pragma once

#include <functional>
#include <string>

namespace eng {
class UIWidget;
}

class HubSdk {
public:
    // The comma-joined state answer of `code` ("0" without a bridge).
    static std::string GetState(const std::string& code);
    // A rewarded video; `onReward` runs once when it was watched. Without a bridge
    // `onNoAd` runs instead (the bridge itself tells the player when it has no video).
    static void ShowRewardVideo(const std::function<void()>& onReward, const std::function<void()>& onNoAd);
    static void OpenRating(const std::function<void()>& onDone);
    static void ShowCoinScreenAd();
    static void ShowStockScreenAd();
    static void ShowIconAd(const std::string& code, const eng::UIWidget* icon, const std::string& sceneName, float alpha);
    static void CloseBanner();
    // The bag's banner suppression is lifted (the bag closed).
    static void AllowBanner();
    static void Analytics(const std::string& event, const std::string& value);
    static void ReportProgress(const std::string& event);
    // A screen of the vendor covers the game (then Escape does not pause).
    static bool IsMain();
};
