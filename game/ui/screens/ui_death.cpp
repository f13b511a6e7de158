// Death screen.
#include "game/ui/screens/ui_death.h"

#include "engine/core/game_object.h"
#include "game/core/flow/game_flow.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/hud_widgets.h"

// Builds the death screen with its restart button hidden; Tick reveals the button after a second,
// and only then does OnRestartBtnClick close the screen and call GameFlow::Restart.
UIDeath* UIDeath::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIDeath");
    auto* d = g->AddComponent<UIDeath>();
    d->Setup("death", 50, true, false);
    d->AddText("Title", g, "screen.death", {0, -60}, {400, 56}, 40);
    d->AddText("DeathText", g, "death.lost", {0, 0}, {500, 30}, 18);
    d->Countine = d->AddButton("Countine", g, "death.restart", {0, 80}, {220, 52}, [d] { d->OnRestartBtnClick(); });
    hud::SetVisible(d->Countine, false);
    return d;
}

void UIDeath::Tick(float) {
    if (age() >= 1.0f && !mDone && !hud::Visible(Countine)) hud::SetVisible(Countine, true);
}

void UIDeath::OnRestartBtnClick() {
    // mDone lets one restart through, and the visibility test also holds back direct calls made
    // before the button shows.
    if (mDone || !hud::Visible(Countine)) return;
    mDone = true;
    Close();
    GameFlow::Restart();
}
