// Pause screen.
#include "game/ui/screens/ui_pause.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/core/world.h"
#include "game/core/flow/start_game.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/scene.h"
#include "game/core/state/game_store.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/screens/screens.h"
#include "game/ui/ui_manager.h"

// Builds the pause menu and handles the ways out of it. Continue and home both set mIsDismissing,
// put the time scale back to 1 and call Close; continue also tells the UIManager, while home
// starts a delayed scene change. The other buttons open further screens and leave the pause screen
// and the time scale as they are. Tick reveals the menu and withdraws an offer that has ended.
UIPause* UIPause::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIPause");
    auto* p = g->AddComponent<UIPause>();
    p->Setup("pause", 50, true, true);
    p->Menu = p->MakeBox({380, 340});
    p->AddText("Title", p->Menu, "screen.pause", {0, -130}, {200, 40}, 28);
    // The offer beside the title, only while an offer period runs.
    p->BtnSpecialOffer = p->AddButton("BtnSpecialOffer", p->Menu, "start.offer", {130, -130}, {100, 40},
                                      [p] { p->OnBtnSpecialOfferClick(); });
    // Decided once for showing: Tick can only hide the button, so an offer that starts during the
    // pause doesn't appear.
    hud::SetVisible(p->BtnSpecialOffer, StartGame::GetSpecialType() != 0);
    p->AddButton("BtnContinue", p->Menu, "pause.continue", {0, -66}, {220, 46}, [p] { p->OnContinueBtnClick(); });
    p->AddButton("BtnSettings", p->Menu, "start.settings", {0, -10}, {220, 46}, [p] { p->OnBtnSettingsClick(); });
    p->AddButton("BtnGoBack", p->Menu, "pause.home", {0, 46}, {220, 46}, [p] { p->OnBtnGoBackClick(); });
    p->AddButton("BtnDailyBonus", p->Menu, "daily.title", {-88, 116}, {164, 42}, [p] { p->OnBtnDailyBonusClick(); });
    p->AddButton("BtnAbout", p->Menu, "about.title", {88, 116}, {164, 42}, [p] { p->OnBtnAboutClick(); });
    HubSdk::CloseBanner();
    // The menu shows 1 s after opening.
    hud::SetVisible(p->Menu, false);
    return p;
}

void UIPause::Tick(float) {
    if (!mIsDismissing && age() >= 1.0f && !hud::Visible(Menu)) hud::SetVisible(Menu, true);
    // The offers may end while the game stands paused.
    if (hud::Visible(BtnSpecialOffer) && StartGame::GetSpecialType() == 0) hud::SetVisible(BtnSpecialOffer, false);
}

void UIPause::OnContinueBtnClick() {
    // Escape comes here too, so between 0.8 s and 1 s it can resume before the menu shows. While
    // the settings screen is open or ShopSideUp() holds, the call is ignored.
    if (age() < 0.8f || mIsDismissing || Screens::Find("settings") || Screens::ShopSideUp()) return;
    mIsDismissing = true;
    if (UIManager* ui = UIManager::Instance()) ui->ClosePause();
    eng::Time::SetTimeScale(1.0f);
    Close();
}

void UIPause::OnBtnGoBackClick() {
    // Stops a second tap from starting another scene change, and a tap after continue from
    // starting one at all.
    if (mIsDismissing) return;
    mIsDismissing = true;
    eng::Time::SetTimeScale(1.0f);
    UIHub::Current().ShowFakeLoading();
    // The callback captures nothing, so it does not depend on this screen, which Close destroys
    // without waiting for the 3 s.
    eng::Timer::FadeDoSomething(3.0f, [] { GameStore::LoadScene(Scene::START); });
    Close();
}

void UIPause::OnBtnSettingsClick() { Screens::OpenSettings(); }

// The shop side's screens open over the pause screen through the hub; game time stays
// stopped until the player continues.
void UIPause::OnBtnDailyBonusClick() {
    // Refused while NoviceGuide::IsFirst() holds, as the special offer is; the about screen has no
    // such condition.
    if (mIsDismissing || NoviceGuide::IsFirst()) return;
    Screens::Hub("daily-bonus");
}

void UIPause::OnBtnAboutClick() {
    if (!mIsDismissing) Screens::Hub("about");
}

void UIPause::OnBtnSpecialOfferClick() {
    if (mIsDismissing || NoviceGuide::IsFirst()) return;
    Screens::Hub("special-offer");
}
