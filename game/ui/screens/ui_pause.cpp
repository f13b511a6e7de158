// Pause screen.
#include "game/ui/screens/ui_pause.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/core/world.h"
#include "game/core/ids/scene.h"
#include "game/core/state/game_store.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/screens/screens.h"
#include "game/ui/ui_manager.h"

UIPause* UIPause::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIPause");
    auto* p = g->AddComponent<UIPause>();
    p->Setup("pause", 50, true, true);
    p->Menu = p->MakeBox({320, 260});
    p->AddText("Title", p->Menu, "screen.pause", {0, -95}, {300, 40}, 28);
    p->AddButton("BtnContinue", p->Menu, "pause.continue", {0, -30}, {220, 46}, [p] { p->OnContinueBtnClick(); });
    p->AddButton("BtnSettings", p->Menu, "start.settings", {0, 26}, {220, 46}, [p] { p->OnBtnSettingsClick(); });
    p->AddButton("BtnGoBack", p->Menu, "pause.home", {0, 82}, {220, 46}, [p] { p->OnBtnGoBackClick(); });
    HubSdk::CloseBanner();
    // The menu shows 1 s after opening.
    hud::SetVisible(p->Menu, false);
    return p;
}

void UIPause::Tick(float) {
    if (!mIsDismissing && age() >= 1.0f && !hud::Visible(Menu)) hud::SetVisible(Menu, true);
}

void UIPause::OnContinueBtnClick() {
    if (age() < 0.8f || mIsDismissing || Screens::Find("settings")) return;
    mIsDismissing = true;
    if (UIManager* ui = UIManager::Instance()) ui->ClosePause();
    eng::Time::SetTimeScale(1.0f);
    Close();
}

void UIPause::OnBtnGoBackClick() {
    if (mIsDismissing) return;
    mIsDismissing = true;
    eng::Time::SetTimeScale(1.0f);
    UIHub::Current().ShowFakeLoading();
    eng::Timer::FadeDoSomething(3.0f, [] { GameStore::LoadScene(Scene::START); });
    Close();
}

void UIPause::OnBtnSettingsClick() { Screens::OpenSettings(); }
