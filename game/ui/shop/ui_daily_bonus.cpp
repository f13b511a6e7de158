// The daily-bonus screen.
#include "game/ui/shop/ui_daily_bonus.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/time.h"
#include "engine/ui/tween.h"
#include "game/core/flow/start_game.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/shop/daily_item.h"

// Shows the week's reward cells and hands out the current day's reward. Start settles on one of
// three states: no network, nothing to collect, or a day ready, whose index stays in mBonus until
// OnBtnGetClick uses it. Closing goes through Later, which holds a single pending step that Update
// counts down in real time: step 1 starts the dismissal, step 2 raises OnDismiss and destroys the
// screen.
UIDailyBonus::Reward UIDailyBonus::RewardOf(int day) {
    static constexpr Reward kRewards[DAYS] = {{2011, 10}, {1003, 20}, {1007, 10}, {1009, 5}, {0, 100}, {1003, 50}, {2003, 20}};
    if (day < 0 || day >= DAYS) return {};
    return kRewards[day];
}

void UIDailyBonus::Awake() { StartGame::CanShowExit = false; }

void UIDailyBonus::OnDestroy() { StartGame::CanShowExit = true; }

void UIDailyBonus::Start() {
    if (!Platform::CheckNetworkAccess()) {
        if (!pfbWarning.empty()) eng::GOTools::AddChild(&gameObject(), pfbWarning);
        eng::GOTools::SetGOActive(btnGet.get(), false);
        Later(NO_NETWORK_CLOSE, 1);
        return;
    }
    mBonus = Platform::GetBonusCount();
    if (mBonus == -1) {
        eng::GOTools::SetGOActive(btnGet.get(), false);
        // A result of 9 gives 9 % 7 = 2, so cells 0 to 2 are ticked; a negative result ticks none.
        const int got = Platform::GetBonusAlreadyGot();
        if (got >= 0)
            for (int i = 0; i <= got % DAYS && i < static_cast<int>(items.size()); ++i)
                if (DailyItem* d = items[static_cast<std::size_t>(i)].get()) d->SetTicked();
        return;
    }
    mBonus %= DAYS;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        DailyItem* d = items[static_cast<std::size_t>(i)].get();
        if (!d) continue;
        if (i < mBonus) d->SetTicked();
        else if (i == mBonus) d->SetCurrent();
    }
}

void UIDailyBonus::OnBtnGetClick() {
    if (mBonus < 0 || mBonus >= DAYS) return;
    Platform::SetBonusCount();
    const Reward r = RewardOf(mBonus);
    if (r.iid == 0) {
        QuillPref::AddCoins(r.num);
        UIHub::Current().ShowGold(QuillPref::GetUserCoins());
    } else {
        NewInvStore::AddToStoreBag(r.iid, r.num);
    }
    if (mBonus < static_cast<int>(items.size()))
        if (DailyItem* d = items[static_cast<std::size_t>(mBonus)].get()) d->SetTicked();
    // With mBonus out of range, a second click returns at the check at the top, so the reward is
    // given once.
    mBonus = -1;
    eng::GOTools::SetGOActive(btnGet.get(), false);
    Later(AFTER_COLLECT, 1);
}

void UIDailyBonus::OnBgClick() {
    if (mIsDismiss) return;
    mIsDismiss = true;
    for (eng::Tween* t : {ts.get(), ta.get()}) {
        if (!t) continue;
        t->duration = DISMISS_TIME;
        t->ignoreTimeScale = true;
        t->PlayReverse();
    }
    Later(DISMISS_TIME, 2);
}

// There is one slot: a new call replaces the step still waiting, as when a background tap comes in
// the 0.3 seconds after collecting.
void UIDailyBonus::Later(float seconds, int what) {
    mWait = seconds;
    mPending = what;
}

void UIDailyBonus::Update() {
    if (mPending == 0) return;
    mWait -= eng::Time::unscaledDeltaTime();
    if (mWait > 0.0f) return;
    const int what = mPending;
    // Cleared before the step runs, because OnBgClick books the next step through Later and
    // clearing afterwards would lose it.
    mPending = 0;
    if (what == 1) {
        OnBgClick();
        return;
    }
    OnDismiss.Invoke();
    eng::GOTools::Destroy(&gameObject());
}
