// The UI hub: building it, the flow's operations, panels over the HUD, hints and bars,
// the timers, and the description of what the HUD shows (item, tool and build operations
// are in ui_manager_items.cpp).
#include "game/ui/ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/msg_center.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/start_game.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/msg_key.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/xp_event.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/xp_store.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/raft/screens/ui_upgrade.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hud/btn_main.h"
#include "game/ui/hud/btn_vice.h"
#include "game/ui/hud/creature_cue.h"
#include "game/ui/hud/drown_bar.h"
#include "game/ui/hud/hud_dump.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/ui_info.h"
#include "game/ui/hud/ui_life_bar.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/hud/ui_quick_bar.h"
#include "game/ui/hud/ui_task.h"
#include "game/ui/hud/xp_gain_text.h"
#include "game/ui/hud/xp_ui.h"
#include "game/ui/raft_controls_hud.h"
#include "game/ui/screens/screen_keys.h"
#include "game/ui/screens/screens.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"
#include "game/ui/pointer_capture.h"
#include "game/ui/hud/ui_key_legend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using eng::UIAnchor;

UIManager::ScreenHooks& UIManager::Screens() {
    static ScreenHooks hooks;
    return hooks;
}

UIManager* UIManager::Build(eng::World& w) {
    eng::GameObject* root = w.CreateObject("UIManager");
    root->AddComponent<eng::UIRoot>();
    root->AddComponent<ScreenKeys>();
    auto* ui = root->AddComponent<UIManager>();
    if (root->destroyed()) return nullptr;
    ui->mScriptMain = UIMain::Build(w, root);
    ui->mQuickBar = UIQuickBar::Build(w, root);
    ui->mQuickBar->onItemClick.Add([ui](int index, int iid) { ui->OnItemClick(index, iid, true); });
    ui->mXPUI = XPUI::Build(w, root);
    ui->mScriptInfo = UIInfo::Build(w, root);
    ui->mScriptInfo->onLeft = [ui] { ui->OnInfoBtnLeftClick(); };
    ui->mScriptInfo->onMid = [ui] { ui->OnInfoBtnMidClick(); };
    ui->mScriptInfo->onRight = [ui] { ui->OnInfoBtnRightClick(); };
    ui->mTopAnchor = hud::Anchored(w, "AnchorTop", root, UIAnchor::side::top, {0, 150});
    ui->mBannerAnchor = hud::Anchored(w, "AnchorBanner", root, UIAnchor::side::left, {90, 40});
    ui->mHintBox.SetAnchor(ui->mTopAnchor);
    ui->mItemBanners.SetAnchor(ui->mBannerAnchor);
    // The bag button sits at the end of the quick bar.
    ui->mBagButton = hud::Button(w, "BtnBag", root, "slot", {48, 48}, 1, [ui] { ui->OnBtnBagClick(); });
    ui->mBagButton->AddComponent<UIAnchor>()->Set(UIAnchor::side::bottom, {39 + 160, -34});
    hud::Sprite(hud::Make(w, "BtnBagIcon", ui->mBagButton), "Icon_Chest", {34, 34}, 2);
    ui->mScriptMain->AddPrompt(ui->mBagButton, ControlAction::id::bag, {-28, 4});
    // Where the icon advertisement may show, a clear widget over the top-right corner.
    ui->mAdsIcon = hud::Anchored(w, "adsIcon", root, UIAnchor::side::topRight, {-40, 140});
    hud::Sprite(ui->mAdsIcon.get(), "solid", {64, 64}, 0)->SetAlpha(0.0f);
    ui->SetHudShown(false);
    return ui;
}

// A hub installed by someone else (a test's stand-in) stays in charge.
void UIManager::Awake() {
    if (!UIHub::IsInstalled()) UIHub::Install(this);
    // The quick bar and the cup in hand follow the bag, however it changed.
    mBagToken = NewInvStore::OnBagChanged.Add([this] { RefreshInv(); });
    // The crafting screen's extra supplies, heard while the hub lives.
    mShowAddToken = eng::MsgCenter::AddListener(MsgKey::SHOW_ADD, [this](int) { ShowAdd(); });
    GameCallSDK::hooks().rereadRatingDelay = [] {
        if (UIManager* ui = Instance()) ui->GetState();
    };
}

void UIManager::OnDestroy() {
    if (&UIHub::Current() == this) UIHub::Install(nullptr);
    if (mBagToken) NewInvStore::OnBagChanged.Remove(mBagToken);
    mBagToken = 0;
    if (mShowAddToken) eng::MsgCenter::RemoveListener(MsgKey::SHOW_ADD, mShowAddToken);
    mShowAddToken = 0;
    Cancel();
}

void UIManager::Start() {
    // Small screens get larger click and drag thresholds (the toolkit keeps its own fixed one).
}

bool UIManager::IsOpen(const std::string& screen) const {
    return std::find(mOpen.begin(), mOpen.end(), screen) != mOpen.end();
}

void UIManager::Open(const std::string& name) {
    if (!IsOpen(name)) mOpen.push_back(name);
}

void UIManager::CloseScreen(const std::string& name) {
    if (!IsOpen(name)) return;
    std::erase(mOpen, name);
    if (Screens().close) Screens().close(name);
}

void UIManager::ShowFakeLoading() {
    Open("fake-loading");
    if (Screens().fakeLoading) Screens().fakeLoading();
}

void UIManager::SetHudShown(bool on) {
    mIsHudShown = on;
    hud::SetVisible(&mScriptMain->gameObject(), on);
    hud::SetVisible(&mQuickBar->gameObject(), on);
    hud::SetVisible(&mXPUI->gameObject(), on);
    hud::SetVisible(mBagButton, on);
    RaftControlsHud::SetHubShown(on);
}

bool UIManager::HudVisible() const { return mIsHudShown; }
bool UIManager::IsUIMainShowing() const { return mScriptMain->transform().localScale().x > 0.5f; }

// ---- The flow ----

void UIManager::Init() {
    isStartTime = true;
    SetHudShown(true);
    CloseScreen("start");
    CloseScreen("fake-loading");
    mIsBuildMode = false;
    mItemBuildSid = 0;
    UpdateXP();
    SetClock(GameStore::PresentTime());
    ShowVitals(GameStore::VP(), GameStore::TP(), GameStore::HP());
    ShowGold(QuillPref::GetUserCoins());
    RefreshInv();
    // The death flag answers once: a later entry into play stays quiet.
    if (SaveAndLoad::IsDead()) ShowHint(DEATH_HINT);
    if (!NoviceGuide::HasStep(NoviceGuide::WATER)) ShowCupHand();
    GetState();
}

void UIManager::StartGuide() {
    Open("guide");
    mScriptMain->ShowMoveGuide();
}

void UIManager::ShowStartScreen() {
    SetHudShown(false);
    Open("start");
    if (Screens().start) Screens().start();
}

void UIManager::ShowDailyBonus() {
    Open("daily-bonus");
    if (Screens().dailyBonus) Screens().dailyBonus(true);
    ShowStartScreen();
}

void UIManager::ShowDayNight(bool night) {
    mDayNight = night ? "night" : "day";
    if (Screens().day) Screens().day();
}

void UIManager::ShowExit() {
    Open("exit");
    if (Screens().exitDialog) Screens().exitDialog();
}

void UIManager::OnDeath() {
    // The flow has stopped game time; the death screen covers the HUD.
    SetHudShown(false);
    isStartTime = false;
    Open("death");
    if (Screens().death) Screens().death();
}

void UIManager::ShowVitals(float vp, float tp, float hp) {
    mScriptMain->SetVP(vp);
    mScriptMain->SetTP(tp);
    mScriptMain->SetHP(hp);
}

void UIManager::ShowInjure(float hp) { mScriptMain->Injure(hp); }

void UIManager::AddEXP(float exp) {
    if (IsUIMainShowing()) {
        if (mXPText) world().Destroy(mXPText.get());
        mXPText = XPGainText::Show(hud::Anchored(world(), "XPText", &gameObject(), UIAnchor::side::bottom, {0, -110}), exp);
    }
    UpdateXP();
}

void UIManager::UpdateXP() {
    mXPUI->ShowSurvivor();
    HubSdk::ReportProgress("Stage_Page_Level");
}

void UIManager::ShowGold(int coins) { mScriptMain->SetGold(coins); }
void UIManager::SetClock(int presentTime) { mScriptMain->SetTime(presentTime); }
void UIManager::ShowSpearGuide() { mScriptMain->ShowSpearGuide(); }
void UIManager::ShowWaterGuide() { mScriptMain->ShowWaterGuide(); }

void UIManager::OpenSpecialOffer() {
    Open("special-offer");
    if (Screens().specialOffer) Screens().specialOffer();
}

void UIManager::OpenDailyBonus() {
    Open("daily-bonus");
    if (Screens().dailyBonus) Screens().dailyBonus(false);
}

void UIManager::OpenAbout() {
    Open("about");
    if (Screens().about) Screens().about();
}

void UIManager::ShowHint(const std::string& id) {
    // One hint at a time: a new one while another still fades is dropped.
    if (mHintBox.showing()) return;
    mHints.push_back(HintBox::TextOf(id));
    mHintBox.Show(id);
}

void UIManager::ShowWarning(const std::string& id) {
    if (!mWarning) {
        eng::GameObject* g = hud::Anchored(world(), "TopWarning", &gameObject(), UIAnchor::side::top, {0, 118});
        hud::Text(g, "", {400, 28}, 22, 22);
        g->GetComponent<eng::UILabel>()->SetColor({1, 0.35f, 0.3f, 1});
        mWarning = g;
    }
    auto* t = mWarning->GetComponent<UIText>();
    if (Texts::Has(id)) t->Set(id);
    else mWarning->GetComponent<eng::UILabel>()->SetText(id);
}

void UIManager::HideWarning() {
    if (mWarning) world().Destroy(mWarning.get());
    mWarning = nullptr;
}

void UIManager::ShowMonster(bool isLeft) { mScriptMain->ShowMonster(isLeft); }
void UIManager::HideMonster() { mScriptMain->HideMonster(); }

LifeBarView* UIManager::CreateLifeBar(eng::GameObject* point) {
    UILifeBar* bar = mScriptMain->CreateLifeBar(point);
    if (bar) mLifeBars.emplace_back(&bar->gameObject());
    return bar;
}

void UIManager::ShowCreatureCue(const std::string& id, int eighth) {
    // Under the HUD: it goes with it (build mode, screens that replace it).
    if (!mCue) mCue = &CreatureCue::Create(world(), &mScriptMain->gameObject())->gameObject();
    mCue->GetComponent<CreatureCue>()->Show(id, eighth);
}

void UIManager::PulseCreatureCue() {
    if (mCue) mCue->GetComponent<CreatureCue>()->Pulse();
}

void UIManager::HideCreatureCue() {
    if (mCue) mCue->GetComponent<CreatureCue>()->Hide();
}

void UIManager::Drowning(float ratio) {
    if (!mScriptPB) mScriptPB = DrownBar::Make(mTopAnchor, false);
    mDrowning = ratio;
    DrownBar::SetFill(mScriptPB.get(), 1.0f - ratio);
    Open("drowning-bar");
}

void UIManager::RemovePB() {
    if (mScriptPB) world().Destroy(mScriptPB.get());
    mScriptPB = nullptr;
    mDrowning = -1.0f;
    CloseScreen("drowning-bar");
}

// ---- Panels over the HUD ----

void UIManager::EnterPanel() {
    isStartTime = false;
    SetHudShown(false);
}

void UIManager::ExitPanel() {
    CloseScreen("upgrade");
    mUpgrade.reset();
    // A panel closed while build mode runs leaves the build screen in charge.
    SetHudShown(!mIsBuildMode);
    isStartTime = !mIsBuildMode;
    RefreshInv();
    ShowGold(QuillPref::GetUserCoins());
    GetState();
}

void UIManager::EnterStore() {
    EnterPanel();
    Open("store");
    if (Screens().store) Screens().store();
}

void UIManager::EnterBlue(int mode) {
    EnterPanel();
    Open("crafting");
    if (Screens().blue) Screens().blue(mode);
}

void UIManager::AddXP(int count) {
    if (GameManager* gm = GameManager::Instance())
        gm->AddXP(static_cast<float>(count * XPStore::GetXP(XPEvent::MAKE)));
}

void UIManager::OnExitBlue(int count) {
    CloseScreen("crafting");
    AddXP(count);
    ExitPanel();
    ShowBlueGuide();
    if (!mIsHintShowed && !NoviceGuide::HasStep(NoviceGuide::CUP) && NewInvStore::GetBagItemNum(1010) > 0) {
        mIsHintShowed = true;
        mScriptMain->ShowHint();
        return;
    }
    if (!NoviceGuide::HasStep(NoviceGuide::BUILD) && NewInvStore::GetBagItemNum(4002) > 0) {
        mScriptMain->ShowBuildGuide();
    } else if (NoviceGuide::ShowSpear() && !NoviceGuide::HasStep(NoviceGuide::SPEAR)) {
        NoviceGuide::AddStep(NoviceGuide::SPEAR);
        ShowSpearHand();
    } else if (showCup) {
        ShowCupHand();
        showCup = false;
    }
}

void UIManager::ShowCom(void* queue) {
    EnterPanel();
    Open("com");
    if (Screens().com) Screens().com(queue);
}

void UIManager::ExitCom() {
    if (!IsOpen("com")) return;
    CloseScreen("com");
    ExitPanel();
}

void UIManager::RefreshSequence() {
    if (IsOpen("com") && Screens().refreshCom) Screens().refreshCom();
}

void UIManager::OnDailyBonusDismiss() {
    if (StartGame::GetSpecialType() != 0) OpenSpecialOffer();
}

void UIManager::ShowAdd() {
    Screens::ShowMsg("msg.extra");
    AddBagItem(Iid::PLANK, 6);
    AddBagItem(Iid::ROPE, 3);
}

void UIManager::ShowSail() {
    EnterPanel();
    Open("sail");
    if (Screens().sail) Screens().sail();
}

UIUpgrade* UIManager::UpgradeScreen() const {
    eng::GameObject* g = mUpgrade.get();
    return g && !g->destroyed() ? g->GetComponent<UIUpgrade>() : nullptr;
}

void UIManager::ToUIUpgrade() {
    if (IsOpen("upgrade")) return;
    if (Screens().upgrade) {
        EnterPanel();
        Open("upgrade");
        Screens().upgrade();
        return;
    }
    eng::GameObject* screen = eng::GOTools::Instantiate(UPGRADE_SCREEN);
    UIUpgrade* ui = screen ? screen->GetComponent<UIUpgrade>() : nullptr;
    if (!ui) {
        eng::Log::Error("UIManager : no raft-upgrade screen " + std::string(UPGRADE_SCREEN));
        return;
    }
    EnterPanel();
    Open("upgrade");
    mUpgrade = screen;
    ui->OnGoBack.Add([this] { ExitPanel(); });
    ui->OnExplore.Add([this] {
        ExitPanel();
        GotoSail();
    });
}

void UIManager::GotoSail() {
    if (IsOpen("sail")) return;
    // The sea chart is its own screen over the raft, which hides the HUD while it is open;
    // without one it is only recorded as open. A voyage leaves the scene with the HUD
    // still hidden.
    Open("sail");
    if (!OpenSeaChart) return;
    EnterPanel();
    // A chart that goes with its scene (the hub going too) brings nothing back.
    const bool open = OpenSeaChart([] {
        if (UIManager* ui = Instance(); ui && !ui->destroyed() && ui->IsOpen("sail")) {
            ui->CloseScreen("sail");
            ui->ExitPanel();
        }
    });
    if (!open) {
        CloseScreen("sail");
        ExitPanel();
    }
}

void UIManager::PauseGame() {
    if (eng::Time::timeScale() < 0.5f || IsOpen("pause")) return;
    eng::Time::SetTimeScale(0.0f);
    Open("pause");
    if (Screens().pause) Screens().pause();
}

void UIManager::ClosePause() {
    if (!IsOpen("pause")) return;
    CloseScreen("pause");
    eng::Time::SetTimeScale(1.0f);
}

void UIManager::ContinueFromPause() { ClosePause(); }

// ---- Timers ----

float UIManager::SecondField(const std::string& answer, float fallback) {
    // A failed or null answer is "0": no second field. Missing, malformed or not above 0
    // keeps the default.
    const std::size_t comma = answer.find(',');
    if (comma == std::string::npos) return fallback;
    const std::string field = answer.substr(comma + 1, answer.find(',', comma + 1) - comma - 1);
    char* end = nullptr;
    const float v = std::strtof(field.c_str(), &end);
    if (field.empty() || end != field.c_str() + field.size() || !std::isfinite(v) || v <= 0) return fallback;
    return v;
}

void UIManager::GetState() { evaluateTime = SecondField(HubSdk::GetState("310"), 150.0f); }

void UIManager::Update() {
    if (!UIHub::IsInstalled()) UIHub::Install(this);
    // The buttons change on their own too (a tap lands a fish, the second button cancels).
    FollowButtons();
    // The rating prompt, after enough seconds of visible HUD.
    if (eng::Prefs::GetInt("evaluateTime") != 0 || !isCanle || !isStartTime) return;
    waiteTime += eng::Time::deltaTime();
    if (waiteTime < evaluateTime) return;
    waiteTime = 0;
    const std::string answer = HubSdk::GetState("310");
    if (!answer.empty() && answer[0] == '1' && (answer.size() == 1 || answer[1] == ',')) {
        eng::Time::SetTimeScale(0.0f);
        Open("rate");
        if (Screens().rate) Screens().rate();
    }
    evaluateTime = SecondField(answer, 150.0f);
}

void UIManager::CloseRating() {
    isCanle = false;
    eng::Time::SetTimeScale(1.0f);
    CloseScreen("rate");
}

void UIManager::ShowDealy() {
    // The repeat interval comes from the icon placement's state; none known: no repeat.
    const float interval = SecondField(HubSdk::GetState("162"), 0.0f);
    Cancel();
    mAdsRepeating = true;
    auto show = [this] {
        HubSdk::ShowIconAd("162", mAdsIcon ? mAdsIcon->GetComponent<eng::UISprite>() : nullptr, "游戏中挖框", 0.1f);
    };
    if (interval > 0) {
        waiteTimeAds = interval;
        InvokeRepeating("ShowAds", 3.0f, interval, show);
    } else {
        Invoke("ShowAds", 3.0f, show);
    }
}

void UIManager::Cancel() {
    if (!mAdsRepeating) return;
    mAdsRepeating = false;
    CancelInvoke("ShowAds");
}

// ---- Description ----

std::string UIManager::DescribeJson() const {
    const UIMain& m = *mScriptMain;
    nlohmann::json j = HudDump::Face(m, IsUIMainShowing(), *mXPUI);
    // The raft's vitals have refill buttons.
    j["vp"]["refill"] = m.refillShown(0);
    j["tp"]["refill"] = m.refillShown(1);
    j["hp"]["refill"] = m.refillShown(2);
    j["levelLabel"] = mXPUI->gameObject().GetComponentInChildren<eng::UILabel>()->textValue();
    j["topWarning"] = mWarning ? mWarning->GetComponent<eng::UILabel>()->textValue() : std::string();
    j["power"] = m.powerShown() ? m.PbAccForce->fillAmount() : 0.0f;
    j["btnMain"] = BtnMain::ModeName(m.ScriptBtnMain->currentMode());
    j["btnMainIcon"] = m.ScriptBtnMain->iconName();
    j["durable"] = m.ScriptBtnMain->CircleWhite->fillAmount();
    j["btnVice"] = BtnVice::ModeName(m.ScriptBtnVice->currentMode());
    HudDump::Items(j, {mToolID, mToolIndex, mToolHP}, mSelectedIndex, *mScriptInfo, mItemBanners, mHintBox);
    j["monster"] = m.leftShown() ? "left" : m.rightShown() ? "right" : "";
    // The creature cue: its text, where it points, its flashes, and its place on the
    // screen (centre and size in UI units).
    if (const CreatureCue* cue = mCue ? mCue->GetComponent<CreatureCue>() : nullptr; cue && cue->shown()) {
        const glm::vec3 at = cue->transform().position();
        j["creatureCue"] = {{"text", cue->text()},
                            {"direction", CreatureCue::DirectionName(cue->eighth())},
                            {"pulses", cue->pulses()},
                            {"flash", cue->flash()},
                            {"onScreen", IsUIMainShowing()}, // with the HUD, not over build mode
                            {"at", {at.x, at.y}},
                            {"size", {CreatureCue::kSize.x, CreatureCue::kSize.y}}};
    } else {
        j["creatureCue"] = nullptr;
    }
    // The creatures' life bars: whose point, health shown, whether the bar is on the screen
    // now (near, in front and in view, and not in its rest after a death), and where its
    // point lies in the view (x, y in 0..1 across the view, z the depth).
    nlohmann::json bars = nlohmann::json::array();
    for (const auto& g : mLifeBars) {
        const UILifeBar* bar = g ? g->GetComponent<UILifeBar>() : nullptr;
        if (!bar) continue;
        const eng::GameObject* point = bar->Target.get();
        const eng::GameObject* owner = point && point->parent() ? point->parent() : point;
        bars.push_back({{"point", owner ? owner->name() : std::string()},
                        {"fill", bar->LifeBar ? bar->LifeBar->fillAmount() : 0.0f},
                        {"shown", bar->isVisible() && !bar->isDead()},
                        {"dead", bar->isDead()},
                        {"distance", bar->distance()},
                        {"viewport", {bar->viewport().x, bar->viewport().y, bar->viewport().z}}});
    }
    j["lifeBars"] = std::move(bars);
    j["open"] = mOpen;
    j["bag"] = mBagOpen;
    j["buildMode"] = mIsBuildMode;
    j["task"] = m.task() ? (m.task()->isWater() ? "water" : "cup") : "";
    {
        // The guide's prompts: the HUD's and the hub's own hands on the quick bar and bag.
        nlohmann::json g = m.GuideJson();
        for (const eng::WeakRef<eng::GameObject>* r : {&mHand, &mSpearHand, &mCupHand})
            if (eng::GameObject* h = r->get(); h && !h->destroyed()) {
                eng::Transform* parent = h->transform().parent();
                g["hands"].push_back(h->name() + (parent ? "@" + parent->gameObject().name() : std::string()));
            }
        if (UITask* t = m.task()) {
            nlohmann::json task;
            // The counts the panel shows: planks and rope only on the purifier's.
            if (t->isWater())
                for (eng::UILabel* l : {t->plankNum, t->ropeNum}) task.push_back(l ? l->textValue() : std::string());
            if (t->cupNum) task.push_back(t->cupNum->textValue());
            g["taskCounts"] = std::move(task);
            g["taskName"] = t->tName ? t->tName->gameObject().GetComponent<eng::UILabel>()->textValue() : std::string();
        }
        j["guide"] = std::move(g);
    }
    j["ratingDelay"] = evaluateTime;
    // The desktop player's side: the captured pointer, the touch buttons, the key legend,
    // the prompts beside the buttons.
    j["pointer"] = {{"captured", PointerCapture::Captured()}, {"inPlay", PointerCapture::InPlay()}};
    j["touchControls"] = PointerCapture::TouchMode();
    j["legend"] = m.legend()->Describe();
    nlohmann::json prompts = nlohmann::json::object();
    for (const auto& [button, text] : m.Prompts()) prompts[button] = text;
    j["prompts"] = std::move(prompts);
    return j.dump();
}
