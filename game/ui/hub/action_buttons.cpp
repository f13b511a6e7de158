// Action buttons: the main button's mode machine and the second button.
#include "game/ui/hub/action_buttons.h"

#include "game/core/ids/iid.h"
#include "game/core/tables/item_store.h"

// Turns presses, holds, releases and taps into an Action for the caller, chosen by the current
// main or second mode. The To... calls set modes and icons from outside, while Tap and ViceTap can
// also move the modes themselves. A charge runs from Press, which stores the start time, through
// Hold, which reports the seconds so far, to Release, which returns them as the duration. The pull
// flag outlasts the reel-in mode, so the finger still down when the hook arrives does not start a
// throw.
std::string ActionButtons::ItemIcon(int iid) {
    return ItemStore::HasItem(iid) ? ItemStore::GetItem(iid).icon : std::string();
}

void ActionButtons::ToIdle() {
    mCircleBlue = false;
    mFill = 0.0f;
    mMode = main_mode::idle;
}

void ActionButtons::ToPull() {
    mIcon = "JM_laGou";
    // Stays set when the mode moves on to collect; a Press in collect or fish, or a Release in
    // collect, clears it.
    mIsPull = true;
    mMode = main_mode::pull;
    ToCancel();
}

void ActionButtons::ToCollect(double now) {
    mStartTime = now;
    mFill = 0.0f;
    mIcon = ItemIcon(Iid::HOOK);
    mMode = main_mode::collect;
    mViceMode = vice_mode::idle;
}

void ActionButtons::ToFish() {
    mIcon = ItemIcon(Iid::FISHING_ROD);
    mMode = main_mode::fish;
}

void ActionButtons::ToClose() {
    mIcon = "JM_diaoYu";
    mMode = main_mode::close;
}

void ActionButtons::ToUseTool(int iid) {
    mToolID = iid;
    mPreIcon = ItemIcon(iid);
    mIcon = mPreIcon;
    mMode = main_mode::usetool;
}

void ActionButtons::FetchWater() { mIcon = ItemIcon(Iid::SWATER); }

void ActionButtons::ToOpen() {
    // A repeated call would save open itself as the mode to return to, and UnOpen could then never
    // leave it.
    if (mMode == main_mode::open) return;
    mPreFill = mFill;
    mPreMode = mMode;
    mPreIcon = mIcon;
    mFill = 0.0f;
    mCircleBlue = true;
    mIcon = "TY_shou";
    mMode = main_mode::open;
}

void ActionButtons::UnOpen() {
    // If another mode was set meanwhile, that mode stands and the saved one is not brought back.
    if (mMode != main_mode::open) return;
    mFill = mPreFill;
    mIcon = mPreIcon;
    mMode = mPreMode;
    mCircleBlue = false;
}

void ActionButtons::ToFree() { mViceMode = vice_mode::idle; }

void ActionButtons::ToCancel() {
    mViceIcon = "JZ_quXiao";
    mViceMode = vice_mode::cancel;
}

void ActionButtons::ToPickup() {
    // A cancel on offer is not replaced, so a throw can still be called off with something in
    // reach.
    if (mViceMode != vice_mode::idle) return;
    mViceIcon = "TY_shou";
    mViceMode = vice_mode::pickup;
}

void ActionButtons::UnPickup() {
    if (mViceMode == vice_mode::pickup) mViceMode = vice_mode::idle;
}

bool ActionButtons::CanChange() const {
    return mMode == main_mode::collect || mMode == main_mode::fish || mMode == main_mode::usetool;
}

bool ActionButtons::CanOpen() const { return CanChange() || mMode == main_mode::open; }

ActionButtons::Action ActionButtons::Press(double now) {
    Action a;
    if (mMode == main_mode::fish) {
        a.what = Action::kind::charge_rod;
        // A press begun in this mode is a fresh charge, so what is left of an earlier reel-in must
        // not swallow its release.
        mIsPull = false;
    } else if (mMode == main_mode::collect) {
        a.what = Action::kind::charge_hook;
        mIsPull = false;
    }
    mStartTime = now;
    mDuration = 0.0f;
    mIsPress = true;
    return a;
}

ActionButtons::Action ActionButtons::Release(double now) {
    Action a;
    if (!mIsPress) return a;
    mIsPress = false;
    if (mIsPull) {
        // The finger that reeled the hook in does not throw it again.
        if (mMode == main_mode::collect) mIsPull = false;
        return a;
    }
    if (mMode == main_mode::collect || mMode == main_mode::fish) {
        // Pressed at 12.0 and released at 12.5, the throw or cast gets a duration of 0.5.
        mDuration = static_cast<float>(now - mStartTime);
        a.what = mMode == main_mode::collect ? Action::kind::throw_hook : Action::kind::cast;
        a.duration = mDuration;
    }
    return a;
}

ActionButtons::Action ActionButtons::Hold(double now, float& fill) {
    Action a;
    // Stays -1 unless a charge is running, so reeling in does not move the power bar.
    fill = -1.0f;
    if (!mIsPress || mMode == main_mode::idle) return a;
    if (mMode == main_mode::pull) {
        a.what = Action::kind::pull;
    } else if ((mMode == main_mode::collect || mMode == main_mode::fish) && !mIsPull) {
        mDuration = static_cast<float>(now - mStartTime);
        fill = mDuration;
    }
    return a;
}

ActionButtons::Action ActionButtons::CancelPress() {
    Action a;
    if (!mIsPress || mIsPull || (mMode != main_mode::collect && mMode != main_mode::fish)) return a;
    // With the press already ended here, the Release that follows returns none. The answer is
    // still a throw or cast, but its duration stays 0.
    mIsPress = false;
    mDuration = 0.0f;
    a.what = mMode == main_mode::collect ? Action::kind::throw_hook : Action::kind::cast;
    return a;
}

ActionButtons::Action ActionButtons::Tap() {
    Action a;
    switch (mMode) {
    case main_mode::close:
        // Leaving close mode before answering means a second quick tap does not ask for the same
        // fish again.
        ToIdle();
        a.what = Action::kind::collect_fish;
        break;
    case main_mode::usetool:
        a.what = Action::kind::use_tool;
        a.iid = mToolID;
        break;
    case main_mode::open: a.what = Action::kind::use_stct; break;
    default: break;
    }
    return a;
}

ActionButtons::Action ActionButtons::ViceTap() {
    Action a;
    if (mViceMode == vice_mode::pickup) {
        a.what = Action::kind::pick_up;
    } else if (mViceMode == vice_mode::cancel) {
        // The main button goes back to the hook at once; the controller recalls it.
        mIcon = ItemIcon(Iid::HOOK);
        // Set directly because ToCollect needs a time. The pull flag is left alone, so a finger
        // still holding the main button does not throw on release.
        mMode = main_mode::collect;
        mViceMode = vice_mode::idle;
        a.what = Action::kind::cancel;
    }
    return a;
}

const char* ActionButtons::MainModeName(main_mode m) {
    switch (m) {
    case main_mode::idle: return "idle";
    case main_mode::collect: return "collect";
    case main_mode::pull: return "pull";
    case main_mode::fish: return "fish";
    case main_mode::close: return "close";
    case main_mode::usetool: return "usetool";
    case main_mode::open: return "open";
    }
    return "?";
}

const char* ActionButtons::ViceModeName(vice_mode m) {
    switch (m) {
    case vice_mode::idle: return "idle";
    case vice_mode::cancel: return "cancel";
    case vice_mode::pickup: return "pickup";
    }
    return "?";
}
