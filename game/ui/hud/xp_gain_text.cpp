// The experience line.
#include "game/ui/hud/xp_gain_text.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

#include <cmath>
#include <string>

// Puts a label on the caller's object and starts a fade whose end destroys that object, so the
// pointer must not be used past the fade; a null object gives null back.
eng::GameObject* XPGainText::Show(eng::GameObject* g, float xp) {
    if (!g) return nullptr;
    // Rounds to a whole number, with halves going to the even one in the default rounding mode:
    // 2.5 shows 2, 3.5 shows 4.
    hud::Text(g, "", {200, 24}, 18, 8)->Set("hud.xp_gain", {std::to_string(static_cast<int>(std::nearbyint(xp)))});
    g->GetComponent<eng::UILabel>()->SetColor({0.6f, 0.9f, 1, 1});
    eng::Tween* fade = eng::Tween::Alpha(*g, 1.0f, 0.0f, 1.5f);
    fade->ignoreTimeScale = true;
    fade->onFinished.Add([g] { g->world().Destroy(g); });
    return g;
}
