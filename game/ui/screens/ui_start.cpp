// Start screen.
#include "game/ui/screens/ui_start.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_toggle.h"
#include "game/core/flow/start_game.h"
#include "game/core/flow/game_flow.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/save/save_and_load.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/screens/screens.h"
#include "game/ui/screens/ui_dialog.h"
#include "game/ui/text/ui_text.h"

#include <cstdio>

namespace {
// Builds the start screen in one pass, then runs it from its tick and its button handlers. Open
// lays out the children, then hides those that the hub's states, the save file or the offer don't
// call for. Continue and new game both pass through Agreed, which lets them on only while the box
// is ticked and otherwise raises a reminder that Tick takes down again. Both close the screen
// before handing over to GameFlow, and with a save present new game asks in a dialog first. Daily
// bonus, special offer and more do nothing while NoviceGuide::IsFirst() holds.
bool Field0On(const std::string& state) { return !state.empty() && state[0] == '1' && (state.size() == 1 || state[1] == ','); }
} // namespace

// The parts are all made first and their first visibility is set afterwards, so the pointers that
// OfferTick and the handlers use are filled by then. mHand stays null unless this is the first
// play.
UIStart* UIStart::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIStart");
    auto* s = g->AddComponent<UIStart>();
    s->Setup("start", 40, false, false);
    s->AddText("Title", g, "start.title", {0, -150}, {500, 60}, 44);
    s->BtnContinue = s->AddButton("BtnContinue", g, "start.continue", {0, 10}, {220, 52}, [s] { s->OnBtnContinueClick(); });
    s->BtnNewGame = s->AddButton("BtnNewGame", g, "start.new_game", {0, 72}, {220, 52}, [s] { s->OnBtnNewGameClik(); });
    s->AddButton("BtnSettings", g, "start.settings", {0, 134}, {220, 44}, [s] { s->OnBtnSettingsClick(); });
    // The shop side's entries down the right-hand corner, "more" and about down the left.
    s->BtnDailyBonus = s->AddButton("BtnDailyBonus", g, "daily.title", {300, -150}, {140, 40},
                                    [s] { s->OnBtnDailyBonusClick(); });
    s->BtnSpeicalOffer = s->AddButton("BtnSpeicalOffer", g, "start.offer", {300, -96}, {140, 40},
                                      [s] { s->OnBtnSpecialOfferClick(); });
    s->RedPoint = hud::Make(w, "RedPoint", s->BtnSpeicalOffer, {56, -16});
    hud::Sprite(s->RedPoint, "panel", {12, 12}, 6)->SetColor({1, 0.2f, 0.2f, 1});
    // No pointer to this label is kept: OfferTick finds it among the button's children by the name
    // "LabelTime", so the name must stay the same in both places.
    s->AddLabel("LabelTime", s->BtnSpeicalOffer, {0, 32}, {120, 20}, 14);
    s->BtnAbout = s->AddButton("BtnAbout", g, "about.title", {-300, -150}, {140, 40}, [s] { s->OnBtnAboutClick(); });
    s->JingCai = s->AddButton("JingCai", g, "start.more", {-300, -96}, {140, 40}, [s] { s->OnBtnMoreGamesClick(); });
    // The agreement check box (shown only where the platform asks for it; ticked otherwise).
    eng::GameObject* box = hud::Make(w, "toggle", g, {-110, 190});
    hud::Sprite(box, "slot", {26, 26}, 4)->SetRaycastTarget(true);
    eng::GameObject* mark = hud::Make(w, "Checkmark", box);
    auto* markSprite = hud::Sprite(mark, "solid", {14, 14}, 5);
    markSprite->SetColor({0.4f, 0.9f, 0.5f, 1});
    s->toggle = box->AddComponent<eng::UIToggle>();
    s->toggle->SetCheckmark(markSprite);
    // Ticked before the listener is added, so this first value is not reported through OnChange as
    // if the player had set it.
    s->toggle->SetValue(true);
    s->toggle->onChange.Add([s](bool on) { s->OnChange(on); });
    s->AddText("AgreementText", box, "start.agreement", {150, 0}, {260, 24}, 15);
    s->dialog = hud::Make(w, "AgreementReminder", g, {0, 150});
    hud::Sprite(s->dialog, "panel", {360, 40}, 20)->SetColor({0, 0, 0, 0.8f});
    s->AddText("ReminderText", s->dialog, "start.agreement_reminder", {0, 0}, {350, 34}, 17);

    // When shown.
    hud::SetVisible(s->dialog, false);
    // Only a first field of exactly 1 counts: "1" and "1,0" show the box, "10" and an empty state
    // hide it. While hidden the toggle keeps its value of true, so Agreed lets the player through.
    hud::SetVisible(box, Field0On(HubSdk::GetState("400")));
    HubSdk::ReportProgress("Stage_Page_Start");
    hud::SetVisible(s->JingCai, Field0On(HubSdk::GetState("902")));
    // When it starts: without a save the new-game button takes continue's place.
    if (!SaveAndLoad::HasFile()) {
        hud::SetVisible(s->BtnContinue, false);
        // 72 - 62 = 10, the height at which continue was placed.
        s->BtnNewGame->transform().SetLocalPosition({0, 72 - 62, 0});
    }
    // The offer button shows while an offer period runs (see OfferTick).
    s->OfferTick();
    if (NoviceGuide::IsFirst()) {
        // A child of the new-game button, so its offset of 96 is counted from wherever the button
        // ended up above.
        s->mHand = hud::Make(w, "Hand", s->BtnNewGame, {96, 0});
        hud::Sprite(s->mHand, "guide-hand", {48, 48}, 8);
    }
    return s;
}

bool UIStart::Agreed() {
    if (toggle->value()) return true;
    hud::SetVisible(dialog, true);
    // Set rather than added to, so repeated taps on an unticked box keep the reminder up for 1.5 s
    // after the last one.
    mReminder = 1.5f;
    return false;
}

void UIStart::Tick(float dt) {
    // Counts down only while positive, so the reminder is hidden once, on the tick that takes the
    // timer to zero or below.
    if (mReminder > 0 && (mReminder -= dt) <= 0) hud::SetVisible(dialog, false);
    if ((mTime += dt) >= 1.0f) {
        // Keeps the part beyond the second (1.02 leaves 0.02), so the checks don't drift later
        // with the frame rate.
        mTime -= 1.0f;
        OfferTick();
    }
}

void UIStart::OfferTick() {
    if (StartGame::GetSpecialType() == 0) {
        // No offer (or the offers ended): the button goes. It keeps looking once a second,
        // as the server time that starts a period may answer after the screen came up.
        hud::SetVisible(BtnSpeicalOffer, false);
        return;
    }
    hud::SetVisible(BtnSpeicalOffer, true);
    const int left = StartGame::GetSpecialTime();
    // A negative time leaves the button visible with the label's last text.
    if (left < 0) return;
    char buf[32];
    // Hours and minutes, with the seconds dropped: 7384 s gives 7384 / 3600 = 2 and 123 % 60 = 3,
    // so "02:03".
    std::snprintf(buf, sizeof buf, "%02d:%02d", left / 3600, left / 60 % 60);
    for (eng::Transform* c : BtnSpeicalOffer->transform().children())
        if (c->gameObject().name() == "LabelTime")
            if (auto* l = c->gameObject().GetComponent<eng::UILabel>()) l->SetText(buf);
}

void UIStart::OnChange(bool ticked) { HubSdk::ReportProgress(ticked ? "Stage_Agreement_On" : "Stage_Agreement_Off"); }

void UIStart::OnBtnContinueClick() {
    // closing() is tested first, so a second tap while the screen goes neither starts the game
    // again nor raises the reminder.
    if (closing() || !Agreed()) return;
    Close();
    GameFlow::Continue();
}

void UIStart::OnBtnNewGameClik() {
    if (closing() || !Agreed()) return;
    // One question at a time: a further tap while a dialog is up is ignored.
    if (Screens::Find("dialog")) return;
    // With no save there is nothing to overwrite, so the game starts without asking.
    if (!SaveAndLoad::HasFile()) {
        HubSdk::Analytics("guide", "start");
        Confirm();
        return;
    }
    // The dialog becomes a sibling of this screen, or its child when the screen has no parent.
    UIDialog* d = UIDialog::Open(world(), transform().parent() ? &transform().parent()->gameObject() : &gameObject());
    d->SetMessage(UIDialog::HINT, UIDialog::NEW_GAME_ASK);
    // The dialog may outlive this screen, so its yes handler holds a weak reference and does
    // nothing once the screen is gone.
    eng::WeakRef<UIStart> self(this);
    d->Yes.Add([self] {
        if (UIStart* s = self.get()) s->Confirm();
    });
    Screens::Track(d);
}

void UIStart::Confirm() {
    Close();
    GameFlow::NewGame();
}

void UIStart::OnBtnSettingsClick() { Screens::OpenSettings(); }

void UIStart::OnBtnMoreGamesClick() {
    if (NoviceGuide::IsFirst()) return;
    if (!eng::Prefs::HasKey("RedPoint")) eng::Prefs::SetInt("RedPoint", 1);
    hud::SetVisible(RedPoint, false);
    HubSdk::Analytics("more", "games");
}

// The shop side's screens open through the hub, which lists them while they are open.
void UIStart::OnBtnSpecialOfferClick() {
    if (NoviceGuide::IsFirst()) return;
    Screens::Hub("special-offer");
}

void UIStart::OnBtnDailyBonusClick() {
    if (NoviceGuide::IsFirst()) return;
    Screens::Hub("daily-bonus");
}

// The agreement and privacy texts can be read at any time, the first play too.
void UIStart::OnBtnAboutClick() { Screens::Hub("about"); }
