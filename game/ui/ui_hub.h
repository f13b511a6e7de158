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

    // Shown once when play is entered after a death restart.
    // English: "Because of the death, you lost some things."
    static constexpr const char* DEATH_HINT = "因为死亡，你失去了一些东西。";

    // The hub in charge: the installed one, else the screen log.
    static UIHub& Current();
    static void Install(UIHub* hub); // not owned; nullptr goes back to the screen log

    // Builds the HUD when play is entered; after a death restart it also shows the death
    // hint, once.
    virtual void Init() = 0;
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

    bool IsOpen(const std::string& name) const;
    const std::vector<std::string>& open() const { return mOpen; }
    const std::string& banner() const { return mBanner; }
    const std::string& lastXP() const { return mLastXP; }
    const std::vector<std::string>& hints() const { return mHints; }
    int clock() const { return mClock; }
    float drowning() const { return mDrowning; } // -1 when no bar is shown
    int gold() const { return mGold; }
    int tool() const { return mTool; }
    void Reset();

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
    int mTool = 0;
};
