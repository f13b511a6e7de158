// The stand-in UI hub until the full one exists: records which screens are open and the
// last HUD values, so that the developer console and tests can drive the flow (continue,
// new game, restart) the way the screens will.
#pragma once

#include "game/ui/hub/ui_hub.h"

#include <string>
#include <vector>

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

    void AddItem(int iid, int num) override;
    void ShowCom(ComposeQueue* queue) override;
    void OpenPlantation(int sid, Plantation* plot) override;
    void Reap(int iid, int num) override;
    void ShowWarning(const std::string& text) override { mWarning = text; }
    void HideWarning() override { mWarning.clear(); }
    void ShowMonster(bool isLeft) override { mMonster = isLeft ? "left" : "right"; }
    void HideMonster() override { mMonster.clear(); }

    bool IsOpen(const std::string& name) const;
    const std::string& warning() const { return mWarning; }
    const std::string& monster() const { return mMonster; } // "left", "right" or "" (hidden)
    const std::vector<std::string>& items() const { return mItems; } // "iid x num" arrived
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
    std::string mWarning;
    std::string mMonster;
    std::vector<std::string> mItems;
    bool mHud = false;
    float mVitals[3] = {0, 0, 0};
    float mLastInjure = 0;
    float mDrowning = -1.0f;
    int mGold = 0;
    int mClock = 0;
    int mTool = 0;
};
