// Advertisement pacing.
#include "game/platform/offers/ad_pacing.h"

#include "game/core/state/game_clock.h"
#include "game/platform/bridge/platform.h"

// Keeps small full-screen advertisements apart through one shared time stamp, which ShowAD checks
// and renews and UpdateADTime sets ahead.
bool AdPacing::ShowAD() {
    const int now = GameClock::LocalSeconds();
    if (static_cast<long long>(now) - mLastPauseTime <= kSpacing) return false;
    Platform::ShowFullScreenSmall();
    mLastPauseTime = now;
    return true;
}

// At second 1000 the stamp becomes 1060, so ShowAD refuses through 1090.
void AdPacing::UpdateADTime() { mLastPauseTime = GameClock::LocalSeconds() + kPushBack; }

void AdPacing::StartupStep(bool& hided, bool& showed) {
    if (!hided && Platform::GetTimeLeft() < 0) {
        hided = true;
        Platform::HideFakeLoading();
    }
    if (hided && !showed) {
        // Set whatever ShowAD answers, so a refused request is not repeated.
        showed = true;
        ShowAD();
    }
}
