// The hub's calls into the SDK bridge.
#include "game/ui/hud/hub_sdk.h"

#include "game/platform/bridge/game_call_sdk.h"

// Puts a check for the bridge's instance in front of every call, so the hub can call these methods
// in a run without one. Queries then answer "0" or false, a rewarded video runs onNoAd, and the
// other calls do nothing.
std::string HubSdk::GetState(const std::string& code) {
    if (!GameCallSDK::Instance()) return "0";
    std::string out;
    // Fields are joined with commas: "1" and "0" become "1,0". An answer with no fields ends as
    // "0", the same as having no bridge.
    for (const std::string& f : GameCallSDK::CallSDKReturnString(code)) out += (out.empty() ? "" : ",") + f;
    return out.empty() ? "0" : out;
}

void HubSdk::ShowRewardVideo(const std::function<void()>& onReward, const std::function<void()>& onNoAd) {
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->UniversalAds("50", onReward);
    else if (onNoAd) onNoAd();
}

// onDone goes to the bridge alone; without one it does not run.
void HubSdk::OpenRating(const std::function<void()>& onDone) {
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->EvaluatePanel(onDone);
}

void HubSdk::ShowCoinScreenAd() {
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->GoToCoins();
}

void HubSdk::ShowStockScreenAd() {
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->GoToStock();
}

void HubSdk::ShowIconAd(const std::string& code, const eng::UIWidget* icon, const std::string& sceneName, float alpha) {
    if (GameCallSDK* sdk = GameCallSDK::Instance())
        if (icon) sdk->ShowAds(code, icon, sceneName, alpha);
}

void HubSdk::CloseBanner() {
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->CloseBanner();
}

void HubSdk::AllowBanner() {
    // This only resets two fields of the bridge and asks it for nothing.
    if (GameCallSDK* sdk = GameCallSDK::Instance()) {
        sdk->index = -1;
        sdk->opened = false;
    }
}

void HubSdk::Analytics(const std::string& event, const std::string& value) {
    if (GameCallSDK::Instance()) GameCallSDK::CallSDKGameProgress(event, value);
}

void HubSdk::ReportProgress(const std::string& event) {
    if (GameCallSDK::Instance()) GameCallSDK::CallSDKGameProgress(event);
}

bool HubSdk::IsMain() {
    GameCallSDK* sdk = GameCallSDK::Instance();
    return sdk && sdk->isMain;
}
