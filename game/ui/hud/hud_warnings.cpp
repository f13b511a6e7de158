// The hunger and thirst warning line and the vitals' pulsing rings.
#include "game/ui/hud/hud_warnings.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

// Builds the warning line and the rings when they are first asked for and destroys them when they
// no longer apply. The pieces are held by weak references, so one destroyed elsewhere reads as
// absent and the next request builds it again. Later calls to Set only reword the existing line.
void HudWarnings::Set(const char* id) {
    if (!mHud) return;
    if (!mWarning) {
        eng::GameObject* g = hud::Anchored(mHud->world(), "Warning", mHud, eng::UIAnchor::side::topLeft, {120, 136});
        hud::Text(g, "", {200, 24}, 20, 5)->gameObject().GetComponent<eng::UILabel>()->SetColor({1, 0.35f, 0.3f, 1});
        mWarning = g;
    }
    mWarningId = id;
    mWarning->GetComponent<UIText>()->Set(id);
}

void HudWarnings::Clear() {
    if (mWarning) mWarning->world().Destroy(mWarning.get());
    // Emptied by hand so that a Set straight after this builds a new line.
    mWarning = nullptr;
    mWarningId.clear();
}

void HudWarnings::Ring(vital which, eng::UILabel* at, bool on) {
    eng::WeakRef<eng::GameObject>& ring = Slot(which);
    if (!on) {
        if (ring) ring->world().Destroy(ring.get());
        ring = nullptr;
        return;
    }
    // A ring already showing is left alone, so repeated calls neither stack rings nor restart the
    // pulse.
    if (ring || !at) return;
    eng::GameObject* g = hud::Make(at->gameObject().world(), "Cycle", &at->gameObject(), {-82, 0});
    hud::Sprite(g, "cycle", {34, 34}, 4);
    eng::Tween* pulse = eng::Tween::Scale(*g, glm::vec3(0.8f), glm::vec3(1.15f), 0.5f);
    pulse->playStyle = eng::Tween::style::pingPong;
    ring = g;
}
