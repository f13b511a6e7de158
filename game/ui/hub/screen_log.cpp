// The stand-in hub: open screens and the last HUD values.
#include "game/ui/hub/screen_log.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/item_type.h"
#include "game/core/save/save_and_load.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hub/item_intake.h"
#include "game/ui/text/texts.h"

#include <algorithm>
#include <iterator>
#include <optional>

// Keeps what a HUD would show as plain values and a list of open screen names, and leaves the
// rules to ActionButtons, ItemIntake and NewInvStore. Init raises the HUD and subscribes to bag
// changes; Reset drops the subscription, so Init has to run again after it. The tool in hand is
// held as slot, id and durability, which tool use checks against the bag. Controller callbacks may
// be empty and are tested before they are called. The destructor unsubscribes because the bag's
// callback holds this object.
ScreenLog::~ScreenLog() {
    if (mBagToken) NewInvStore::OnBagChanged.Remove(mBagToken);
}

void ScreenLog::Init() {
    mHud = true;
    CloseScreen("start");
    CloseScreen("fake-loading");
    // The death flag answers once: a later entry into play stays quiet.
    if (SaveAndLoad::IsDead()) ShowHint(DEATH_HINT);
    // The quick bar follows the bag from now on.
    if (!mBagToken) mBagToken = NewInvStore::OnBagChanged.Add([this] { RefreshInv(); });
}

void ScreenLog::ShowHint(const std::string& id) { mHints.push_back(Texts::Has(id) ? Texts::Get(id) : id); }

void ScreenLog::OnDeath() {
    mHud = false;
    Open("death");
}

void ScreenLog::Open(const std::string& name) {
    // Each name is listed once, however often a screen is asked for.
    if (!IsOpen(name)) mOpen.push_back(name);
}

void ScreenLog::CloseScreen(const std::string& name) {
    // Pause cannot simply be struck from the list: closing it must also bring back the HUD and
    // restart game time.
    if (name == "pause" && IsOpen("pause")) {
        ClosePause();
        return;
    }
    std::erase(mOpen, name);
}

void ScreenLog::ShowPause() {
    // A second call would store the already hidden HUD as the state to restore, and resuming would
    // leave it hidden.
    if (IsOpen("pause")) return;
    Open("pause");
    mPausedHud = mHud;
    mHud = false;
    eng::Time::SetTimeScale(0.0f);
}

void ScreenLog::ClosePause() {
    if (!IsOpen("pause")) return;
    // Erased directly, since CloseScreen would send "pause" straight back here.
    std::erase(mOpen, std::string("pause"));
    // Restores what was there before: a HUD already hidden by build mode stays hidden after
    // resuming.
    mHud = mPausedHud;
    eng::Time::SetTimeScale(1.0f);
}

bool ScreenLog::IsOpen(const std::string& name) const {
    return std::find(mOpen.begin(), mOpen.end(), name) != mOpen.end();
}

void ScreenLog::ShowVitals(float vp, float tp, float hp) {
    mVitals[0] = vp;
    mVitals[1] = tp;
    mVitals[2] = hp;
}

void ScreenLog::StartBuild() {
    if (IsOpen("drowning-bar")) return; // not while the castaway is in the water
    mHud = false;
    Open("build-view");
}

void ScreenLog::EnterBuild(int layer) {
    mBuildLayer = layer;
    Open("build");
}

void ScreenLog::ExitBuild() {
    CloseScreen("build");
    CloseScreen("build-view");
    mHud = true;
}

bool ScreenLog::ConsumeMtrl(int iid) { return NewInvStore::ConsumeMtrl(iid); }

void ScreenLog::ToUIUpgrade() {
    mHud = false;
    Open("upgrade");
}

void ScreenLog::ExitPanel() {
    CloseScreen("upgrade");
    mHud = true;
}

void ScreenLog::Reset() {
    if (mBagToken) NewInvStore::OnBagChanged.Remove(mBagToken);
    // Zero means not subscribed, which lets the next Init add the callback again.
    mBagToken = 0;
    mOpen.clear();
    mHints.clear();
    mBanner.clear();
    mLastXP = 0;
    mWarning.clear();
    mMonster.clear();
    mLifeBars.clear();
    // Destroys the views, so pointers handed out by CreateLifeBar must not be used after this.
    mBarViews.clear();
    mHud = false;
    std::fill(std::begin(mVitals), std::end(mVitals), 0.0f);
    mLastInjure = 0;
    mDrowning = -1.0f;
    mGold = 0;
    mClock = 0;
    // New buttons start in collect mode, which agrees with the hook set as the tool below.
    mButtons = ActionButtons();
    mToolIndex = 0;
    mToolID = Iid::HOOK;
    mToolHP = 0;
    mSelectedIndex = -1;
    mBannerIid = mBannerNum = 0;
    mTool = 0;
    mBuildLayer = 0;
    mLastBuild = 0;
    mLastRes = 0;
    mBtnsBuild = false;
}

void ScreenLog::ToCollect() { mButtons.ToCollect(eng::Time::time()); }

// The hook and the rod have modes of their own, as they are charged by holding; other tools act on
// a tap.
void ScreenLog::ToUseTool(int iid) {
    if (iid == Iid::HOOK) mButtons.ToCollect(eng::Time::time());
    else if (iid == Iid::FISHING_ROD) mButtons.ToFish();
    else mButtons.ToUseTool(iid);
}

void ScreenLog::ReuseTool(int iid) {
    const int index = NewInvStore::GetNextItemIndex(0, iid);
    // Only a copy within the quick bar counts. One in slot QUICK_BAR or beyond is treated like
    // none at all, and the main button goes back to the hook.
    if (index < 0 || index >= NewInvStore::QUICK_BAR) {
        ToCollect();
        return;
    }
    mToolIndex = index;
    mToolHP = NewInvStore::GetBagToolHP(index);
    mToolID = iid;
    if (const auto& use = GetController().UseTool) use(iid);
}

void ScreenLog::OnItemClick(int index, int iid, bool isBagItem) {
    const auto& slot = isBagItem ? NewInvStore::GetBagItem(index) : std::optional<ItemInfo>();
    if (isBagItem && (!slot || slot->iid != iid)) return; // the slot changed under the click
    // Selected before the tool rules apply, so a pickaxe refused on the raft is still the selected
    // slot.
    if (isBagItem && index < NewInvStore::QUICK_BAR) mSelectedIndex = index;
    const bool tool = ItemStore::HasItem(iid) && ItemStore::GetItem(iid).type == ItemType::TOOL;
    // When the buttons are busy, for example reeling in, a quick-bar tool falls through to the
    // info screen instead of changing hands.
    if (tool && isBagItem && index < NewInvStore::QUICK_BAR && CanOpen()) {
        if (iid == Iid::PICKAXE) {
            ShowHint(NOT_ON_RAFT);
            return;
        }
        mToolIndex = index;
        mToolHP = NewInvStore::GetBagToolHP(index);
        mToolID = iid;
        if (const auto& take = GetController().TakeTool) take(iid);
        return;
    }
    Open("info");
}

bool ScreenLog::UseTool() {
    // The answer is the slot where the tool is to be found after this use, or negative when there
    // is none, so index and durability are both read anew below.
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
    // The cups leave the bag before the water arrives, so the room they held can take it. Three
    // cups give three sea water; with no cups nothing is added, but the icon still changes.
    const int cups = NewInvStore::ConsumeAll(Iid::CUP);
    if (cups > 0) AddItem(Iid::SWATER, cups);
    mButtons.FetchWater();
    RefreshInv();
}

void ScreenLog::AddItem(int iid, int num) {
    const auto& first = GetController().FirstPlay;
    // With no FirstPlay callback set, the opening counts as not running. The lambda looks up
    // ShowSpawner only when the starter pack is given.
    ItemIntake::AddItem(*this, iid, num, first && first(), [] {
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
        // Added before the count is read, so the gold shown already includes the two coins.
        QuillPref::AddCoins(2);
        UIHub::Current().ShowGold(QuillPref::GetUserCoins());
        UIHub::Current().CloseScreen("coin-effect");
    });
}


// Produce reaped from a plot goes straight into the bag (no crate opening).
void ScreenLog::Reap(int iid, int num) { ItemIntake::AddBagItem(*this, iid, num); }

namespace {
// The stand-in's bar: what it would show, kept for the state dump.
class RecordedBar : public LifeBarView {
public:
    explicit RecordedBar(std::shared_ptr<ScreenLog::LifeBar> bar) : mBar(std::move(bar)) {}
    void OnHPChange(float hp, float maxHP) override {
        // The cast drops the fraction: 0.6 hit points are recorded as 0 while the bar still counts
        // as shown.
        mBar->hp = static_cast<int>(hp);
        mBar->maxHP = static_cast<int>(maxHP);
        mBar->shown = true;
    }
    // Only hides the bar; its record stays in the list with the last hit points until Reset.
    void OnDeath() override { mBar->shown = false; }

private:
    // Shared with the hub's own list, so changes made through the view appear in lifeBars().
    std::shared_ptr<ScreenLog::LifeBar> mBar;
};
} // namespace

LifeBarView* ScreenLog::CreateLifeBar(eng::GameObject* point) {
    auto bar = std::make_shared<LifeBar>();
    // The point normally hangs under the creature, so the parent gives the name. A point without a
    // parent gives its own, and a null point an empty one.
    const eng::GameObject* owner = point && point->parent() ? point->parent() : point;
    bar->point = owner ? owner->name() : "";
    bar->anchor = point;
    mLifeBars.push_back(bar);
    // The view is held by unique_ptr, so the raw pointer returned stays good when the vector
    // grows. The hub keeps ownership and the caller must not delete it.
    mBarViews.push_back(std::make_unique<RecordedBar>(bar));
    return mBarViews.back().get();
}

// The queue is not kept; only the fact that the screen is open is recorded.
void ScreenLog::ShowCom(ComposeQueue*) { Open("production"); }
void ScreenLog::OpenPlantation(int, Plantation*) { Open("plantation"); }
