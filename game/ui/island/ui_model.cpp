// The island hub: building it, the controller's operations, items and the info panel, the
// tool in hand, panels over the HUD, the keys, and what it shows.
#include "game/ui/island/ui_model.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/game_input.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/item_type.h"
#include "game/core/ids/xp_event.h"
#include "game/core/player/player_motor.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tables/xp_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/crafting/ui_blue_new.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/drown_bar.h"
#include "game/ui/hud/hud_dump.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/item_use.h"
#include "game/ui/pointer_capture.h"
#include "game/ui/hud/ui_info.h"
#include "game/ui/hud/ui_life_bar.h"
#include "game/ui/hud/ui_quick_bar.h"
#include "game/ui/hud/xp_gain_text.h"
#include "game/ui/hud/xp_ui.h"
#include "game/ui/island/ui_bag_panel.h"
#include "game/ui/island/ui_main_manager.h"
#include "game/ui/screens/screen_keys.h"
#include "game/ui/screens/screens.h"
#include "game/ui/screens/ui_day.h"
#include "game/ui/screens/ui_death.h"
#include "game/ui/screens/ui_pause.h"
#include "game/ui/shop/shop_opener.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <cmath>

using eng::UIAnchor;

namespace {
// Sits between the island's controller and its HUD: calls from the controller change the stores
// and repaint widgets, and clicks or keys go back through the functions in
// IslandHud::GetController, which may be unset. Bag changes come in through OnBagChanged and end
// in RefreshInv. A click on an item records mIndex, mIid and mType, and the info panel's buttons
// act on those later. The tool in hand is the trio mToolIndex, mToolID and mToolHP, set before the
// HUD is told. Panels hide the HUD through EnterPanel and restore it through ExitPanel, with mOpen
// listing what is open.
int ItemTypeOf(int iid) { return ItemStore::HasItem(iid) ? ItemStore::GetItem(iid).type : ItemType::EMPTY; }
float XP(int e) { return static_cast<float>(XPStore::GetXP(e)); }
IslandHud::Controller& Ctrl() { return IslandHud::GetController(); }
} // namespace

UIModel* UIModel::Build(eng::World& w, PlayerMotor* motor) {
    eng::GameObject* root = w.CreateObject(ROOT);
    root->AddComponent<eng::UIRoot>();
    root->AddComponent<ScreenKeys>();
    auto* ui = root->AddComponent<UIModel>();
    // The root may already be destroyed once the component is added; then no widgets are made and
    // the caller gets null.
    if (root->destroyed()) return nullptr;
    ui->mScriptMain = UIMainManager::Build(w, root, motor);
    ui->mQuickBar = UIQuickBar::Build(w, root);
    // The quick bar and the bag panel both send bag slot numbers, so a single handler serves the
    // two.
    ui->mQuickBar->onItemClick.Add([ui](int index, int iid) { ui->OnItemClick(index, iid, true); });
    ui->mScriptXP = XPUI::Build(w, root);
    ui->mScriptBag = UIBagPanel::Build(w, root);
    ui->mScriptBag->onItemClick.Add([ui](int index, int iid) { ui->OnItemClick(index, iid, true); });
    ui->mScriptBag->onItemDelete.Add([ui](int index) { ui->OnItemDelete(index); });
    ui->mScriptInfo = UIInfo::Build(w, root);
    ui->mScriptInfo->onLeft = [ui] { ui->OnInfoBtnLeftClick(); };
    ui->mScriptInfo->onMid = [ui] { ui->OnInfoBtnMidClick(); };
    ui->mScriptInfo->onRight = [ui] { ui->OnInfoBtnRightClick(); };
    ui->AnchorTC = hud::Anchored(w, "AnchorTC", root, UIAnchor::side::top, {0, 150});
    ui->AnchorBC = hud::Anchored(w, "AnchorBC", root, UIAnchor::side::bottom, {0, -110});
    ui->AnchorBanner = hud::Anchored(w, "AnchorBanner", root, UIAnchor::side::left, {90, 40});
    ui->mHintBox.SetAnchor(ui->AnchorTC);
    ui->mItemBanners.SetAnchor(ui->AnchorBanner);
    ui->mBagButton = hud::Button(w, "BtnBag", root, "slot", {48, 48}, 1, [ui] { ui->OnBtnBagClick(); });
    // 39 is also the centre of the bag panel; the button sits 160 to the right of it, at 199.
    ui->mBagButton->AddComponent<UIAnchor>()->Set(UIAnchor::side::bottom, {39 + 160, -34});
    hud::Sprite(hud::Make(w, "BtnBagIcon", ui->mBagButton), "Icon_Chest", {34, 34}, 2);
    return ui;
}

void UIModel::Awake() {
    IslandHud::Install(this);
    // The quick bar and the bag panel follow the bag, however it changed.
    mBagToken = NewInvStore::OnBagChanged.Add([this] { RefreshInv(); });
}

// First full paint. It uses the widgets unchecked, so Build must have filled them in by now.
void UIModel::Start() {
    UpdateXP();
    RefreshInv();
    mScriptMain->UpdateGold();
    mScriptMain->UpdateHP();
}

void UIModel::OnDestroy() {
    // Uninstalls only itself; if another hub has been installed meanwhile, that one stays.
    if (&IslandHud::Current() == this) IslandHud::Install(nullptr);
    if (mBagToken) NewInvStore::OnBagChanged.Remove(mBagToken);
    mBagToken = 0;
}

bool UIModel::IsOpen(const std::string& screen) const {
    return std::find(mOpen.begin(), mOpen.end(), screen) != mOpen.end();
}
void UIModel::Open(const std::string& name) {
    // Names are kept once each, so a single Close is enough however often Open was called.
    if (!IsOpen(name)) mOpen.push_back(name);
}
void UIModel::Close(const std::string& name) { std::erase(mOpen, name); }

// Hides the HUD's parts but not the hub's own object, under which the screens are opened. Hiding
// also closes the bag and the info panel, and showing the HUD again does not reopen them.
void UIModel::SetHudShown(bool on) {
    mIsHudShown = on;
    hud::SetVisible(&mScriptMain->gameObject(), on);
    hud::SetVisible(&mQuickBar->gameObject(), on);
    hud::SetVisible(&mScriptXP->gameObject(), on);
    hud::SetVisible(mBagButton, on);
    if (!on) {
        mScriptBag->Show(false);
        mBagOpen = false;
        HideInfo();
    }
}

// ---- What the controller asks ----

void UIModel::AddItem(int iid, int num) {
    const bool all = NewInvStore::AddBagItem(iid, num);
    // Comes before the result is tested, so the bar is up to date whether or not everything
    // fitted.
    RefreshInv();
    if (!all) {
        ShowHint(BAG_FULL);
        return;
    }
    ShowItemBanner(iid, num);
}

void UIModel::ShowItemBanner(int iid, int num) { mItemBanners.Show(iid, num); }

void UIModel::AddXP(float xp) {
    // The scale decides only whether the floating text appears; the experience is counted either
    // way.
    if (mScriptMain->transform().localScale().x > 0.5f) {
        // A text still on screen is removed first, so two gains never overlap.
        if (mXPText) world().Destroy(mXPText.get());
        mXPText = XPGainText::Show(hud::Make(world(), "XPText", AnchorBC), xp);
    }
    GameStore::AddXP(xp);
    UpdateXP();
}

void UIModel::UpdateXP() {
    mScriptXP->ShowSurvivor();
}

void UIModel::AddHP(float addHP) {
    // The store changes first because the HUD call below repaints from it.
    GameStore::AddHP(addHP);
    mScriptMain->AddHP(addHP);
}

void UIModel::AddGold(int gold) {
    // A price above the balance is refused as a whole: with 50 coins, -60 would leave -10, so
    // nothing changes.
    if (QuillPref::GetUserCoins() + gold < 0) return;
    QuillPref::AddCoins(gold);
    mScriptMain->UpdateGold();
}

void UIModel::ShowHint(const std::string& id) {
    // Kept as readable text for the log and for Describe.
    mLastHint = HintBox::TextOf(id);
    eng::Log::Info("Island HUD : " + mLastHint);
    // One hint at a time: a new one replaces the one still fading.
    mHintBox.Show(id);
}

void UIModel::UpdateHolo(bool active) { mScriptMain->UpdateHolo(active); }
void UIModel::ShowBtnPickup() { mScriptMain->ShowBtnPickup(); }
void UIModel::HideBtnPickup() { mScriptMain->HideBtnPickup(); }
void UIModel::ToOpen() { mScriptMain->ToOpen(); }
void UIModel::UpOpen() { mScriptMain->UpOpen(); }
void UIModel::ShowMonster(bool isLeft) { mScriptMain->ShowMonster(isLeft); }
void UIModel::HideMonster() { mScriptMain->HideMonster(); }

void UIModel::InitMonster(const Beast& beast) {
    // The camera function may be unset; the life bar is then created with a null camera.
    eng::GameObject* cam = Ctrl().camera ? Ctrl().camera() : nullptr;
    UILifeBar* bar = mScriptMain->InitMonster(beast.lifeBarPoint, cam);
    // The beast's events can outlast the bar, so both handlers hold it weakly and check it before
    // use.
    eng::WeakRef<eng::Component> ref(bar);
    if (beast.onHPChange)
        beast.onHPChange->Add([ref](int hp, int max) {
            if (auto* b = static_cast<UILifeBar*>(ref.get())) b->OnHPChange(static_cast<float>(hp), static_cast<float>(max));
        });
    if (beast.onDeath)
        beast.onDeath->Add([ref, this] {
            if (auto* b = static_cast<UILifeBar*>(ref.get())) b->OnDeath();
            // Each kill: one piece of meat now, its experience two seconds later.
            ++mKills;
            AddItem(Iid::MEAT, 1);
            Invoke("KillXP", 2.0f, [this] { AddXP(XP(XPEvent::DEFEAT)); });
        });
}

void UIModel::ShowDay() {
    // The banner greets the new day, as on the raft; nightfall only changes the light.
    if (GameStore::IsNight()) return;
    // At most one day banner: an old one is closed before the new one opens.
    if (UIScreen* old = Screens::Find("day")) old->Close();
    Screens::Track(UIDay::Open(world(), &gameObject()));
}

void UIModel::OnDeath() {
    // The controller has stopped game time; the death screen covers the HUD.
    SetHudShown(false);
    // Recorded even if the screen is already up; the next line keeps a second one from opening.
    Open("death");
    if (!Screens::Find("death")) Screens::Track(UIDeath::Open(world(), &gameObject()));
}

void UIModel::GotoSail() {
    // Does nothing when the chart is already open or no function to open it has been set.
    if (IsOpen("sail") || !UIHub::OpenSeaChart) return;
    EnterPanel();
    // Recorded before the chart opens, because the closing callback restores the HUD only if it
    // finds "sail" in the list.
    Open("sail");
    // A chart that goes with its scene (the hub going too) brings nothing back.
    const bool open = UIHub::OpenSeaChart([] {
        // Captures nothing and asks for the current hub, since the one that opened the chart may
        // be gone by then.
        if (UIModel* ui = Instance(); ui && !ui->destroyed() && ui->IsOpen("sail")) {
            ui->Close("sail");
            ui->ExitPanel();
        }
    });
    // The chart did not open, so the two steps above are undone and the HUD returns.
    if (!open) {
        Close("sail");
        ExitPanel();
    }
}

void UIModel::OnDrowning(float seconds) {
    const auto& drown = Ctrl().drown;
    // Exactly 0 means out of the water: the bar goes, and the controller is told only if there was
    // a bar, so repeated zeros are quiet.
    if (seconds == 0.0f) {
        mDrownBar = 1.0f;
        if (mProgressBar) {
            world().Destroy(mProgressBar.get());
            mProgressBar = nullptr;
            if (drown) drown(false);
        }
        return;
    }
    if (!mProgressBar) mProgressBar = DrownBar::Make(AnchorTC, true);
    // The bar runs down from 1 to 0 over DROWN_SECONDS, so half that time gives 0.5; beyond it the
    // value stays at 0.
    mDrownBar = std::max(0.0f, 1.0f - seconds / DROWN_SECONDS);
    DrownBar::SetFill(mProgressBar.get(), mDrownBar);
    // Only past the full time, not at it, and repeated on each call for as long as that lasts.
    if (seconds / DROWN_SECONDS > 1.0f && drown) drown(true);
}

void UIModel::OnTick() { mScriptMain->UpdateHP(); }

// ---- The tool in hand ----

void UIModel::UseTool(int iid) {
    mScriptMain->UseTool(iid);
    // UpdateDurable reads mToolID and mToolHP, not `iid`, so callers set those first. For 0 the
    // HUD empties the ring itself.
    if (iid != 0) UpdateDurable();
}

void UIModel::UpdateDurable() {
    const BTool* t = ToolStore::GetTool(mToolID);
    // 30 of 120 left gives 0.25; an unknown tool, or one without a maximum, gives an empty ring.
    mScriptMain->SetDurable(t && t->hp > 0 ? static_cast<float>(mToolHP) / static_cast<float>(t->hp) : 0.0f);
}

// Takes up another tool of the same kind, but only from the quick bar. When it returns false, the
// tool in hand is unchanged.
bool UIModel::ReuseTool(int iid) {
    const int slot = NewInvStore::GetNextItemIndex(0, iid);
    if (slot < 0 || slot >= NewInvStore::QUICK_BAR) return false;
    mToolIndex = slot;
    mToolID = iid;
    mToolHP = NewInvStore::GetBagToolHP(slot);
    GameStore::CurrentTool = iid;
    if (Ctrl().takeTool) Ctrl().takeTool(iid);
    UseTool(iid);
    return true;
}

// Spends one use of the tool in hand. Returns true when no slot is left to go on with, and false
// also when the hand was empty. The controller learns of the break from this result, as takeTool
// is not called here.
bool UIModel::UseTool() {
    if (mToolID == 0) return false;
    const int at = NewInvStore::UseBagTool(mToolIndex, mToolID, mToolHP);
    bool broke = false;
    if (at < 0) {
        mToolIndex = -1;
        mToolID = 0;
        mToolHP = 0;
        GameStore::CurrentTool = 0;
        UseTool(0);
        broke = true;
    } else {
        // The store answers with the slot to go on with, so both the index and the durability are
        // read anew.
        mToolIndex = at;
        mToolHP = NewInvStore::GetBagToolHP(at);
        UpdateDurable();
    }
    RefreshInv();
    return broke;
}

// ---- Buttons and keys ----

void UIModel::OnMain() {
    // At the boat the main button opens the chart and the tool is not used.
    if (mScriptMain->isOpen()) {
        GotoSail();
        return;
    }
    if (Ctrl().useTool) Ctrl().useTool();
}

void UIModel::OnPickup() {
    if (Ctrl().pickup) Ctrl().pickup();
}

void UIModel::SelectSlot(int slot) {
    const auto& item = NewInvStore::GetBagItem(slot);
    // Goes the same way as a tap on the bar; an empty slot changes nothing, not even the tool in
    // hand.
    if (item) OnItemClick(slot, item->iid, true);
}

void UIModel::OnBtnBagClick() {
    if (!mIsHudShown) return;
    mBagOpen = !mBagOpen;
    mScriptBag->Show(mBagOpen);
    // The info panel may belong to a bag cell, so it closes along with the bag.
    if (!mBagOpen) HideInfo();
}

bool UIModel::EatSelected() {
    int iid = 0;
    // Returns 0 when the selected slot holds nothing edible, and fills in the item id otherwise.
    const int type = ItemUse::EdibleType(mSelectedIndex, &iid);
    if (!type) return false;
    // Sets the same three fields a click would, so that the info panel's right button handler can
    // do the eating.
    mIndex = mSelectedIndex;
    mIid = iid;
    mType = type;
    OnInfoBtnRightClick();
    return true;
}

void UIModel::Keys() {
    using A = ControlAction::id;
    // Comes before the movement, look and trigger reads of this frame.
    GameInput::NewFrame();
    auto* motor = world().FindObjectOfType<PlayerMotor>();
    if (motor) {
        // The walk keys and the pad's left stick walk as the stick would; the right stick looks.
        const glm::vec2 keys = GameInput::MoveVector();
        // On the frame the keys are released, mKeyMoving still lets one zero vector through, which
        // stops the walk. After that nothing is sent, so idle keys do not override the touch
        // stick.
        if (keys != glm::vec2(0.0f) || mKeyMoving) motor->Move(keys);
        mKeyMoving = keys != glm::vec2(0.0f);
        const glm::vec2 look = GameInput::PadLook(eng::Time::deltaTime());
        if (look != glm::vec2(0.0f)) motor->RotateView(look);
        // The captured mouse looks around as on the raft.
        const glm::vec2 deg = PointerCapture::LookDegrees();
        // RotateView takes drag units, so degrees are divided by the rotate speeds: 10 degrees at
        // a speed of 0.5 is sent as 20. The test keeps a speed of 0 from being a divisor.
        if (deg != glm::vec2(0.0f) && motor->HRotateSpeed > 0.0f && motor->VRotateSpeed > 0.0f)
            motor->RotateView({deg.x / motor->HRotateSpeed, deg.y / motor->VRotateSpeed});
        if (BindingStore::Pressed(A::jump) || eng::Input::GetPadButtonDown(eng::PadButton::A)) motor->Jump();
    }
    if (BindingStore::Pressed(A::vice) || GameInput::TriggerPressed(false)) OnPickup();
    if (GameInput::TriggerPressed(true)) OnMain();
    if ((BindingStore::Pressed(A::use) || eng::Input::GetPadButtonDown(eng::PadButton::X)) && mScriptMain->isOpen())
        GotoSail();
    const A slots[] = {A::slot1, A::slot2, A::slot3, A::slot4, A::slot5, A::slot6};
    for (int i = 0; i < 6; ++i)
        if (BindingStore::Pressed(slots[i])) SelectSlot(i);
    int step = 0;
    const float wheel = eng::Input::GetWheel();
    // 5 is one step back among six slots without going negative: from 3, (3 + 5) % 6 is 2. The
    // shoulder buttons below override the wheel.
    if (wheel != 0.0f) step = wheel < 0.0f ? 1 : 5;
    if (eng::Input::GetPadButtonDown(eng::PadButton::RightShoulder)) step = 1;
    if (eng::Input::GetPadButtonDown(eng::PadButton::LeftShoulder)) step = 5;
    if (step) {
        // Before the first turn -1 counts as slot 0, so a step forward picks 1 and a step back
        // picks 5. The position moves on over empty slots too, and the number keys do not change
        // it.
        mWheelSlot = ((mWheelSlot < 0 ? 0 : mWheelSlot) + step) % 6;
        SelectSlot(mWheelSlot);
    }
    if (BindingStore::Pressed(A::bag) || eng::Input::GetPadButtonDown(eng::PadButton::Y)) OnBtnBagClick();
    if (BindingStore::Pressed(A::crafting) || eng::Input::GetPadButtonDown(eng::PadButton::Back)) EnterBlue();
    if (BindingStore::Pressed(A::eat)) EatSelected();
    if (eng::Input::GetPadButtonDown(eng::PadButton::Start)) PauseGame();
}

void UIModel::Update() {
    // Takes the place back if another hub was installed and has since become current.
    if (&IslandHud::Current() != this) IslandHud::Install(this);
    // The HUD's keys while it is up and game time runs (the pause and death screens stop
    // time and take their own keys; the chart, the shop and crafting hide the HUD).
    const bool playing = mIsHudShown && eng::Time::timeScale() > 0.5f;
    // The pointer is held while the island is played (the chart, the shop, crafting and the
    // pause screen hide the HUD or stop time, and let it go).
    PointerCapture::Update(playing);
    if (mScriptMain) mScriptMain->ShowTouchControls(PointerCapture::TouchMode());
    if (playing) Keys();
    // Escape pauses, as on the raft; not on the frame a pause screen took it to close.
    if (playing && eng::Input::GetBackKeyDown() && !mPaused) PauseGame();
    // Stored last, so the Escape test above sees the previous frame: a pause screen closed by that
    // same key press still counts as open and is not reopened at once.
    mPaused = Screens::Find("pause") != nullptr;
}

void UIModel::PauseGame() {
    // With time already stopped another screen is in charge, and a second pause screen must not
    // open.
    if (eng::Time::timeScale() < 0.5f || Screens::Find("pause")) return;
    eng::Time::SetTimeScale(0.0f);
    Screens::Track(UIPause::Open(world(), &gameObject()));
    mPaused = true;
}

// ---- Items ----

void UIModel::RefreshInv() {
    mQuickBar->LoadItems();
    // A hidden bag panel is skipped, since Show(true) loads it anyway.
    if (mScriptBag->shown()) mScriptBag->LoadItems();
    TryHideUISelected();
}

void UIModel::TryHideUISelected() {
    // The selection is a slot together with its item: if the slot is empty or now holds something
    // else, the selection is dropped.
    if (mSelectedIndex >= 0 && NewInvStore::ValidIndex(mSelectedIndex)) {
        const auto& it = NewInvStore::GetBagItem(mSelectedIndex);
        if (it && it->iid == mSelectedIid) return;
    }
    mSelectedIndex = -1;
    mSelectedIid = -1;
    mQuickBar->SetSelected(-1);
}

void UIModel::OnItemClick(int index, int iid, bool isBagItem) {
    (void)isBagItem; // the island has no chest: every item is the bag's
    const auto& slot = NewInvStore::GetBagItem(index);
    if (!slot || slot->iid != iid) return; // the slot changed under the click
    mIndex = index;
    mIid = iid;
    mType = ItemTypeOf(iid);
    // Only quick bar slots can be selected or put a tool in hand; other slots just open the info
    // panel.
    const bool quick = index >= 0 && index < NewInvStore::QUICK_BAR;
    if (quick) {
        mQuickBar->SetSelected(index);
        mSelectedIndex = index;
        mSelectedIid = iid;
    }
    std::string left, mid, right;
    // Picks the button texts by item type. Food, for example, gets split on the left and eat on
    // the right; items that can only be split get a single button in the middle.
    switch (mType) {
    case ItemType::UNUSE:
    case ItemType::PUT: mid = "info.split"; break;
    case ItemType::EAT: left = "info.split"; right = "info.eat"; break;
    case ItemType::DRINK: left = "info.split"; right = "info.drink"; break;
    case ItemType::USE: left = "info.split"; right = "info.use"; break;
    case ItemType::TOOL: break;
    default: left = "info.split"; break;
    }
    if (mType == ItemType::TOOL) {
        // A tool deeper in the bag is only described, without buttons.
        if (!quick) {
            mScriptInfo->KeepShown();
            mScriptInfo->ShowInfo(iid, "", "", "", "", "", {264, -32});
            return;
        }
        if (iid == Iid::CUP || iid == Iid::HOOK || iid == Iid::FISHING_ROD) {
            // The tool in hand stays as it was; only the selection has moved.
            ShowHint(NOT_ON_ISLAND);
            return;
        }
        // All three are set before UseTool below, which works out the durability ring from them.
        mToolIndex = index;
        mToolHP = NewInvStore::GetBagToolHP(index);
        mToolID = iid;
        GameStore::CurrentTool = iid;
        if (Ctrl().takeTool) Ctrl().takeTool(iid);
        UseTool(iid);
        return;
    }
    mScriptInfo->KeepShown();
    // Above the quick bar when the bag is closed, otherwise off to the right, clear of the bag's
    // cells.
    mScriptInfo->ShowInfo(iid, "", "", left, mid, right, quick && !mBagOpen ? glm::vec2{0, 60} : glm::vec2{264, -32});
}

void UIModel::OnItemDelete(int index) {
    const auto& slot = NewInvStore::GetBagItem(index);
    // The slot and its item are both kept, so that the answer can be checked against what the slot
    // holds by then.
    mDeleteIndex = index;
    mDeleteIid = slot ? slot->iid : 0;
    // EMPTY marks the panel as a question: the left button now means yes and the right one no.
    mType = ItemType::EMPTY;
    mScriptInfo->ShowInfo(0, "info.warning", "info.delete_ask", "info.yes", "", "info.no", {0, 0});
}

void UIModel::OnInfoBtnLeftClick() {
    if (mType != ItemType::EMPTY) {
        SplitItem();
        return;
    }
    // "Yes" to a deletion: the slot asked about, when it still holds the same item.
    const int index = mDeleteIndex, iid = mDeleteIid;
    // Cleared before anything else, so a second "yes" finds item 0 and stops.
    mDeleteIndex = -1;
    mDeleteIid = 0;
    HideInfo();
    if (iid == 0) return;
    const auto& it = NewInvStore::GetBagItem(index);
    // The bag may have changed while the question was up; a different item in the slot is left
    // alone.
    if (it && it->iid == iid) NewInvStore::RemoveBagItem(index);
    // The deleted slot held the tool in hand, so the hand is emptied, and the controller is told
    // to put the tool away as well.
    if (index == mToolIndex) {
        mToolIndex = -1;
        mToolID = 0;
        mToolHP = 0;
        GameStore::CurrentTool = 0;
        if (Ctrl().takeTool) Ctrl().takeTool(0);
        UseTool(0);
    }
    RefreshInv();
}

void UIModel::OnInfoBtnMidClick() { SplitItem(); }

void UIModel::OnInfoBtnRightClick() {
    // With EMPTY the panel is the deletion question, so nothing is consumed.
    if (mType == ItemType::EMPTY) { // "No" to a deletion
        mDeleteIndex = -1;
        mDeleteIid = 0;
        HideInfo();
        return;
    }
    HideInfo();
    const int iid = mIid;
    // If nothing was consumed, no numbers are shown and no vitals change.
    if (!ItemUse::Consume(mIndex, iid, mType)) return;
    mScriptMain->AddSurvival(iid);
    // The controller applies the values when it offers a function for it; otherwise the HUD only
    // repaints.
    if (Ctrl().addSurvival) Ctrl().addSurvival(iid);
    else mScriptMain->UpdateHP();
    RefreshInv();
}

void UIModel::SplitItem() {
    HideInfo();
    // The split-off part needs a free slot, so this is checked before the stack is touched.
    if (!NewInvStore::CanAddNewBagItem()) {
        ShowHint(BAG_FULL);
        return;
    }
    NewInvStore::SplitBagItem(mIndex);
    RefreshInv();
}

void UIModel::OnItemUnselect() { mScriptInfo->OnUnselect(0.1f); }

void UIModel::HideInfoLater() { mScriptInfo->HideLater(0.1f); }

void UIModel::HideInfo() { mScriptInfo->Hide(); }
void UIModel::DontHideInfo() { mScriptInfo->DontHide(); }

// ---- Panels ----

void UIModel::EnterPanel() { SetHudShown(false); }

// The bag, coins and vitals may have changed behind the panel, so all of them are repainted.
void UIModel::ExitPanel() {
    SetHudShown(true);
    RefreshInv();
    mScriptMain->UpdateGold();
    mScriptMain->UpdateHP();
}

void UIModel::EnterStore() {
    if (IsOpen("store")) return;
    EnterPanel();
    Open("store");
    // A false result means no shop opened, so the HUD is brought back at once. The callback looks
    // the hub up again, as it may be gone when the shop closes.
    if (!ShopOpener::OpenStore(true, [] {
            if (UIModel* ui = Instance(); ui && !ui->destroyed()) {
                ui->Close("store");
                ui->ExitPanel();
            }
        })) {
        Close("store");
        ExitPanel();
    }
}

void UIModel::EnterBlue() {
    // The raft's crafting screen, over the island's hub, without a chest nearby.
    if (IsOpen("crafting") || Screens::Find("crafting")) return;
    NewInvStore::SetCurrentChest(nullptr);
    UIBlueNew* blue = UIBlueNew::Open(world(), &gameObject(), 0);
    // The HUD is hidden only after the screen exists, so a failed opening needs nothing undone.
    if (!blue) return;
    EnterPanel();
    Open("crafting");
    blue->OnGoBack.Add([](int count) {
        if (UIModel* ui = Instance(); ui && !ui->destroyed()) ui->OnExitBlue(count);
    });
    Screens::Track(blue);
}

void UIModel::OnExitBlue(int count) {
    Close("crafting");
    // Experience is paid per crafted item: 3 items at 5 points each would add 15.
    AddXP(static_cast<float>(count) * XP(XPEvent::MAKE));
    ExitPanel();
}

// ---- What it shows ----

nlohmann::json UIModel::Describe() const {
    const UIMainManager& m = *mScriptMain;
    nlohmann::json j = HudDump::Face(m, mIsHudShown && hud::Visible(&m.gameObject()), *mScriptXP);
    j["island"] = true;
    // The boat comes first: with a tool in hand beside it this reads "open", not "usetool".
    j["btnMain"] = m.isOpen() ? "open" : mToolID ? "usetool" : "hand";
    j["btnMainIcon"] = m.icon();
    j["holo"] = m.holo();
    // The ring as drawn, so it reads 0 at the boat even though the tool's durability is saved for
    // later.
    j["durable"] = m.CircleWhite->fillAmount();
    j["pickup"] = m.pickupShown();
    HudDump::Items(j, {mToolID, mToolIndex, mToolHP}, mSelectedIndex, *mScriptInfo, mItemBanners, mHintBox);
    j["bag"] = mBagOpen;
    j["monster"] = m.arrow();
    j["open"] = mOpen;
    j["lastHint"] = mLastHint;
    // Without a bar on screen this reports full air.
    j["drownBar"] = mProgressBar ? mDrownBar : 1.0f;
    j["drowning"] = mProgressBar.get() != nullptr;
    j["kills"] = mKills;
    return j;
}
