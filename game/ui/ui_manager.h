// The raft scene's UI hub: game logic calls it, never a screen. It owns the HUD (UIMain),
// the action buttons' mode machine (ActionButtons, which the HUD's buttons, the mouse, the
// keys and the console all drive), the quick bar, the level widget, the item info panel and
// selection marker, hints, warnings, the drowning bar, item banners and pointing hands,
// build mode's entry and exit with the build screen, the raft-upgrade screen, and the timers
// of the rating prompt and the icon advertisement; it opens and closes the other screens
// through `ScreenHooks`, which those screens fill (until they do, the hub records the
// screen as open so the flow, the dump and the tests see it).
#pragma once

#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"
#include "game/ui/hub/action_buttons.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/hud/hint_box.h"
#include "game/ui/hud/item_banners.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng

class ChestSlots;
class UIBuild;
class UIInfo;
class UIUpgrade;
class UIMain;
class UIQuickBar;
class XPUI;

class UIManager : public eng::SSingleton<UIManager>, public UIHub {
public:
    static constexpr const char* BUILD_SCREEN = "uiprefabs/UIBuild";
    static constexpr const char* UPGRADE_SCREEN = "uiprefabs/UIUpgrade";

    // What the later screens fill in: open (and close) one screen; each returns nothing
    // and reports back through the hub's operations.
    struct ScreenHooks {
        std::function<void()> bag, hideBag;       // bag screen over the quick bar
        std::function<void(ChestSlots*)> chest;   // chest screen beside the bag
        std::function<void(int, void*)> plantation;
        std::function<void(void*)> com;           // production queue
        std::function<void(int)> blue;            // crafting (mode 0 plain, 1 HP, 2 VP, 3 TP)
        std::function<void()> store, sail, upgrade, explore, pause, start, death, specialOffer, about, rate, day, build,
            exitDialog, fakeLoading;
        // offerAfter: the special offer follows when it closes (the daily bonus at play start).
        std::function<void(bool offerAfter)> dailyBonus;
        std::function<void()> refreshCom, refreshPlantation; // redraw the open production / crop screen
        // The hub closing a screen by name (the screen's own close tells the hub back).
        std::function<void(const std::string&)> close;
    };
    static ScreenHooks& Screens();

    // Builds the hub with its HUD under a new UI root (the raft scene set-up does this).
    static UIManager* Build(eng::World& w);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- UIHub ----
    void Init() override;
    void StartGuide() override;
    void ShowStartScreen() override;
    void ShowDailyBonus() override;
    void ShowFakeLoading() override;
    void ShowDayNight(bool night) override;
    void ShowExit() override;
    void OnDeath() override;
    void CloseScreen(const std::string& name) override;
    bool HudVisible() const override;
    void ShowVitals(float vp, float tp, float hp) override;
    void ShowInjure(float hp) override;
    void AddEXP(float exp) override;
    void ShowGold(int coins) override;
    void SetClock(int presentTime) override;
    void ShowSpearGuide() override;
    void ShowWaterGuide() override;
    void ReuseTool(int iid) override;
    void ToCollect() override;
    void OpenSpecialOffer() override;
    // The daily bonus alone and the about screen, from the start and pause screens; the
    // hub lists each while it is open.
    void OpenDailyBonus();
    void OpenAbout();
    void ShowHint(const std::string& id) override;
    void Drowning(float ratio) override;
    void RemovePB() override;
    void AddItem(int iid, int num) override;
    void ShowItemBanner(int iid, int num) override;
    void ShowStateHint() override;
    void SetPgsFillAmount(float amount) override;
    void ToIdle() override;
    void ToPull() override;
    void ToFish() override { ToUseTool(3004); }
    void ToClose() override;
    void ToUseTool(int iid) override;
    void ToOpen() override;
    void UnOpen() override;
    void ToFree() override;
    void ToPickup() override;
    void UnPickup() override;
    void ShowHolo(bool active) override;
    bool CanChange() const override;
    bool CanOpen() const override;
    bool UseTool() override;
    void FetchWater() override;
    ActionButtons* Buttons() override { return &mButtons; }
    void ShowWarning(const std::string& id) override;
    void HideWarning() override;
    void ShowMonster(bool isLeft) override;
    void HideMonster() override;
    LifeBarView* CreateLifeBar(eng::GameObject* point) override;
    void ShowCreatureCue(const std::string& id, int eighth) override;
    void PulseCreatureCue() override;
    void HideCreatureCue() override;
    void StartBuild() override;
    void EnterBuild(int layer) override;
    void ExitBuild() override;
    void Build(int sid) override;
    bool IsBuilding() const override { return mIsBuildMode; }
    void SetLayer(int layer) override;
    void InitBuild() override;
    void LoadRes(int sid) override;
    void SetBtnsBuildActive(bool active) override;
    bool ConsumeMtrl(int iid) override;
    void ShowBtnBuild() override;
    void ShowBuildHand() override;
    void ShowCupHint() override;
    void OnBtnBagClick() override;
    void ShowComGuide() override;
    void DestroyComGuide() override;
    void ExitCom() override;
    void HideInventory() override;
    void ToUIUpgrade() override;
    void GotoSail() override;
    void ExitPanel() override;
    void OpenChest(ChestSlots* chest) override;
    void OpenPlantation(int sid, Plantation* plot) override;
    void RefreshPlantation() override;
    void OnItemClick(int index, int iid, bool isBagItem) override;
    void RefreshInv() override;

    // ---- Panels that replace the HUD ----
    void EnterPanel();
    void EnterStore();
    void EnterBlue(int mode);
    void OnExitBlue(int count);
    void ShowCom(void* queue);
    void ShowCom(ComposeQueue* queue) override { ShowCom(static_cast<void*>(queue)); }
    void RefreshSequence();
    // After the daily bonus (and the first-play production screen): the special offer,
    // while an offer period runs.
    void OnDailyBonusDismiss();
    // The crafting screen's extra supplies ("ShowAdd"): a notice, 6 planks and 3 ropes.
    void ShowAdd();
    void ShowSail();
    void AddXP(int count);
    void PauseGame();
    // The pause screen, when open, is continued first (crafting and build buttons).
    void ContinueFromPause();
    void ClosePause() override;
    // The hub's pause (the pad's start button, the window losing its focus).
    void ShowPause() override { PauseGame(); }
    bool IsPaused() const override { return IsOpen("pause"); }

    // ---- Build mode ----
    bool isBuildMode() const { return mIsBuildMode; }
    UIBuild* BuildScreen() const;
    UIUpgrade* UpgradeScreen() const;

    // ---- Bag, chest ----
    void ShowBag();
    bool bagOpen() const { return mBagOpen; }
    void RefreshBag();
    void TryHideUISelected();
    void CraftItem(int iid);
    void Reap(int iid, int num);
    void PrimaryPackage();
    void AdvancedPackage();

    // ---- Item info panel ----
    void OnItemDelete(int index, bool isBagItem);
    void OnItemUnselect();
    void OnItemMove();
    void OnInfoBtnLeftClick();
    void OnInfoBtnMidClick();
    void OnInfoBtnRightClick();
    void HideInfo();
    void HideInfoLater();
    void DontHideInfo();
    // Eats or drinks the item under the selection marker (the F key); false when it is neither.
    bool EatSelected();

    // ---- Tools, hands, XP ----
    void UpdateDurable();
    void ShowCupHand();
    void ShowSpearHand();
    void ShowBlueGuide();
    void UpdateXP();

    // ---- Timers ----
    void GetState();
    void ShowDealy();
    void Cancel();
    void CloseRating();

    // ---- What the HUD shows (the "hud" dump object and the console's `hud`) ----
    std::string DescribeJson() const;
    UIMain* hud() const { return mScriptMain; }
    UIInfo* info() const { return mScriptInfo; }
    UIQuickBar* quickBar() const { return mQuickBar; }
    const std::vector<std::string>& open() const { return mOpen; }
    const std::vector<std::string>& hints() const { return mHints; }
    const std::vector<std::string>& banners() const { return mBannerLog; } // item banners shown
    const std::string& dayNight() const { return mDayNight; }               // the last day/night banner
    float drowning() const { return mDrowning; }
    int toolID() const { return mToolID; }
    int toolIndex() const { return mToolIndex; }
    const ActionButtons& buttons() const { return mButtons; }
    int bannerIid() const { return mBannerIid; } // the last item banner's item and count
    int bannerNum() const { return mBannerNum; }
    int toolHP() const { return mToolHP; }
    int selectedIndex() const { return mSelectedIndex; }
    bool IsOpen(const std::string& screen) const;
    bool IsUIMainShowing() const;

    float evaluateTime = 150.0f;
    float waiteTime = 0.0f;
    bool isStartTime = false;
    bool isCanle = true;
    float waiteTimeAds = 15.0f;

private:
    void Open(const std::string& name);
    void SetHudShown(bool on);
    void AddBagItem(int iid, int num);
    void FollowButtons();
    void SplitItem();
    void DestroyHands();
    // The second field of a state answer as a positive number, else `fallback`.
    static float SecondField(const std::string& answer, float fallback);
    void PauseForScreen();

    UIMain* mScriptMain = nullptr;
    UIInfo* mScriptInfo = nullptr;
    UIQuickBar* mQuickBar = nullptr;
    XPUI* mXPUI = nullptr;
    eng::GameObject *mTopAnchor = nullptr, *mBannerAnchor = nullptr, *mBagButton = nullptr;
    eng::WeakRef<eng::GameObject> mScriptPB, mWarning, mHand, mSpearHand, mCupHand, mXPText, mEvaluatePanel, mAdsIcon;
    eng::WeakRef<eng::GameObject> mCue;                      // the creature cue, made on first use
    std::vector<eng::WeakRef<eng::GameObject>> mLifeBars;    // the creatures' bars, for the dump

    ActionButtons mButtons;
    eng::WeakRef<eng::GameObject> mBuild, mUpgrade; // the build and raft-upgrade screens
    int mBagToken = 0;                              // the bag's change event
    int mShowAddToken = 0;                          // the message centre's "ShowAdd"
    int mBannerIid = 0, mBannerNum = 0;
    bool mIsBuildMode = false;
    int mItemBuildSid = 0;
    // The item the info panel talks about, and a pending deletion's own slot.
    int mIndex = -1, mIid = 0, mType = 0;
    bool mIsBagItem = true;
    struct Pending {
        int index = -1;
        int iid = 0;
        bool isBagItem = true;
    } mDelete;
    int mSelectedIndex = -1, mSelectedIid = 0;
    int mToolIndex = -1, mToolID = 0, mToolHP = 0;
    int mBuildIndex = -1;
    bool mIsHintShowed = false;
    bool mBagOpen = false;
    bool mIsHudShown = true;
    float mDrowning = -1.0f;
    bool mAdsRepeating = false;
    std::vector<std::string> mOpen, mBannerLog;
    // Every hint shown this run, across entries into the raft scene.
    static inline std::vector<std::string> mHints;
    std::string mDayNight;
    HintBox mHintBox;
    ItemBanners mItemBanners;

public:
    bool showCup = false;
};
