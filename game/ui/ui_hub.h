// What the game flow asks of the raft scene's UI hub: open its screens and show values on
// the HUD, drive the action buttons, take arriving items into the bag and wear the tool
// in hand. The full hub (UIManager) implements this; until it exists, the screen log
// below stands in, recording which screens are open and what the HUD shows, and applying
// the hub's own rules (items arriving, the tool in hand) so that the developer console,
// the desktop controls and tests drive the game the way the screens will.
#pragma once

#include "game/ui/action_buttons.h"

#include <functional>
#include <string>
#include <vector>

class UIHub {
public:
    virtual ~UIHub() = default;

    // The hub in charge: the installed one, else the screen log.
    static UIHub& Current();
    static void Install(UIHub* hub); // not owned; nullptr goes back to the screen log

    virtual void Init() = 0;            // builds the HUD when play is entered
    virtual void StartGuide() = 0;      // the first-play guide's move lesson
    virtual void ShowStartScreen() = 0; // start screen (continue / new game)
    virtual void ShowDailyBonus() = 0;  // daily bonus, start screen under it
    virtual void ShowFakeLoading() = 0; // the loading overlay before a GoHome
    virtual void ShowDayNight(bool night) = 0;
    virtual void ShowExit() = 0;        // exit dialog from the back key
    virtual void OnDeath() = 0;         // stops the game's time and opens the death screen
    virtual void CloseScreen(const std::string& name) = 0;

    // HUD values.
    virtual bool HudVisible() const = 0;
    virtual void ShowVitals(float vp, float tp, float hp) = 0;
    virtual void ShowInjure(float hp) = 0;
    virtual void ShowXP(const std::string& text) = 0;
    virtual void RefreshLevel() = 0;
    virtual void ShowGold(int coins) = 0;
    virtual void SetClock(int presentTime) = 0;
    virtual void ShowSpearGuide() = 0;
    virtual void ShowWaterGuide() = 0;
    virtual void ReuseTool(int iid) = 0; // the tool from the quick bar back in hand, else the hook
    virtual void ToCollect() = 0;
    // A special box caught: a coin effect, and 2 coins a second later.
    virtual void OpenSpecialOffer() = 0;
    // A one-line message for the player (the death hint, the save store's notices).
    virtual void ShowHint(const std::string& text) = 0;
    // The drowning bar: ratio = seconds in the sea / 10 (0 = full bar; the bar shows
    // 1 - ratio); RemovePB takes it away when the castaway is out of the water.
    virtual void Drowning(float ratio) = 0;
    virtual void RemovePB() = 0;

    // Hook, rod and tools: the throw-power bar (0 or less hides it), the action buttons'
    // modes and the crosshair.
    virtual void SetPgsFillAmount(float amount) = 0;
    virtual void ToIdle() = 0;
    virtual void ToPull() = 0;           // main button reels in, second button cancels
    virtual void ToFree() = 0;           // second button hidden
    virtual void ToClose() = 0;          // main button lands the fish
    virtual void ToFish() = 0;           // ToUseTool(3004)
    virtual void ToUseTool(int iid) = 0; // the hook, the rod or another tool on the main button
    virtual void ToPickup() = 0;         // second button picks up by hand
    virtual void UnPickup() = 0;
    virtual void ShowHolo(bool active) = 0;
    virtual bool CanOpen() const = 0;    // the main button lets a tool be taken or a structure used
    virtual bool CanChange() const = 0;
    // One use of the tool in hand; true when it broke and the hook is back in hand.
    virtual bool UseTool() = 0;
    // Every empty cup in the bag becomes sea water.
    virtual void FetchWater() = 0;

    // Items arriving (crates opened, the bag, the full-bag hint), their banner and the
    // overlay shown when the first crate gives the starter pack.
    virtual void AddItem(int iid, int num) = 0;
    virtual void ShowItemBanner(int iid, int num) = 0;
    virtual void ShowStateHint() = 0;
    // A bag item clicked (a tool in the quick bar is taken in hand), and the quick bar
    // refreshed after the bag changed.
    virtual void OnItemClick(int index, int iid, bool isBagItem) = 0;
    virtual void RefreshInv() = 0;
    // The action buttons driven by the mouse, the keyboard and the on-screen buttons;
    // none when the hub's own HUD takes that input.
    virtual ActionButtons* Buttons() { return nullptr; }

    // What a hub asks of the raft controller; the controller fills these while its scene
    // runs and empties them when it goes. An empty one does nothing.
    struct Controller {
        std::function<void(int iid)> UseTool; // take a tool in hand
        std::function<void()> RefreshWater;   // the filled cup follows the bag
        std::function<void()> ShowSpawner;    // the drifting debris back in view
        const void* owner = nullptr;          // who filled them
    };
    static Controller& GetController();
};

// Stand-in hub: remembers open screens and the last HUD values.
class ScreenLog : public UIHub {
public:
    void Init() override;
    void StartGuide() override { Open("guide"); }
    void ShowStartScreen() override { Open("start"); }
    void ShowDailyBonus() override { Open("daily-bonus"); }
    void ShowFakeLoading() override { Open("fake-loading"); }
    void ShowDayNight(bool night) override { mBanner = night ? "night" : "day"; }
    void ShowExit() override { Open("exit"); }
    void OnDeath() override;
    void CloseScreen(const std::string& name) override;

    bool HudVisible() const override { return mHud; }
    void ShowVitals(float vp, float tp, float hp) override;
    void ShowInjure(float hp) override { mLastInjure = hp; }
    void ShowXP(const std::string& text) override { mLastXP = text; }
    void RefreshLevel() override {}
    void ShowGold(int coins) override { mGold = coins; }
    void SetClock(int presentTime) override { mClock = presentTime; }
    void ShowSpearGuide() override { Open("spear-guide"); }
    void ShowWaterGuide() override { Open("water-guide"); }
    void ReuseTool(int iid) override;
    void ToCollect() override;
    void OpenSpecialOffer() override;
    void ShowHint(const std::string& text) override { mHints.push_back(text); }
    void Drowning(float ratio) override {
        mDrowning = ratio;
        Open("drowning-bar");
    }
    void RemovePB() override {
        mDrowning = -1.0f;
        CloseScreen("drowning-bar");
    }

    void SetPgsFillAmount(float amount) override { mButtons.power = amount; }
    void ToIdle() override { mButtons.ToIdle(); }
    void ToPull() override { mButtons.ToPull(); }
    void ToFree() override { mButtons.ToFree(); }
    void ToClose() override { mButtons.ToClose(); }
    void ToFish() override { ToUseTool(3004); }
    void ToUseTool(int iid) override;
    void ToPickup() override { mButtons.ToPickup(); }
    void UnPickup() override { mButtons.UnPickup(); }
    void ShowHolo(bool active) override { mButtons.holo = active; }
    bool CanOpen() const override { return mButtons.CanOpen(); }
    bool CanChange() const override { return mButtons.CanChange(); }
    bool UseTool() override;
    void FetchWater() override;
    void AddItem(int iid, int num) override;
    void ShowItemBanner(int iid, int num) override {
        mBannerIid = iid;
        mBannerNum = num;
    }
    void ShowStateHint() override { Open("state-hint"); }
    void OnItemClick(int index, int iid, bool isBagItem) override;
    void RefreshInv() override;
    ActionButtons* Buttons() override { return &mButtons; }

    bool IsOpen(const std::string& name) const;
    const std::vector<std::string>& open() const { return mOpen; }
    const std::string& banner() const { return mBanner; }
    const std::string& lastXP() const { return mLastXP; }
    const std::vector<std::string>& hints() const { return mHints; }
    int clock() const { return mClock; }
    float drowning() const { return mDrowning; } // -1 when no bar is shown
    int gold() const { return mGold; }
    // The tool in hand: bag slot, item id, durability left (0: none known).
    int toolIndex() const { return mToolIndex; }
    int toolId() const { return mToolID; }
    int toolHP() const { return mToolHP; }
    int selectedIndex() const { return mSelectedIndex; }
    float fill() const { return mButtons.power; }
    bool holo() const { return mButtons.holo; }
    int bannerIid() const { return mBannerIid; }
    int bannerNum() const { return mBannerNum; }
    const ActionButtons& buttons() const { return mButtons; }
    void Reset();

    ScreenLog() = default;
    ScreenLog(const ScreenLog&) = delete;
    ScreenLog& operator=(const ScreenLog&) = delete;
    ~ScreenLog() override;

private:
    void Open(const std::string& name);
    std::vector<std::string> mOpen;
    std::vector<std::string> mHints;
    std::string mBanner;
    std::string mLastXP;
    bool mHud = false;
    float mVitals[3] = {0, 0, 0};
    float mLastInjure = 0;
    float mDrowning = -1.0f;
    int mGold = 0;
    int mClock = 0;
    ActionButtons mButtons;
    int mToolIndex = 0;
    int mToolID = 3000;
    int mToolHP = 0;
    int mSelectedIndex = -1;
    int mBannerIid = 0;
    int mBannerNum = 0;
    int mBagToken = 0; // the bag's change event, heard while the HUD is up
};
