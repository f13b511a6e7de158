// The hub's item operations: arriving items and crates, the item info panel (split,
// delete, eat, drink, use, build), the tool in hand, build mode, the bag and chests.
#include "game/ui/ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/item_type.h"
#include "game/core/ids/sid.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/tool_store.h"
#include "game/inventory/chest_slots.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/screens/ui_build.h"
#include "game/ui/hub/item_intake.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/item_use.h"
#include "game/ui/hud/ui_info.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/hud/ui_quick_bar.h"
#include "game/ui/text/texts.h"


namespace {
// Most operations here work on a bag or chest slot, remembered as an index together with an item
// id. A tap reaches OnItemClick, which either puts a quick bar tool in hand or fills mIndex, mIid,
// mIsBagItem and mType and opens the info panel; the panel's buttons then act on those fields.
// Changes to the inventory generally end in RefreshInv, which drops the pointing hands and redraws
// the quick bar. Build mode runs from StartBuild through EnterBuild and Build to ExitBuild, and
// mItemBuildSid carries a structure chosen before the build screen exists.
int ItemTypeOf(int iid) { return ItemStore::HasItem(iid) ? ItemStore::GetItem(iid).type : ItemType::EMPTY; }
} // namespace

// ---- Items arriving ----

void UIManager::AddItem(int iid, int num) {
    // FirstPlay is a hook that may be unset, so it is tested before it is called, and an unset
    // hook counts as not the first play. ShowSpawner gets the same test, made when the lambda runs
    // rather than here.
    const auto& first = GetController().FirstPlay;
    ItemIntake::AddItem(*this, iid, num, first && first(), [] {
        if (const auto& show = GetController().ShowSpawner) show();
    });
}

void UIManager::AddBagItem(int iid, int num) { ItemIntake::AddBagItem(*this, iid, num); }

void UIManager::ShowStateHint() { mScriptMain->ShowStateHint(); }

void UIManager::ShowItemBanner(int iid, int num) {
    // The id and count are kept for the accessors, and the string returned by the banner widget
    // goes into the log, so the log grows by one entry per call.
    mBannerIid = iid;
    mBannerNum = num;
    mBannerLog.push_back(mItemBanners.Show(iid, num));
    if (ItemTypeOf(iid) == ItemType::UNUSE) {
        // The icon flies from above the bag button down into it.
        eng::GameObject* fly = hud::Make(world(), "FlyIcon", mBagButton, {0, -128});
        hud::Sprite(fly, HudAtlas::ItemIcon(iid), {48, 48}, 20);
        eng::Tween* t = eng::Tween::Position(*fly, {0, -128, 0}, {0, 0, 0}, 0.6f);
        // The flight must go on while game time is stopped, because the icon is destroyed only
        // when the tween finishes.
        t->ignoreTimeScale = true;
        t->onFinished.Add([fly] { fly->world().Destroy(fly); });
    }
    ShowBlueGuide();
}

void UIManager::PrimaryPackage() {
    for (int iid : {1003, 1001, 1002}) AddBagItem(iid, 99);
}

void UIManager::AdvancedPackage() {
    for (int iid : {1004, 1005, 1006}) AddBagItem(iid, 99);
}

void UIManager::CraftItem(int iid) {
    // Room for one item is checked before the store is touched, so a full bag leaves the inventory
    // as it was.
    if (!NewInvStore::CanAddBagItem(iid, 1)) {
        ShowHint(ItemIntake::BAG_FULL);
        return;
    }
    NewInvStore::CraftItem(iid);
    RefreshInv();
}

void UIManager::Reap(int iid, int num) {
    // The whole amount is asked for at once: when the store refuses num, nothing is added, not
    // even a part. The caller gets no result, only the player sees the hint.
    if (!NewInvStore::CanAddBagItem(iid, num)) {
        ShowHint(ItemIntake::BAG_FULL);
        return;
    }
    NewInvStore::AddBagItem(iid, num);
    RefreshBag();
}

// ---- Bag and chest ----

void UIManager::DestroyHands() {
    // The hands point at particular slots, so they go whenever the contents may have moved.
    // Clearing mBuildIndex along with them keeps OnItemMove from acting on an old slot.
    for (eng::WeakRef<eng::GameObject>* h : {&mHand, &mSpearHand, &mCupHand})
        if (*h) world().Destroy(h->get());
    mBuildIndex = -1;
    CloseScreen("build-bag-hint");
}

void UIManager::RefreshInv() {
    // Hands go first because they hang on slots that LoadItems is about to redraw. The selection
    // is checked against the new contents afterwards, and the task display is updated last.
    DestroyHands();
    if (const auto& refresh = GetController().RefreshWater) refresh();
    mQuickBar->LoadItems();
    TryHideUISelected();
    mScriptMain->UpdateTask();
}

void UIManager::RefreshBag() { RefreshInv(); }

void UIManager::TryHideUISelected() {
    // The marker survives only while its slot still holds the item it was put on. With the marker
    // on slot 2 over item 1001, a smaller stack of 1001 keeps it, but an empty slot 2 or another
    // item there resets the index to -1 and clears the marker.
    if (mSelectedIndex >= 0 && NewInvStore::ValidIndex(mSelectedIndex)) {
        const auto& it = NewInvStore::GetBagItem(mSelectedIndex);
        if (it && it->iid == mSelectedIid) return;
    }
    mSelectedIndex = -1;
    mSelectedIid = 0;
    mQuickBar->SetSelected(-1);
}

void UIManager::ShowBag() {
    if (mBagOpen) return;
    // Set before the hook runs, so a nested call to ShowBag returns at once. OpenChest and
    // OpenPlantation can also call ShowBag freely when the bag is already open.
    mBagOpen = true;
    DestroyHands();
    Open("bag");
    if (Screens().bag) Screens().bag();
}

void UIManager::OnBtnBagClick() {
    if (mBagOpen) {
        if (!IsOpen("build")) HubSdk::AllowBanner();
        HideInventory();
        return;
    }
    if (IsOpen("build") && !Screens().bag) {
        // No bag screen in this build: the build screen gets its buttons back at once.
        eng::Log::Info("UIManager : no bag screen ; back to the build screen");
        if (UIBuild* ui = BuildScreen()) ui->OnHideBag();
        return;
    }
    ShowBag();
    eng::Timer::FadeDoSomething(1.0f, [] { HubSdk::ShowStockScreenAd(); });
}

void UIManager::HideInventory() {
    if (!mBagOpen) return;
    HideInfo();
    CloseScreen("chest");
    CloseScreen("plantation");
    // OnItemDelete and OnInfoBtnLeftClick reach the chest through this store pointer, so it is
    // cleared with the screen; otherwise they could still act on a chest that is no longer shown.
    NewInvStore::SetCurrentChest(nullptr);
    NewInvStore::SetCurrentPlantation(nullptr);
    // Cleared before the bag is closed, so that a close which leads back here stops at the guard
    // at the top.
    mBagOpen = false;
    CloseScreen("bag");
    if (Screens().hideBag) Screens().hideBag();
    // However the bag closes (its button, the back key, Tab), a bag opened from build mode
    // goes back to the build screen: the HUD stays away until build mode ends.
    if (UIBuild* ui = BuildScreen()) ui->OnHideBag();
    if (mIsBuildMode) return;
    isStartTime = true;
    SetHudShown(true);
    GetState();
}

void UIManager::OpenChest(ChestSlots* chest) {
    ShowBag();
    isStartTime = false;
    hud::SetVisible(&mScriptMain->gameObject(), false);
    // The store learns the chest before the screen hook runs, so a screen that asks for the
    // current chest while opening finds this one. HideInventory clears it again.
    NewInvStore::SetCurrentChest(chest);
    Open("chest");
    if (Screens().chest) Screens().chest(chest);
}

void UIManager::OpenPlantation(int sid, Plantation* plot) {
    ShowBag();
    isStartTime = false;
    hud::SetVisible(&mScriptMain->gameObject(), false);
    // As with the chest, the current plot is set before the screen is opened; the hook also
    // receives it directly, along with the sid.
    NewInvStore::SetCurrentPlantation(plot);
    Open("plantation");
    if (Screens().plantation) Screens().plantation(sid, plot);
}

void UIManager::RefreshPlantation() {
    if (IsOpen("plantation") && Screens().refreshPlantation) Screens().refreshPlantation();
}

// ---- Item info panel ----

void UIManager::OnItemClick(int index, int iid, bool isBagItem) {
    if (isBagItem) {
        const auto& slot = NewInvStore::GetBagItem(index);
        if (!slot || slot->iid != iid) return; // the slot changed under the click
    }
    // These four fields are the only link between the tap and the panel's buttons, which take no
    // arguments. Anything that wants to reuse a button handler has to fill them first, as
    // EatSelected does.
    mIndex = index;
    mIid = iid;
    mIsBagItem = isBagItem;
    mType = ItemTypeOf(iid);
    // Only quick bar slots carry the selection marker. A tap on a deeper bag slot or on a chest
    // slot opens the panel but leaves the marker and mSelectedIndex where they were.
    const bool quick = isBagItem && index >= 0 && index < NewInvStore::QUICK_BAR;
    if (quick) {
        mQuickBar->SetSelected(index);
        mSelectedIndex = index;
        mSelectedIid = iid;
    }
    std::string left, mid, right;
    if ((!isBagItem && mType != ItemType::TOOL) || mType == ItemType::UNUSE) {
        mid = "info.split";
    } else {
        switch (mType) {
        // EAT, DRINK and USE differ only in the label on the right: all three end in
        // ItemUse::Consume, which is told the type.
        case ItemType::EAT: left = "info.split"; right = "info.eat"; break;
        case ItemType::DRINK: left = "info.split"; right = "info.drink"; break;
        case ItemType::PUT: mid = "info.build"; break;
        case ItemType::USE: left = "info.split"; right = "info.use"; break;
        case ItemType::TOOL: break;
        default: left = "info.split"; break;
        }
    }
    // A tool in the quick bar is taken in hand instead of being described, provided the action
    // buttons allow a change. The same tool tapped deeper in the bag falls through to the panel,
    // with no button labels.
    if (mType == ItemType::TOOL && quick && CanOpen()) {
        if (iid == 1008) {
            HubSdk::Analytics("water", "tap");
            if (mCupHand) world().Destroy(mCupHand.get());
            if (!NoviceGuide::HasStep(NoviceGuide::WATER))
                if (const auto& arrow = GetController().ShowWaterArrow) arrow();
        } else if (iid == 3005) {
            // Returning here leaves the tool fields untouched, so the tool already in hand stays
            // there even though the marker has moved to this slot.
            ShowHint(NOT_ON_RAFT);
            return;
        } else if (iid == 3002) {
            if (mSpearHand) world().Destroy(mSpearHand.get());
        }
        // Slot, durability and id belong together: UseTool hands all three to the store to find
        // the tool again. They are set before the controller's hook runs.
        mToolIndex = index;
        mToolHP = NewInvStore::GetBagToolHP(index);
        mToolID = iid;
        GameStore::CurrentTool = iid;
        // The controller remembers the tool and puts it in hand, and turns the main button.
        if (const auto& take = GetController().TakeTool) take(iid);
        else ToUseTool(iid);
        return;
    }
    // The panel is placed to suit what is open. For example, a quick bar slot tapped while the
    // chest is open has mBagOpen true, so the {0, 60} case fails and the chest case gives {159,
    // -90}; with the bag closed the same slot gives {0, 60}.
    glm::vec2 at{264, -32};
    if (!isBagItem) at = {-159, -90};
    else if (quick && !mBagOpen) at = {0, 60};
    else if (IsOpen("chest") || IsOpen("plantation")) at = {159, -90};
    mScriptInfo->KeepShown();
    mScriptInfo->ShowInfo(iid, "", "", left, mid, right, at);
    if (iid == 4002 && mHand) {
        HubSdk::Analytics("build", "07");
        // Forgetting the slot keeps the hand on screen: OnItemMove removes it only while
        // mBuildIndex is not -1. In build mode the middle button then takes it away.
        mBuildIndex = -1;
    }
}

void UIManager::OnItemDelete(int index, bool isBagItem) {
    // The trashed slot itself is remembered: confirming deletes that slot (when it still
    // holds the same item), never the item tapped last.
    const std::optional<ItemInfo>* slot = nullptr;
    if (isBagItem) slot = &NewInvStore::GetBagItem(index);
    else if (ChestSlots* c = NewInvStore::CurrentChest) slot = &c->GetItem(index);
    // An empty slot, or a chest slot with no current chest, is stored with item id 0, which the
    // confirmation treats as nothing to delete.
    mDelete = Pending{index, slot && *slot ? (*slot)->iid : 0, isBagItem};
    // EMPTY marks the panel as a yes/no question. The left and right handlers read it to tell
    // "yes" and "no" from splitting and consuming, so it must be set whenever this question is
    // shown.
    mType = ItemType::EMPTY;
    mScriptInfo->ShowInfo(0, "info.warning", "info.delete_ask", "info.yes", "", "info.no", {0, 0});
}

void UIManager::OnInfoBtnLeftClick() {
    if (mType != ItemType::EMPTY) {
        SplitItem();
        return;
    }
    // The request is copied out and cleared before anything else happens, so one question can lead
    // to one deletion at most.
    const Pending d = mDelete;
    mDelete = Pending{};
    HideInfo();
    if (d.iid == 0) return;
    if (d.isBagItem) {
        const auto& it = NewInvStore::GetBagItem(d.index);
        // The slot is read again because it may have changed while the question was open. If slot
        // 7 held 1001 when trashed and holds 1002 now, the ids differ and 1002 stays.
        if (it && it->iid == d.iid) NewInvStore::RemoveBagItem(d.index);
        else eng::Log::Warning("delete: bag slot " + std::to_string(d.index) + " no longer holds " + std::to_string(d.iid));
    } else if (ChestSlots* c = NewInvStore::CurrentChest) {
        const auto& it = c->GetItem(d.index);
        if (it && it->iid == d.iid) NewInvStore::RemoveChestItem(d.index);
    }
    RefreshBag();
}

void UIManager::OnInfoBtnMidClick() {
    if (mType != ItemType::PUT) {
        SplitItem();
        return;
    }
    const int sid = Sid::ToSid(mIid);
    if (mIsBuildMode) {
        if (mHand) {
            world().Destroy(mHand.get());
            HubSdk::Analytics("build", "08");
        }
        HideInfo();
        mBagOpen = false;
        CloseScreen("bag");
        if (Screens().hideBag) Screens().hideBag();
        // The build screen's buttons come back with the bag gone, the settle button among them.
        if (UIBuild* ui = BuildScreen()) ui->OnHideBag();
        Build(sid);
    } else {
        HideInventory();
        HideInfo();
        // The build screen does not exist yet, so the structure is parked here and EnterBuild
        // places it. The inventory is closed before StartBuild because HideInventory brings the
        // HUD back when build mode is off, which would undo StartBuild's hiding of it.
        mItemBuildSid = sid;
        StartBuild();
    }
}

void UIManager::OnInfoBtnRightClick() {
    if (mType == ItemType::EMPTY) { // "No" to a deletion
        mDelete = Pending{};
        HideInfo();
        return;
    }
    HideInfo();
    const int iid = mIid;
    // Consuming comes first and the survival effect only after it succeeds, so a slot that Consume
    // refuses gives the player nothing. Chest items are turned away before Consume is called.
    if (!mIsBagItem || !ItemUse::Consume(mIndex, iid, mType)) return;
    mScriptMain->AddSurvival(iid);
    if (GameManager* gm = GameManager::Instance()) gm->AddSurvival(iid);
    RefreshBag();
}

bool UIManager::EatSelected() {
    int iid = 0;
    // EdibleType gives 0 when the selected slot holds nothing to eat or drink, and otherwise
    // writes the item's id to iid.
    const int type = ItemUse::EdibleType(mSelectedIndex, &iid);
    if (!type) return false;
    mIndex = mSelectedIndex;
    mIid = iid;
    mIsBagItem = true;
    mType = type;
    // The right button's handler does the work, using the fields just filled as if the item had
    // been tapped. The return value says that an edible item was selected, not that it was
    // consumed.
    OnInfoBtnRightClick();
    return true;
}

void UIManager::SplitItem() {
    HideInfo();
    if (mIsBagItem) {
        // The split-off part needs a slot of its own in the same container, so room is checked
        // there before the stack is touched. Bag and chest are asked separately.
        if (!NewInvStore::CanAddNewBagItem()) {
            ShowHint(ItemIntake::BAG_FULL);
            return;
        }
        NewInvStore::SplitBagItem(mIndex);
    } else {
        if (!NewInvStore::CanAddNewChestItem()) {
            ShowHint(ItemIntake::BAG_FULL);
            return;
        }
        NewInvStore::SplitChestItem(mIndex);
    }
    RefreshBag();
}

void UIManager::OnItemUnselect() { mScriptInfo->OnUnselect(0.3f); }

void UIManager::HideInfoLater() { mScriptInfo->HideLater(0.3f); }

void UIManager::OnItemMove() {
    if (mBuildIndex != -1 && mHand) world().Destroy(mHand.get());
}

void UIManager::HideInfo() { mScriptInfo->Hide(); }
void UIManager::DontHideInfo() { mScriptInfo->DontHide(); }

// ---- The tool in hand ----

void UIManager::ReuseTool(int iid) {
    int index = -1;
    // The scan stops at the lowest matching slot. Since the quick bar comes first, a copy there
    // wins over one deeper in the bag: with matches at 2 and 9 the result is 2. A match outside
    // the quick bar counts as not at hand and falls back to collecting.
    for (int i = 0; i < NewInvStore::SIZE && index < 0; ++i) {
        const auto& it = NewInvStore::GetBagItem(i);
        if (it && it->iid == iid) index = i;
    }
    if (index < 0 || index >= NewInvStore::QUICK_BAR) {
        ToCollect();
        return;
    }
    mToolIndex = index;
    mToolHP = NewInvStore::GetBagToolHP(index);
    mToolID = iid;
    GameStore::CurrentTool = iid;
    if (const auto& use = GetController().UseTool) use(iid);
    else ToUseTool(iid);
}

bool UIManager::UseTool() {
    // The store returns the slot that now holds the tool, or -1 when none is left. The result of
    // this method is true only in that second case.
    const int slot = NewInvStore::UseBagTool(mToolIndex, mToolID, mToolHP);
    if (slot == -1) {
        // Id 3000 stands for having no tool, the state ToCollect shows. The fields are reset
        // before the hook runs so that the controller does not see the old tool.
        mToolID = 3000;
        mToolHP = 0;
        mToolIndex = -1;
        GameStore::CurrentTool = 3000;
        if (const auto& use = GetController().UseTool) use(3000);
        ToCollect();
        RefreshInv();
        return true;
    }
    mToolIndex = slot;
    // Durability is read from the returned slot, which need not be the old one, and has to be read
    // before UpdateDurable draws it.
    mToolHP = NewInvStore::GetBagToolHP(slot);
    UpdateDurable();
    RefreshInv();
    return false;
}

void UIManager::UpdateDurable() {
    const BTool* t = ToolStore::GetTool(mToolID);
    // Both sides are cast because integer division would give 0 for every partly worn tool: 15 of
    // 20 must show as 0.75. An unknown tool, or one whose table durability is 0, shows 0 and
    // avoids dividing by zero.
    mScriptMain->SetDurable(t && t->hp > 0 ? static_cast<float>(mToolHP) / static_cast<float>(t->hp) : 0.0f);
}

// The button state lives in mButtons and the HUD only mirrors it. Each mode change below therefore
// ends with this call, without which the HUD would go on showing the previous mode.
void UIManager::FollowButtons() { mScriptMain->FollowButtons(mButtons); }

void UIManager::ToCollect() {
    mToolID = 3000;
    mButtons.ToCollect(eng::Time::time());
    FollowButtons();
}

void UIManager::ToUseTool(int iid) {
    if (iid == 3000) {
        ToCollect();
        return;
    }
    if (iid == 3004) mButtons.ToFish();
    else mButtons.ToUseTool(iid);
    FollowButtons();
    // Item 1008 leaves the durability display as it was; every other tool refreshes it from
    // mToolHP, so that field must be set before this method is called.
    if (iid != 1008) UpdateDurable();
}

void UIManager::FetchWater() {
    mScriptMain->DestroyWaterGuide();
    // All items 1008 are exchanged one for one, so three of them give three of item 2000. They are
    // removed before the new items are added, which means any slots they free are available to
    // AddItem.
    const int cups = NewInvStore::ConsumeAll(1008);
    if (cups > 0) AddItem(2000, cups);
    mButtons.FetchWater();
    FollowButtons();
    RefreshInv();
}

void UIManager::SetPgsFillAmount(float amount) {
    mButtons.power = amount;
    mScriptMain->SetPgsFillAmount(amount);
}
void UIManager::ToIdle() {
    mButtons.ToIdle();
    FollowButtons();
}
void UIManager::ToPull() {
    mButtons.ToPull();
    FollowButtons();
}
void UIManager::ToClose() {
    mButtons.ToClose();
    FollowButtons();
}
// The focus check asks every half second; only a change of state moves the buttons.
void UIManager::ToOpen() {
    if (!mButtons.IsOpen()) mButtons.ToOpen();
    Open("use");
    FollowButtons();
}
void UIManager::UnOpen() {
    if (mButtons.IsOpen()) mButtons.UnOpen();
    CloseScreen("use");
    mScriptMain->HideComGuide();
    FollowButtons();
}
void UIManager::ToFree() {
    mButtons.ToFree();
    FollowButtons();
}
void UIManager::ToPickup() {
    mButtons.ToPickup();
    FollowButtons();
}
void UIManager::UnPickup() {
    mButtons.UnPickup();
    FollowButtons();
}
// This only records the flag and redraws nothing; the HUD is given it with the rest of the state
// at the next FollowButtons.
void UIManager::ShowHolo(bool active) { mButtons.holo = active; }
bool UIManager::CanChange() const { return mButtons.CanChange(); }
bool UIManager::CanOpen() const { return mButtons.CanOpen(); }

// ---- Pointing hands ----

namespace {
int FirstSlot(int iid, int from, int to) {
    // The range includes from but not to, and -1 means the item is not in it.
    for (int i = from; i < to; ++i) {
        const auto& it = NewInvStore::GetBagItem(i);
        if (it && it->iid == iid) return i;
    }
    return -1;
}
} // namespace

void UIManager::ShowCupHand() {
    // The weak reference goes empty once the hand is destroyed, so the test allows one hand at a
    // time and a new one later.
    if (mCupHand || !CanOpen()) return;
    const int slot = FirstSlot(1008, 0, NewInvStore::QUICK_BAR);
    if (slot < 0) return;
    // The hand is a child of the slot that holds the item, so it is placed relative to that slot.
    // RefreshInv removes it, since the item may have moved.
    mCupHand = hud::Make(world(), "CupHand", mQuickBar->slot(slot), {14, -30});
    hud::Sprite(mCupHand.get(), "guide-hand", {40, 40}, 60);
}

void UIManager::ShowSpearHand() {
    if (mSpearHand || !CanOpen()) return;
    const int slot = FirstSlot(3002, 0, NewInvStore::QUICK_BAR);
    if (slot < 0) return;
    mSpearHand = hud::Make(world(), "SpearHand", mQuickBar->slot(slot), {14, -30});
    hud::Sprite(mSpearHand.get(), "guide-hand", {40, 40}, 60);
}

void UIManager::ShowBuildHand() {
    // Recorded as open until the hands go (the bag changes or opens), for the flow and the dump.
    Open("build-bag-hint");
    if (mHand) return;
    // The slot is recorded even when no hand is drawn, and it is -1 without the item. With item
    // 4002 in slot 8 and the bag closed, mBuildIndex is 8 and no hand appears; calling again with
    // the bag open draws it, because mHand is still empty.
    mBuildIndex = FirstSlot(4002, 0, NewInvStore::SIZE);
    // Only a slot of the bag proper gets the hand; the bag screen draws it over its grid.
    if (mBuildIndex > 5 && mBagOpen) {
        mHand = hud::Make(world(), "BuildHand", &gameObject());
        hud::Sprite(mHand.get(), "guide-hand", {40, 40}, 60);
    }
}

void UIManager::ShowBlueGuide() {
    // The guide belongs to three steps only. ShowItemBanner calls this for every banner, so the
    // step is checked again each time an item is announced.
    const int step = NoviceGuide::GetStep();
    if (NoviceGuide::IsNovice() && (step == 1 || step == 4 || step == 5)) mScriptMain->ShowBlueGuide();
}

// ---- Build mode ----

UIBuild* UIManager::BuildScreen() const {
    eng::GameObject* g = mBuild.get();
    // The reference can still give an object already marked as destroyed, so that mark is checked
    // too. Callers get null in either case and treat it as no build screen.
    return g && !g->destroyed() ? g->GetComponent<UIBuild>() : nullptr;
}

void UIManager::StartBuild() {
    BuildMode* bm = BuildMode::Instance();
    // Not while drowning, not twice, not without build mode in the scene.
    if (mScriptPB || mIsBuildMode || !bm) return;
    // Set before the view is entered so that code called during the entry already sees build mode
    // on. The check after EnterBuildView takes it back if the view did not open.
    mIsBuildMode = true;
    isStartTime = false;
    SetHudShown(false);
    Open("build-view");
    bm->EnterBuildView(); // build mode calls EnterBuild once its camera has arrived
    if (!bm->InBuildView()) {
        // No build camera: nothing changed.
        mIsBuildMode = false;
        CloseScreen("build-view");
        isStartTime = true;
        SetHudShown(true);
    }
}

void UIManager::EnterBuild(int layer) {
    Open("build");
    if (UIBuild* old = BuildScreen()) world().Destroy(&old->gameObject());
    eng::GameObject* screen = eng::GOTools::Instantiate(BUILD_SCREEN);
    UIBuild* ui = screen ? screen->GetComponent<UIBuild>() : nullptr;
    if (!ui) {
        eng::Log::Error("UIManager : no build screen " + std::string(BUILD_SCREEN));
        return;
    }
    // Build finds the screen through this reference, so it must be set before the parked structure
    // is placed below.
    mBuild = screen;
    ui->Init();
    ui->SetLayer(layer);
    if (Screens().build) Screens().build();
    if (mItemBuildSid != 0) {
        const int sid = mItemBuildSid;
        // Cleared before the call, not after: Build parks the sid in this same field when build
        // mode is missing, and clearing it afterwards would lose it.
        mItemBuildSid = 0;
        Build(sid);
    }
}

void UIManager::SetLayer(int layer) {
    // This and the next three methods pass the call on to the build screen and do nothing while
    // there is none.
    if (UIBuild* ui = BuildScreen()) ui->SetLayer(layer);
}

void UIManager::InitBuild() {
    if (UIBuild* ui = BuildScreen()) ui->InitUI();
}

void UIManager::LoadRes(int sid) {
    if (UIBuild* ui = BuildScreen()) ui->LoadRes(sid);
}

void UIManager::SetBtnsBuildActive(bool active) {
    if (UIBuild* ui = BuildScreen()) ui->SetBtnsetBuildActive(active);
}

bool UIManager::ConsumeMtrl(int iid) { return NewInvStore::ConsumeMtrl(iid); }
void UIManager::ShowBtnBuild() { mScriptMain->ShowBtnBuild(); }
void UIManager::ShowCupHint() { mScriptMain->ShowCupHint(); }
void UIManager::ShowComGuide() { mScriptMain->ShowComGuide(); }
void UIManager::DestroyComGuide() { mScriptMain->DestroyComGuide(); }

void UIManager::Build(int sid) {
    UIBuild* ui = BuildScreen();
    BuildMode* bm = BuildMode::Instance();
    if (!ui || !bm) {
        // There is room for one waiting structure, so a later choice replaces an earlier one.
        mItemBuildSid = sid; // placed once the build screen is open
        return;
    }
    const int iid = Sid::ToIid(sid);
    if (!ItemStore::HasItem(iid)) {
        eng::Log::Warning("UIManager : structure " + std::to_string(sid) + " has no item");
        return;
    }
    // A placeable item is placed from the bag, so the bag must hold one; anything else is
    // paid from its materials.
    const bool fromBag = ItemTypeOf(iid) == ItemType::PUT;
    const bool canPay = fromBag ? NewInvStore::GetBagItemNum(iid) >= 1 : NewInvStore::IsAfford(sid);
    // The structure's resources are loaded whether or not it can be paid for. When it cannot, the
    // settle button is disabled and the placing is cancelled, but the screen still shows what was
    // asked for.
    ui->LoadRes(sid);
    ui->SetSettleEnabled(canPay);
    if (!canPay) {
        ShowHint("hint.no_mtrl");
        bm->Cancel();
        return;
    }
    bm->Build(sid);
    // Asked only after Build has run, because the buttons depend on whether it actually left a
    // piece in hand.
    ui->SetBtnsetBuildActive(bm->HasHand());
}

void UIManager::ExitBuild() {
    if (UIBuild* ui = BuildScreen()) world().Destroy(&ui->gameObject());
    // After this BuildScreen returns null at once, so calls during the rest of the exit do not
    // reach the screen being destroyed.
    mBuild.reset();
    // The old mode is kept because this method can also run when build mode was off, and then the
    // guide below must not appear.
    const bool was = mIsBuildMode;
    mIsBuildMode = false;
    CloseScreen("build");
    CloseScreen("build-view");
    // Build mode leaves its view and starts game time again.
    if (BuildMode* bm = BuildMode::Instance()) bm->ExitBuildView();
    isStartTime = true;
    SetHudShown(true);
    RefreshInv();
    // The build guide is shown again only to a player who was really in build mode, has not
    // finished the BUILD step and still carries an item 4002 to place.
    if (was && !NoviceGuide::HasStep(NoviceGuide::BUILD) && NewInvStore::GetBagItemNum(4002) > 0)
        mScriptMain->ShowBuildGuide();
    GetState();
}
