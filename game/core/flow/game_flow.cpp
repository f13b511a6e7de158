// Continue, new game and restart.
#include "game/core/flow/game_flow.h"

#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/prefs/pref_store.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/save/save_and_load.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/grid_store.h"
#include "game/ui/hub/ui_hub.h"

// Carries out the choices of the start and death screens. Continue either enters play in the
// present scene or goes home, while a new game and a restart first change the save, then reload
// the stores that hold it in memory, and go home after a delay under the loading overlay.
void GameFlow::CountPlay() {
    // "play": 2 when missing, else one more, never above 20.
    const int play = eng::Prefs::HasKey("play") ? SaveAndLoad::GetInt("play", 20, 1, 20) + 1 : 2;
    eng::Prefs::SetInt("play", play > 20 ? 20 : play);
}

void GameFlow::Continue() {
    CountPlay();
    UIHub::Current().CloseScreen("start");
    GameManager* gm = GameManager::Instance();
    if (GlobalDefine::IsNewPhone() && gm) gm->GameReady();
    else GameStore::GoHome();
}

void GameFlow::NewGame() {
    eng::Prefs::SetInt("play", 1);
    // The old raft stays on screen for the loading overlay's 3 s: its clocks stop first.
    if (StopRecordClocks) StopRecordClocks();
    SaveAndLoad::DeleteAll();
    // Reloading has to follow the wipe, or the stores would read the old save again.
    GameStore::Reload();
    NewInvStore::Reload();
    GridStore::Reload();
    UIHub::Current().CloseScreen("start");
    UIHub::Current().ShowFakeLoading();
    eng::Timer::FadeDoSomething(kGoHomeDelay, [] { GameStore::GoHome(); });
}

void GameFlow::Restart() {
    SaveAndLoad::Dead();
    // The grid isn't reloaded here, because what was built survives death.
    GameStore::Reload();
    NewInvStore::Reload();
    CountPlay();
    UIHub::Current().CloseScreen("death");
    UIHub::Current().ShowFakeLoading();
    eng::Time::SetTimeScale(1.0f);
    eng::Timer::FadeDoSomething(kGoHomeDelay, [] { GameStore::GoHome(); });
}
