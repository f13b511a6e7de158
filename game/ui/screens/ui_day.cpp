// New-day banner.
#include "game/ui/screens/ui_day.h"

#include "engine/core/game_object.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/state/game_store.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

// Shows a strip with the present day and removes it in two stages kept apart by mIsDismiss: a tap
// or Tick's timeout calls OnBgClick, which starts the fade and zeroes mTime, and Tick then counts
// mTime up to the Close.
UIDay* UIDay::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIDay");
    auto* d = g->AddComponent<UIDay>();
    d->Setup("day", 30, false, false);
    eng::GameObject* bg = hud::Button(w, "Bg", g, "panel", {300, 70}, 1, [d] { d->OnBgClick(); });
    bg->transform().SetLocalPosition({0, -120, 0});
    bg->GetComponent<eng::UISprite>()->SetColor({0, 0, 0, 0.55f});
    UIText* t = d->AddText("LabelDay", bg, "", {0, 0}, {280, 60}, 34);
    t->Set("day.banner", {std::to_string(GameStore::PresentDay())});
    d->LabelDay = t->gameObject().GetComponent<eng::UILabel>();
    HubSdk::ReportProgress("Stage_Page_DayNum");
    return d;
}

void UIDay::OnBgClick() {
    if (mIsDismiss) return;
    mIsDismiss = true;
    mTime = 0;
    // The fade takes 0.5 s and ignores the time scale, like the real-time dt given to Tick, so it
    // ends well before the close at 1.3 s.
    eng::Tween* fade = eng::Tween::Alpha(gameObject(), 1.0f, 0.0f, 0.5f);
    fade->ignoreTimeScale = true;
}

void UIDay::Tick(float dt) {
    if (!mIsDismiss && age() >= 0.8f) OnBgClick();
    if (mIsDismiss && (mTime += dt) >= 1.3f) Close();
}
