// Rating prompt.
#include "game/ui/screens/ui_rate.h"

#include "engine/core/game_object.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/ui_manager.h"

// Builds the rating prompt; both buttons and the back key end in OnBtnCloseClick, which tells the
// UIManager and closes the screen.
UIRate* UIRate::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIRate");
    auto* r = g->AddComponent<UIRate>();
    r->Setup("rate", 70, true, true);
    eng::GameObject* box = r->MakeBox({400, 200});
    r->AddText("Title", box, "screen.rate", {0, -40}, {380, 50}, 20);
    r->AddButton("BtnRate", box, "screen.rate_go", {-80, 50}, {130, 44}, [r] { r->OnBtnRateClick(); });
    r->AddButton("BtnClose", box, "screen.close", {80, 50}, {130, 44}, [r] { r->OnBtnCloseClick(); });
    return r;
}

void UIRate::OnBtnRateClick() {
    // The callback is empty: the prompt closes straight after the request, whatever comes of it.
    HubSdk::OpenRating([] {});
    OnBtnCloseClick();
}

void UIRate::OnBtnCloseClick() {
    // Keeps CloseRating to one call for each prompt.
    if (closing()) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseRating();
    Close();
}
