// Floating numbers beside the vitals.
#include "game/ui/hud/num_msg.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "game/core/tables/survival_store.h"
#include "game/ui/hud/hud_widgets.h"

#include <string>

// Spawns a label as a child of a vital's number, lets a tween lift it and destroys it when the
// tween ends. ShowSurvival passes an item's three values through here, so a value of 0 shows
// nothing.
void NumMsg::Show(int num, eng::UILabel* label) {
    if (num == 0 || !label) return;
    eng::GameObject* g = hud::Make(label->gameObject().world(), "NumMsg", &label->gameObject(), {0, 22});
    auto* l = hud::Label(g, {60, 22}, 18, 6);
    // A negative number brings its own sign: 5 becomes "+5", -3 stays "-3".
    l->SetText(num > 0 ? "+" + std::to_string(num) : std::to_string(num));
    l->SetColor(num > 0 ? eng::UIColor{0.4f, 1, 0.45f, 1} : eng::UIColor{1, 0.25f, 0.25f, 1});
    // With y down, 22 to -10 is a climb of 32 units.
    eng::Tween* rise = eng::Tween::Position(*g, {0, 22, 0}, {0, -10, 0}, 1.0f);
    rise->ignoreTimeScale = true;
    rise->onFinished.Add([g] { g->world().Destroy(g); });
}

void NumMsg::ShowSurvival(int iid, eng::UILabel* hp, eng::UILabel* tp, eng::UILabel* vp) {
    const Survival* s = SurvivalStore::GetSurvaival(iid);
    if (!s) return;
    Show(s->health, hp);
    Show(s->drink, tp);
    Show(s->satiation, vp);
}
