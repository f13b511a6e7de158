// Yes/no dialog.
#include "game/ui/screens/ui_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"

// Builds a yes/no box whose texts come later from SetMessage; the first accepted answer sets
// mAnswered, raises Yes or No and closes, while Tick holds the yes button back for the first
// second.
UIDialog* UIDialog::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIDialog");
    auto* d = g->AddComponent<UIDialog>();
    d->Setup("dialog", 80, true, false);
    eng::GameObject* box = d->MakeBox({380, 200});
    d->Title = d->AddLabel("Title", box, {0, -70}, {360, 34}, 24);
    d->Message = d->AddLabel("Message", box, {0, -14}, {350, 70}, 18);
    d->Message->SetWrap(true);
    d->yes = d->AddButton("BtnYes", box, "info.yes", {-80, 60}, {120, 44}, [d] { d->OnBtnYesClick(); });
    d->AddButton("BtnNo", box, "info.no", {80, 60}, {120, 44}, [d] { d->OnBtnNoClick(); });
    hud::SetVisible(d->yes, false);
    return d;
}

// Title and message are compared separately with the exact constants, so a translated title can
// stand over a message shown as given.
void UIDialog::SetMessage(const std::string& title, const std::string& msg) {
    Title->SetText(title == HINT ? Texts::Get("dialog.new_game") : title);
    Message->SetText(msg == NEW_GAME_ASK ? Texts::Get("dialog.new_game_ask") : msg);
}

void UIDialog::Tick(float) {
    if (age() >= 1.0f && !hud::Visible(yes) && !mAnswered) hud::SetVisible(yes, true);
}

void UIDialog::OnBtnYesClick() {
    if (mAnswered || !hud::Visible(yes)) return;
    // Set before the event is raised, so a handler that calls either click method again can't give
    // a second answer.
    mAnswered = true;
    Yes.Invoke();
    Close();
}

void UIDialog::OnBtnNoClick() {
    // No has no delay, so the back key works before the yes button shows.
    if (mAnswered) return;
    mAnswered = true;
    No.Invoke();
    Close();
}
