// The hubs' hint box.
#include "game/ui/hud/hint_box.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"

// Keeps at most one hint of its own: Show destroys the one still up, builds a new box and lets the
// fade's end destroy it. The weak reference then reads as null, which is how text() knows that
// nothing is showing.
std::string HintBox::TextOf(const std::string& id) { return Texts::Has(id) ? Texts::Get(id) : id; }

void HintBox::Show(const std::string& id) {
    if (!mAnchor) return;
    eng::World& w = mAnchor->world();
    if (mHint) w.Destroy(mHint.get());
    eng::GameObject* g = hud::Make(w, "Hint", mAnchor);
    hud::Sprite(g, "panel", {360, 34}, 20)->SetColor({0, 0, 0, 0.55f});
    eng::GameObject* label = hud::Make(w, "HintText", g);
    // An id in the table goes through hud::Text; other words are put on a plain label unchanged.
    if (Texts::Has(id)) hud::Text(label, id, {350, 30}, 18, 21);
    else hud::Label(label, {350, 30}, 18, 21)->SetText(id);
    eng::Tween* fade = eng::Tween::Alpha(*g, 1.0f, 0.0f, 1.0f);
    fade->delay = 1.5f;
    fade->ignoreTimeScale = true;
    fade->onFinished.Add([g] { g->world().Destroy(g); });
    mHint = g;
}

std::string HintBox::text() const {
    return mHint ? mHint->GetComponentInChildren<eng::UILabel>()->textValue() : std::string();
}
