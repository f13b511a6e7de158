// Special-offer periods.
#include "game/platform/offers/offer_periods.h"

#include "engine/prefs/pref_store.h"
#include "game/core/state/game_clock.h"
#include "game/core/ids/key.h"
#include "game/platform/bridge/platform.h"

#include <algorithm>
#include <climits>

// Decides which of two consecutive offer periods is running and how long it lasts. Start must run
// first: it takes the server time, the local time and the stored starts, and picks the type. The
// getters then add the local seconds passed since Start, and GetSpecialType stores each move to
// the next stage.
void OfferPeriods::ResetForTests() {
    mSpecialType = 0;
    mStartTime = mServerTime = mTimeStamp = 0;
}

void OfferPeriods::EndForGood() {
    eng::Prefs::SetInt(Key::SPECIAL_02, 1);
    mSpecialType = 0;
}

// The start is clamped because the preference holds an int.
void OfferPeriods::EnterPeriod2(long long start) {
    mStartTime = std::clamp(start, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
    eng::Prefs::SetInt(Key::SPECIAL_01, static_cast<int>(mStartTime));
    mSpecialType = 2;
}

void OfferPeriods::Start() {
    // The sign of the dividend stays: an unknown (negative) server time stays negative.
    mServerTime = Platform::GetServerTime() % (1LL << 30);
    if (!Platform::CheckNetworkAccess() || eng::Prefs::HasKey(Key::SPECIAL_02) || mServerTime < 0) {
        mSpecialType = 0;
        return;
    }
    mStartTime = 0;
    mTimeStamp = GameClock::LocalSeconds();
    // A stored period 2 start outranks the first opening time, since a purchase can begin period 2
    // early.
    if (eng::Prefs::HasKey(Key::SPECIAL_01)) {
        mStartTime = eng::Prefs::GetInt(Key::SPECIAL_01);
        if (mServerTime - mStartTime > SPECIAL_TIME - 1) {
            EndForGood();
            return;
        }
        mSpecialType = 2;
    } else if (eng::Prefs::HasKey(Key::FIRST_OPEN_TIME)) {
        mStartTime = eng::Prefs::GetInt(Key::FIRST_OPEN_TIME);
        // Example: 300000 s after the first opening is below 518400 but past 259200, so period 2
        // is entered as if begun on time, with 40800 s used and 218400 left.
        if (mServerTime - mStartTime > 2 * SPECIAL_TIME - 1) {
            EndForGood();
            return;
        }
        if (mServerTime - mStartTime > SPECIAL_TIME - 1) EnterPeriod2(mStartTime + SPECIAL_TIME);
        else mSpecialType = 1;
    } else {
        // The first start ever with a server time.
        mSpecialType = 1;
        mStartTime = mServerTime;
        eng::Prefs::SetInt(Key::FIRST_OPEN_TIME, static_cast<int>(mServerTime));
    }
    // The server clock went back behind the stored start.
    if (mServerTime < mStartTime) mSpecialType = 0;
}

int OfferPeriods::GetTimeOffset() {
    const long long now = GameClock::LocalSeconds();
    // 518400 is past the limit of either period, so GetSpecialType ends the offers for good.
    if (now < mTimeStamp) return 2 * SPECIAL_TIME;
    const long long o = now + mServerTime - mStartTime - mTimeStamp;
    return static_cast<int>(std::clamp(o, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

int OfferPeriods::GetSpecialType() {
    if (mSpecialType == 0) return 0;
    const int o = GetTimeOffset();
    // A negative offset hides the offer for this run but stores nothing.
    if (o < 0) {
        mSpecialType = 0;
        return 0;
    }
    if (mSpecialType == 1) {
        if (o > 2 * SPECIAL_TIME - 1) EndForGood();
        else if (o > SPECIAL_TIME - 1) EnterPeriod2(mStartTime + SPECIAL_TIME);
    } else if (mSpecialType == 2) {
        if (o > SPECIAL_TIME - 1) EndForGood();
    }
    return mSpecialType;
}

// Does not move the period on itself; the result can reach 0 or less until GetSpecialType runs.
int OfferPeriods::GetSpecialTime() {
    if (mSpecialType == 0) return -1;
    return SPECIAL_TIME - GetTimeOffset();
}

// Start plus offset is the present server-based time, so buying offer 1 after 100 s still gives
// period 2 its full 259200 s.
void OfferPeriods::UpdateSpecialType() {
    if (mSpecialType == 1) {
        // Period 2 starts now (its offer, not offer 1 again).
        EnterPeriod2(mStartTime + GetTimeOffset());
    } else if (mSpecialType == 2) {
        EndForGood();
    }
}
