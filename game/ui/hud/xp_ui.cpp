// Level widget.
#include "game/ui/hud/xp_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/state/game_store.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/text/ui_text.h"

#include <algorithm>
#include <cmath>

// Builds a level label and a progress bar, which ShowSurvivor fills from GameStore each time it is
// called. The bar itself stores the progress, so value() gives back the limited fill and not the
// number passed to SetValue.
XPUI* XPUI::Build(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* root = hud::Anchored(w, "XPUI", parent, eng::UIAnchor::side::topLeft, {92, 110});
    auto* x = root->AddComponent<XPUI>();
    x->LabelLevel = hud::Text(hud::Make(w, "LabelLevel", root, {-44, -12}), "hud.level", {80, 18}, 15, UIMain::kTextDepth,
                              eng::TextAlign::left);
    hud::Sprite(hud::Make(w, "XPBack", root, {0, 6}), "panel", {120, 8}, 1)->SetColor({0, 0, 0, 0.45f});
    x->XPBar = hud::Sprite(hud::Make(w, "XPBar", root, {0, 6}), "bar", {118, 6}, 2);
    x->XPBar->SetType(eng::UISprite::type::filled);
    x->XPBar->SetColor({0.55f, 0.85f, 1, 1});
    return x;
}

void XPUI::SetLevel(int level) {
    mLevel = level;
    LabelLevel->SetArgs({std::to_string(level)});
}

void XPUI::SetValue(float val) {
    // The finite test is needed because clamp would let NaN through to the bar. 1.4 becomes 1,
    // while NaN and infinity give an empty bar.
    XPBar->SetFillAmount(std::isfinite(val) ? std::clamp(val, 0.0f, 1.0f) : 0.0f);
}

float XPUI::value() const { return XPBar->fillAmount(); }

void XPUI::ShowSurvivor() {
    SetLevel(GameStore::Level());
    const float need = GameStore::LevelUpXP();
    // When no experience is needed the bar stays empty instead of dividing by zero; 30 of 120
    // fills a quarter.
    SetValue(need > 0 ? GameStore::CurrentXP() / need : 0.0f);
}
