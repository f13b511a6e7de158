// Message bubble.
#include "game/ui/screens/ui_msg.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"

// Shows a short text in a tappable bubble; Open fills the label through SetMsg, and a tap or
// Tick's age check calls Close.
UIMsg* UIMsg::Open(eng::World& w, eng::GameObject* parent, const std::string& textId) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIMsg");
    auto* m = g->AddComponent<UIMsg>();
    m->Setup("msg", 85, false, false);
    eng::GameObject* bg = hud::Button(w, "Bubble", g, "panel", {320, 48}, 1, [m] { m->Close(); });
    bg->transform().SetLocalPosition({0, 120, 0});
    bg->GetComponent<eng::UISprite>()->SetColor({0.05f, 0.1f, 0.15f, 0.85f});
    m->LabelMsg = m->AddLabel("LabelMsg", bg, {0, 0}, {300, 40}, 17);
    // An id that the text table lacks is shown as it is, so ready-made text can be passed too.
    m->SetMsg(Texts::Has(textId) ? Texts::Get(textId) : textId, 6);
    return m;
}

void UIMsg::SetMsg(const std::string& msg, int depth) {
    LabelMsg->SetText(msg);
    LabelMsg->SetDepth(depth);
}

void UIMsg::Tick(float) {
    if (age() >= kLife) Close();
}
