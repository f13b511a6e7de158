// The drowning bar.
#include "game/ui/hud/drown_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

// Builds the bar as a small tree under the anchor and keeps no pointer to its parts: SetFill finds
// the fill by its object name, so "DrowningFill" must stay the same in both methods. A null anchor
// gives a null bar, which SetFill ignores.
eng::GameObject* DrownBar::Make(eng::GameObject* anchor, bool words) {
    if (!anchor) return nullptr;
    eng::World& w = anchor->world();
    eng::GameObject* g = hud::Make(w, "DrowningBar", anchor, {0, -40});
    hud::Sprite(g, "panel", {204, 16}, 10)->SetColor({0, 0, 0, 0.55f});
    auto* fill = hud::Sprite(hud::Make(w, "DrowningFill", g), "bar", {200, 12}, 11);
    fill->SetType(eng::UISprite::type::filled);
    fill->SetColor({0.3f, 0.7f, 1, 1});
    if (words)
        hud::Text(hud::Make(w, "DrowningText", g, {0, -20}), "hud.drowning", {300, 22}, 17, 11)
            ->gameObject()
            .GetComponent<eng::UILabel>()
            ->SetColor({0.7f, 0.9f, 1, 1});
    return g;
}

void DrownBar::SetFill(eng::GameObject* bar, float fill) {
    if (!bar) return;
    // Only direct children are looked at, so the fill has to stay right under the bar.
    for (eng::Transform* c : bar->transform().children())
        if (c->gameObject().name() == "DrowningFill")
            if (auto* s = c->gameObject().GetComponent<eng::UISprite>()) s->SetFillAmount(fill);
}
