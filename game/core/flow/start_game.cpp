// Program start: tables and stores, music, the back key.
#include "game/core/flow/start_game.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/state/game_clock.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/audio/music_manager.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/control_settings.h"
#include "game/core/controls/game_input.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/offers/ad_pacing.h"
#include "game/platform/offers/offer_periods.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hub/ui_hub.h"

void StartGame::Init() {
    if (mInitDone) return;
    mInitDone = true;
    TableStores::InitAll();
    GameStore::Init();
    NoviceGuide::Init();
    NewInvStore::Init();
    BindingStore::Init();
    ControlSettings::ApplyTextSize();
    GlobalDefine::IsGoodPhone(); // works out the device tier
}

int StartGame::GetCurrentTime() { return GameClock::LocalSeconds(); }
int StartGame::GetSpecialType() { return OfferPeriods::GetSpecialType(); }
int StartGame::GetTimeOffset() { return OfferPeriods::GetTimeOffset(); }
int StartGame::GetSpecialTime() { return OfferPeriods::GetSpecialTime(); }
void StartGame::UpdateSpecialType() { OfferPeriods::UpdateSpecialType(); }
void StartGame::ShowAD() { AdPacing::ShowAD(); }
void StartGame::UpdateADTime() { AdPacing::UpdateADTime(); }

void StartGame::Awake() {
    if (mInstance && mInstance.get() != this) {
        // The raft scene is entered many times; only the first program object stays.
        world().Destroy(&gameObject());
        return;
    }
    mInstance = this;
    world().DontDestroyOnLoad(&gameObject());
    Init();
    mIsFakeLoadingHided = false;
    mIsFullScreenShowed = false;
}

void StartGame::Start() {
    if (mInstance.get() != this) return;
    if (GlobalDefine::IsGoodPhone()) {
        if (auto* m = Music.get()) m->SetActive(true);
        if (auto* s = Sound.get()) s->SetActive(true);
        if (QuillPref::IsMusicOn()) MusicManager::MusicOn();
    }
    // Which special-offer period applies, from the server time.
    OfferPeriods::Start();
}

void StartGame::Update() {
    if (mInstance.get() != this) return;
    // The first full-screen advertisement once the platform's loading screen is gone.
    AdPacing::StartupStep(mIsFakeLoadingHided, mIsFullScreenShowed);
    // A paused game draws ten frames a second (the loop also does while the window is away).
    if (eng::Application* app = eng::Application::Current()) app->SetPausedFrameRate(UIHub::Current().IsPaused());
    // Back key on an island: pause it, unless a screen holds the key or time already stands still.
    if (CanShowExit && GameInput::BackPressed() && eng::Time::timeScale() > 0.5f && !GameManager::Instance() &&
        IslandPause)
        IslandPause();
}

void StartGame::PauseForFocus() {
    if (!ControlSettings::PauseOnFocusLoss()) return;
    // Only play itself: not the start screen, build mode, a screen or a pause already up.
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->started() || eng::Time::timeScale() < 0.5f || !UIHub::Current().HudVisible()) return;
    eng::Log::Info("the window lost the focus: play pauses");
    UIHub::Current().ShowPause();
}

void StartGame::OnApplicationFocus(bool focused) {
    if (mInstance.get() == this && !focused) PauseForFocus();
}

void StartGame::OnApplicationPause(bool paused) {
    if (mInstance.get() == this && paused) PauseForFocus();
}

void StartGame::OnExitGame() { UIHub::Current().ShowExit(); }

void StartGame::OnApplicationQuit() {
    if (mInstance.get() == this) world().Destroy(&gameObject());
}

void StartGame::OnDestroy() {
    if (mInstance.get() == this) mInstance.reset();
}
