// UI hub access and the stand-in screen log.
#include "game/ui/ui_hub.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/item_type.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/quill_pref.h"
#include "game/ui/item_intake.h"

#include <algorithm>

namespace {
// Returns a reference to the pointer itself, so Install writes through it and Current reads it;
// null means no hub is installed.
UIHub*& Installed() {
    static UIHub* hub = nullptr;
    return hub;
}
ScreenLog& Fallback() {
    static ScreenLog log;
    return log;
}
} // namespace

UIHub& UIHub::Current() { return Installed() ? *Installed() : Fallback(); }
void UIHub::Install(UIHub* hub) { Installed() = hub; }

UIHub::Controller& UIHub::GetController() {
    static Controller controller;
    return controller;
}

ScreenLog::~ScreenLog() {
    // The listener captures this object, so it must be gone from the bag's event before the log
    // is.
    if (mBagToken) NewInvStore::OnBagChanged.Remove(mBagToken);
}

// The token is 0 while not subscribed, which lets a second Init run without adding a second
// listener.
void ScreenLog::Init() {
    mHud = true;
    CloseScreen("start");
    CloseScreen("fake-loading");
    // The quick bar follows the bag from now on.
    if (!mBagToken) mBagToken = NewInvStore::OnBagChanged.Add([this] { RefreshInv(); });
}

void ScreenLog::OnDeath() {
    // As the real hub: game time stops while the death screen is up.
    eng::Time::SetTimeScale(0.0f);
    mHud = false;
    Open("death");
}

void ScreenLog::Open(const std::string& name) {
    // Each name is held at most once, so opening a screen twice still takes one close.
    if (!IsOpen(name)) mOpen.push_back(name);
}

void ScreenLog::CloseScreen(const std::string& name) { std::erase(mOpen, name); }

bool ScreenLog::IsOpen(const std::string& name) const {
    return std::find(mOpen.begin(), mOpen.end(), name) != mOpen.end();
}

void ScreenLog::ShowVitals(float vp, float tp, float hp) {
    mVitals[0] = vp;
    mVitals[1] = tp;
    mVitals[2] = hp;
}

void ScreenLog::Reset() {
    if (mBagToken) NewInvStore::OnBagChanged.Remove(mBagToken);
    // Back to 0 because Init tests the token: otherwise the next Init would not subscribe again.
    mBagToken = 0;
    mOpen.clear();
    mHints.clear();
    mBanner.clear();
    mLastXP.clear();
    mHud = false;
    std::fill(std::begin(mVitals), std::end(mVitals), 0.0f);
    mLastInjure = 0;
    mDrowning = -1.0f;
    mGold = 0;
    mClock = 0;
    mButtons = ActionButtons();
    mToolIndex = 0;
    mToolID = Iid::HOOK;
    mToolHP = 0;
    mSelectedIndex = -1;
    mBannerIid = mBannerNum = 0;
}

void ScreenLog::ToCollect() { mButtons.ToCollect(eng::Time::time()); }

void ScreenLog::ToUseTool(int iid) {
    if (iid == Iid::HOOK) mButtons.ToCollect(eng::Time::time());
    else if (iid == Iid::FISHING_ROD) mButtons.ToFish();
    else mButtons.ToUseTool(iid);
}

void ScreenLog::ReuseTool(int iid) {
    const int index = NewInvStore::GetNextItemIndex(0, iid);
    // An index past the quick bar counts as not found, the same as a negative one, and the button
    // goes back to collecting.
    if (index < 0 || index >= NewInvStore::QUICK_BAR) {
        ToCollect();
        return;
    }
    mToolIndex = index;
    mToolHP = NewInvStore::GetBagToolHP(index);
    mToolID = iid;
    // The controller's functions may be empty, and calling an empty std::function throws, hence
    // the test before each call.
    if (const auto& use = GetController().UseTool) use(iid);
}

void ScreenLog::OnItemClick(int index, int iid, bool isBagItem) {
    const auto& slot = isBagItem ? NewInvStore::GetBagItem(index) : std::optional<ItemInfo>();
    if (isBagItem && (!slot || slot->iid != iid)) return; // the slot changed under the click
    // Kept even when the click goes on to the info screen or the pickaxe hint below.
    if (isBagItem && index < NewInvStore::QUICK_BAR) mSelectedIndex = index;
    const bool tool = ItemStore::HasItem(iid) && ItemStore::GetItem(iid).type == ItemType::TOOL;
    // A tool clicked outside the quick bar, or while CanOpen() is false, falls through to the info
    // screen.
    if (tool && isBagItem && index < NewInvStore::QUICK_BAR && CanOpen()) {
        if (iid == Iid::PICKAXE) {
            ShowHint("不能用在木筏上 !");
            return;
        }
        mToolIndex = index;
        mToolHP = NewInvStore::GetBagToolHP(index);
        mToolID = iid;
        GameStore::CurrentTool = iid;
        if (const auto& use = GetController().UseTool) use(iid);
        return;
    }
    Open("info");
}

bool ScreenLog::UseTool() {
    // The returned slot can differ from the one passed in, so the index and the durability are
    // both taken again from it; a negative slot means there is no tool left to use.
    const int slot = NewInvStore::UseBagTool(mToolIndex, mToolID, mToolHP);
    if (slot < 0) {
        // Broken (or gone from the bag): the bare hook.
        mToolID = Iid::HOOK;
        mToolHP = 0;
        if (const auto& use = GetController().UseTool) use(Iid::HOOK);
        ToCollect();
        RefreshInv();
        return true;
    }
    mToolIndex = slot;
    mToolHP = NewInvStore::GetBagToolHP(slot);
    RefreshInv();
    return false;
}

void ScreenLog::FetchWater() {
    // The number of cups taken out is the number of sea waters put in: 3 cups give 3. With none,
    // nothing is added but the buttons still change.
    const int cups = NewInvStore::ConsumeAll(Iid::CUP);
    if (cups > 0) AddItem(Iid::SWATER, cups);
    mButtons.FetchWater();
    RefreshInv();
}

void ScreenLog::AddItem(int iid, int num) {
    // The callback looks the controller up when it runs, not now, so one emptied in the meantime
    // is simply skipped.
    ItemIntake::AddItem(*this, iid, num, [] {
        if (const auto& show = GetController().ShowSpawner) show();
    });
}

void ScreenLog::RefreshInv() {
    if (const auto& refresh = GetController().RefreshWater) refresh();
}

void ScreenLog::OpenSpecialOffer() {
    Open("coin-effect");
    // Real time, as the coin's flight; whichever hub is in charge by then shows the count.
    eng::Timer::FadeDoSomething(1.0f, [] {
        // Coins are added before the total is read, so 10 coins show as 12. The lambda captures
        // nothing and so does not need this log to be alive a second later.
        QuillPref::AddCoins(2);
        UIHub::Current().ShowGold(QuillPref::GetUserCoins());
        UIHub::Current().CloseScreen("coin-effect");
    });
}
