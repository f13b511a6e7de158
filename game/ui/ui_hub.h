// What the game flow asks of the raft scene's UI hub: open its screens and show values on
// the HUD. The full hub (UIManager) implements this; until it exists, the screen log
// below stands in, recording which screens are open so that the developer console and
// tests can drive the flow (continue, new game, restart) the way the screens will.
#pragma once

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
    virtual void ReuseTool(int iid) = 0;
    virtual void ToCollect() = 0;
    virtual void OpenSpecialOffer() = 0;
    // A one-line message for the player (the death hint, the save store's notices).
    virtual void ShowHint(const std::string& text) = 0;
    // The drowning bar: ratio = seconds in the sea / 10 (0 = full bar; the bar shows
    // 1 - ratio); RemovePB takes it away when the castaway is out of the water.
    virtual void Drowning(float ratio) = 0;
    virtual void RemovePB() = 0;

    // Build mode. StartBuild (the HUD's build button) hides the HUD and starts the build
    // camera's move-in; build mode calls EnterBuild when the camera has arrived and game
    // time is stopped, and the hub opens the build screen on that layer; ExitBuild (the
    // screen's back button) ends build mode, which starts time again. Build asks for a
    // structure kind by its code: the hub checks the price and starts placing it, or
    // tells the player what is missing.
    virtual void StartBuild() = 0;
    virtual void EnterBuild(int layer) = 0;
    virtual void ExitBuild() = 0;
    virtual void Build(int sid) = 0;
    virtual bool IsBuilding() const = 0;
    // Forwarded to the build screen while it is open.
    virtual void SetLayer(int layer) = 0;
    virtual void InitBuild() = 0;
    virtual void LoadRes(int sid) = 0;
    virtual void SetBtnsBuildActive(bool active) = 0;
    // Pays the recipe of item iid, bag first, then chests; false when it cannot be paid.
    virtual bool ConsumeMtrl(int iid) = 0;
    virtual void ShowBtnBuild() = 0;  // the HUD's build button appears
    virtual void ShowBuildHand() = 0; // the guide's hint at the bag
    virtual void ShowCupHint() = 0;   // the guide's hint after the first purifier
    virtual void OnBtnBagClick() = 0; // the bag opened or closed over the build screen

    // Using structures. ToOpen and UnOpen turn the main button to "use" and back; CanOpen
    // says whether its mode allows using (a held hook or tool does, a throw does not).
    virtual void ToOpen() = 0;
    virtual void UnOpen() = 0;
    virtual bool CanOpen() const = 0;
    virtual void ShowComGuide() = 0;  // the guide's hand at the use button (water purifier)
    virtual void ExitCom() = 0;       // closes the production screen
    virtual void HideInventory() = 0; // closes the bag and chest screens
    virtual void ToUIUpgrade() = 0;   // the raft-upgrade screen
    virtual void GotoSail() = 0;      // the sea chart
    virtual void ExitPanel() = 0;     // a screen that replaced the HUD closed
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
    void ReuseTool(int iid) override { mTool = iid; }
    void ToCollect() override { mTool = 0; }
    void OpenSpecialOffer() override { Open("special-offer"); }
    void ShowHint(const std::string& text) override { mHints.push_back(text); }
    void Drowning(float ratio) override {
        mDrowning = ratio;
        Open("drowning-bar");
    }
    void RemovePB() override {
        mDrowning = -1.0f;
        CloseScreen("drowning-bar");
    }

    // Build mode and structure use are recorded only: "build-view" from StartBuild to
    // ExitBuild, "build" while the build screen would be open, "use" while the main button
    // offers using. The playable stand-in (StandInHub) does the work on top of this.
    void StartBuild() override;
    void EnterBuild(int layer) override;
    void ExitBuild() override;
    void Build(int sid) override { mLastBuild = sid; }
    bool IsBuilding() const override { return IsOpen("build-view"); }
    void SetLayer(int layer) override { mBuildLayer = layer; }
    void InitBuild() override {}
    void LoadRes(int sid) override { mLastRes = sid; }
    void SetBtnsBuildActive(bool active) override { mBtnsBuild = active; }
    bool ConsumeMtrl(int iid) override;
    void ShowBtnBuild() override {}
    void ShowBuildHand() override { Open("build-bag-hint"); }
    void ShowCupHint() override { Open("cup-hint"); }
    void OnBtnBagClick() override {}
    void ToOpen() override { Open("use"); }
    void UnOpen() override { CloseScreen("use"); }
    bool CanOpen() const override { return mCanOpen; }
    void ShowComGuide() override { Open("com-guide"); }
    void ExitCom() override { CloseScreen("com"); }
    void HideInventory() override {
        CloseScreen("bag");
        CloseScreen("chest");
    }
    void ToUIUpgrade() override;
    void GotoSail() override { Open("sail"); }
    void ExitPanel() override;

    bool IsOpen(const std::string& name) const;
    const std::vector<std::string>& open() const { return mOpen; }
    const std::string& banner() const { return mBanner; }
    const std::string& lastXP() const { return mLastXP; }
    const std::vector<std::string>& hints() const { return mHints; }
    int clock() const { return mClock; }
    float drowning() const { return mDrowning; } // -1 when no bar is shown
    int gold() const { return mGold; }
    int tool() const { return mTool; }
    int buildLayer() const { return mBuildLayer; }
    int lastBuild() const { return mLastBuild; }
    int lastRes() const { return mLastRes; }
    bool btnsBuild() const { return mBtnsBuild; }
    // Whether the main button's mode allows using a structure (tests, hand tools).
    void SetCanOpen(bool on) { mCanOpen = on; }
    void Reset();

protected:
    void SetHud(bool on) { mHud = on; }

    void Open(const std::string& name);

private:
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
    int mTool = 0;
    int mBuildLayer = 0;
    int mLastBuild = 0;
    int mLastRes = 0;
    bool mBtnsBuild = false;
    bool mCanOpen = true;
};
