// The null vendor SDK: answers "0" and completes nothing.
#include "game/platform/null_sdk.h"

// Stands in for the vendor SDK by counting requests under a name built from their kind and code,
// so GetState("310") raises "state 310", and showing nothing.
std::string NullSdk::GetState(const std::string& code) {
    Count("state " + code);
    return "0";
}

void NullSdk::ShowRewardVideo(const std::string& code, const std::function<void()>&,
                              const std::function<void()>& onNoAd) {
    Count("video " + code);
    // Runs before ShowRewardVideo returns. The test is needed because calling an empty
    // std::function throws.
    if (onNoAd) onNoAd();
}

void NullSdk::OpenRating(const std::function<void()>&) { Count("rating"); }
void NullSdk::ShowInterstitial(const std::string& code) { Count("interstitial " + code); }
void NullSdk::ShowIconAd(const std::string& code, const std::string&, float) { Count("icon " + code); }
void NullSdk::CloseBanner() { Count("close-banner"); }
void NullSdk::Analytics(const std::string& event, const std::string& value) { Count("event " + event + "/" + value); }
void NullSdk::ReportProgress(const std::string& event) { Count("progress " + event); }
