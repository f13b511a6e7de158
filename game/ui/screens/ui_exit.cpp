// Exit dialog.
#include "game/ui/screens/ui_exit.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/hud_widgets.h"

// Builds the exit question and routes its buttons: yes asks the running application to quit, no
// and the back key close the dialog, and the more-games handler reports an analytics event.
UIExit* UIExit::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIExit");
    auto* e = g->AddComponent<UIExit>();
    // The last argument turns StartGame::CanShowExit off while this dialog is up;
    // UIScreen::OnDestroy turns it back on.
    e->Setup("exit", 90, true, true);
    eng::GameObject* box = e->MakeBox({360, 200});
    // No exit advertisement on this platform: the title and the more-games button take its place.
    e->AddText("Title", box, "exit.ask", {0, -48}, {340, 40}, 22);
    e->AddButton("BtnYes", box, "info.yes", {-80, 50}, {120, 44}, [e] { e->OnBtnYesClick(); });
    e->AddButton("BtnNo", box, "info.no", {80, 50}, {120, 44}, [e] { e->OnBtnNoClick(); });
    e->BtnMoreGames = e->AddButton("BtnMoreGames", box, "start.more", {0, 0}, {140, 32}, [e] { e->OnBtnMoreGamesClick(); });
    hud::SetVisible(e->BtnMoreGames, false);
    return e;
}

void UIExit::OnBtnYesClick() {
    // With no current application the tap does nothing, and the dialog stays open because Close is
    // not called here.
    if (eng::Application* app = eng::Application::Current()) app->RequestPlayerQuit();
}

void UIExit::OnBtnNoClick() { Close(); }
void UIExit::OnBtnMoreGamesClick() { HubSdk::Analytics("more", "games"); }
