// The UI hub outside the raft scene and in tests that build no screens: records which
// screens are open and the last HUD values, keeps the action buttons and the tool in hand,
// and applies the hub's rules for items arriving and tools worn, so that the developer
// console and tests drive the game the way the screens do.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/weak_ref.h"
#include "game/ui/hub/ui_hub.h"

#include <memory>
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
    void ShowPause() override;
    void ClosePause() override;
    bool IsPaused() const override { return IsOpen("pause"); }
    void OnDeath() override;
    void CloseScreen(const std::string& name) override;

    bool HudVisible() const override { return mHud; }
    void ShowVitals(float vp, float tp, float hp) override;
    void ShowInjure(float hp) override { mLastInjure = hp; }
    void AddEXP(float exp) override {
        if (mHud) mLastXP = exp;
    }
    void ShowGold(int coins) override { mGold = coins; }
    void SetClock(int presentTime) override { mClock = presentTime; }
    void ShowSpearGuide() override { Open("spear-guide"); }
    void ShowWaterGuide() override { Open("water-guide"); }
    void ReuseTool(int iid) override;
    void ToCollect() override;
    void OpenSpecialOffer() override;
    // Kept as the player would read it: the text of a table id, else the string itself.
    void ShowHint(const std::string& id) override;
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
    // offers using. The raft scene's hub (UIManager) opens the screens themselves.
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
    // The focus check asks every half second; only a change of state moves the buttons.
    void ToOpen() override {
        if (!mButtons.IsOpen()) mButtons.ToOpen();
        Open("use");
    }
    void UnOpen() override {
        if (mButtons.IsOpen()) mButtons.UnOpen();
        CloseScreen("use");
    }
    void ShowComGuide() override { Open("com-guide"); }
    void DestroyComGuide() override { CloseScreen("com-guide"); }
    void ExitCom() override { CloseScreen("com"); }
    void OpenChest(ChestSlots* /*chest*/) override {
        Open("bag");
        Open("chest");
    }
    void HideInventory() override {
        CloseScreen("bag");
        CloseScreen("chest");
    }
    void ToUIUpgrade() override;
    void GotoSail() override {
        Open("sail");
        if (OpenSeaChart) OpenSeaChart([] {
            if (auto* log = dynamic_cast<ScreenLog*>(&UIHub::Current())) log->CloseScreen("sail");
        });
    }
    void ExitPanel() override;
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
    void ShowCom(ComposeQueue* queue) override;
    void OpenPlantation(int sid, Plantation* plot) override;
    void Reap(int iid, int num) override;
    void ShowWarning(const std::string& id) override;
    void HideWarning() override { mWarning.clear(); }
    void ShowCreatureCue(const std::string& id, int eighth) override;
    void PulseCreatureCue() override { ++mCuePulses; }
    void HideCreatureCue() override {
        mCue.clear();
        mCueEighth = -1;
    }
    // The creature cue as shown (its text in the present language; "" when hidden), its
    // direction (-1 hidden) and how often it flashed.
    const std::string& cue() const { return mCue; }
    int cueEighth() const { return mCueEighth; }
    int cuePulses() const { return mCuePulses; }
    void ShowMonster(bool isLeft) override { mMonster = isLeft ? "left" : "right"; }
    void HideMonster() override { mMonster.clear(); }
    LifeBarView* CreateLifeBar(eng::GameObject* point) override;

    // A creature's life bar as the stand-in keeps it: shown from the first change of hit
    // points until the creature's death event.
    struct LifeBar {
        std::string point; // the name of the creature the bar hangs over
        eng::WeakRef<eng::GameObject> anchor; // where it hangs
        int hp = 0;
        int maxHP = 0;
        bool shown = false;
    };
    const std::vector<std::shared_ptr<LifeBar>>& lifeBars() const { return mLifeBars; }

    bool IsOpen(const std::string& name) const;
    const std::string& warning() const { return mWarning; }
    const std::string& monster() const { return mMonster; } // "left", "right" or "" (hidden)
    const std::vector<std::string>& open() const { return mOpen; }
    const std::string& banner() const { return mBanner; }
    float lastXP() const { return mLastXP; }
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
    int tool() const { return mTool; }
    int buildLayer() const { return mBuildLayer; }
    int lastBuild() const { return mLastBuild; }
    int lastRes() const { return mLastRes; }
    bool btnsBuild() const { return mBtnsBuild; }
    void Reset();

    ScreenLog() = default;
    ScreenLog(const ScreenLog&) = delete;
    ScreenLog& operator=(const ScreenLog&) = delete;
    ~ScreenLog() override;

protected:
    void Open(const std::string& name);

private:
    std::vector<std::string> mOpen;
    std::vector<std::string> mHints;
    std::string mBanner;
    float mLastXP = 0;
    std::string mWarning;
    std::string mCue;
    int mCueEighth = -1;
    int mCuePulses = 0;
    std::string mMonster;
    std::vector<std::shared_ptr<LifeBar>> mLifeBars;
    std::vector<std::unique_ptr<LifeBarView>> mBarViews;
    bool mHud = false;
    bool mPausedHud = false; // the HUD as the pause screen found it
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
    ActionButtons mButtons;
    int mToolIndex = 0;
    int mToolID = 3000;
    int mToolHP = 0;
    int mSelectedIndex = -1;
    int mBannerIid = 0;
    int mBannerNum = 0;
    int mBagToken = 0; // the bag's change event, heard while the HUD is up
};
