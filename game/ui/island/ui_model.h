// The island's UI hub (the "UI" scene beside an island): the island controller calls it,
// never a screen. It owns the island HUD (UIMainManager), the quick bar, the level widget,
// the item info panel and selection marker, the bag panel, hints, item banners, the
// experience line and the drowning bar; it takes arriving items into the bag, wears the
// tool in hand, gives the meat and experience of a kill, and opens the shop, crafting, the
// sea chart, the pause and death screens over the HUD. The desktop keys are the raft's:
// WASD or the arrows walk, space jumps, the left mouse button on the open screen strikes,
// the right one picks up, E opens the sea chart at the boat, 1-6 and the wheel take from
// the quick bar, Tab opens the bag, C crafting, F eats or drinks, Escape pauses.
#pragma once

#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"
#include "game/ui/hud/hint_box.h"
#include "game/ui/hud/item_banners.h"
#include "game/ui/island/island_hud.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng

class PlayerMotor;
class UIBagPanel;
class UIInfo;
class UIMainManager;
class UIQuickBar;
class XPUI;

class UIModel : public eng::SSingleton<UIModel>, public IslandHud {
public:
    static constexpr const char* ROOT = "UIModel";
    // Text-table ids: the cup, the hook and the rod taken from the quick bar; the bag full.
    static constexpr const char* NOT_ON_ISLAND = "hint.not_on_island";
    static constexpr const char* BAG_FULL = "hint.bag_full";
    static constexpr float DROWN_SECONDS = 10.0f;

    // Builds the hub with its HUD under a new UI root; `motor` is the castaway's.
    static UIModel* Build(eng::World& w, PlayerMotor* motor);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- IslandHud ----
    void AddItem(int iid, int num) override;
    void AddXP(float xp) override;
    void AddHP(float addHP) override;
    bool UseTool() override;
    bool ReuseTool(int iid) override;
    void UpdateHolo(bool active) override;
    void ShowBtnPickup() override;
    void HideBtnPickup() override;
    void ToOpen() override;
    void UpOpen() override;
    void ShowMonster(bool isLeft) override;
    void HideMonster() override;
    void InitMonster(const Beast& beast) override;
    void ShowDay() override;
    void ShowHint(const std::string& id) override;
    void OnDeath() override;
    void GotoSail() override;
    void OnDrowning(float seconds) override;
    void OnTick() override;

    // The main button's icon and ring for tool `iid` (0 the bare hand).
    void UseTool(int iid);
    // Coins, only while the wallet stays at or above zero.
    void AddGold(int gold);
    void PauseGame();

    // ---- The HUD's buttons and keys ----
    // The main button: the sea chart while it offers the boat, else the tool's stroke.
    void OnMain();
    void OnPickup();
    // A tap on quick-bar slot `slot` (0-5), as the bar, the keys and the wheel give it.
    void SelectSlot(int slot);
    void OnBtnBagClick();
    // Eats, drinks or uses the item under the selection marker (F); false when it is none of those.
    bool EatSelected();

    // ---- Items ----
    void OnItemClick(int index, int iid, bool isBagItem);
    void OnItemDelete(int index);
    void OnItemUnselect();
    void OnInfoBtnLeftClick();
    void OnInfoBtnMidClick();
    void OnInfoBtnRightClick();
    void HideInfo();
    void HideInfoLater();
    void DontHideInfo();

    // ---- Panels over the HUD ----
    void EnterPanel();
    void ExitPanel();
    void EnterStore();
    void EnterBlue();
    void OnExitBlue(int count);

    // ---- What the HUD shows (the dump's "hud" and the island section) ----
    nlohmann::json Describe() const;
    UIMainManager* hud() const { return mScriptMain; }
    UIInfo* info() const { return mScriptInfo; }
    UIQuickBar* quickBar() const { return mQuickBar; }
    bool bagOpen() const { return mBagOpen; }
    bool hudShown() const { return mIsHudShown; }
    float drownBar() const { return mDrownBar; }
    int kills() const { return mKills; }
    int toolID() const { return mToolID; }
    int toolIndex() const { return mToolIndex; }
    int toolHP() const { return mToolHP; }
    int selectedIndex() const { return mSelectedIndex; }
    const std::string& lastHint() const { return mLastHint; }
    const std::vector<std::string>& open() const { return mOpen; }
    bool IsOpen(const std::string& screen) const;

private:
    void Open(const std::string& name);
    void Close(const std::string& name);
    void SetHudShown(bool on);
    void RefreshInv();
    void TryHideUISelected();
    void UpdateDurable();
    void UpdateXP();
    void ShowItemBanner(int iid, int num);
    void SplitItem();
    void Keys();

    UIMainManager* mScriptMain = nullptr;
    UIInfo* mScriptInfo = nullptr;
    UIQuickBar* mQuickBar = nullptr;
    UIBagPanel* mScriptBag = nullptr;
    XPUI* mScriptXP = nullptr;
    eng::GameObject *AnchorTC = nullptr, *AnchorBC = nullptr, *AnchorBanner = nullptr, *mBagButton = nullptr;
    eng::WeakRef<eng::GameObject> mProgressBar, mXPText;
    HintBox mHintBox;
    ItemBanners mItemBanners;

    // The item the info panel talks about; a pending deletion's slot.
    int mIndex = -1, mType = 0, mIid = 0;
    int mDeleteIndex = -1, mDeleteIid = 0;
    int mSelectedIndex = -1, mSelectedIid = -1;
    int mToolHP = 0, mToolID = 0, mToolIndex = -1;
    bool mBagOpen = false;
    bool mIsHudShown = true;
    bool mPaused = false;
    float mDrownBar = 1.0f;
    int mKills = 0;
    int mWheelSlot = -1;
    int mBagToken = 0;
    bool mKeyMoving = false;
    std::string mLastHint;
    std::vector<std::string> mOpen;
};
