// Dialog zoom and fade tweens.
#include "game/ui/window/ui_animations.h"

#include "engine/core/game_object.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_panel.h"

namespace Quill {

namespace {
// Plays a dialog's zoom and fade as paired scale and alpha tweens, each set by one helper to run
// once on unscaled time. Showing starts from fixed values, while hiding starts from the scale and
// opacity the dialog has at that moment.
void RealTime(eng::Tween* t, eng::Easing::curve ease) {
    t->ignoreTimeScale = true;
    t->ease = ease;
    t->playStyle = eng::Tween::style::once;
}
float PanelAlpha(eng::GameObject& g) {
    const eng::UIPanel* p = g.GetComponent<eng::UIPanel>();
    return p ? p->alpha() : 1.0f;
}
} // namespace

void UIAnimations::DoDialogShow(eng::GameObject& dialog) {
    const glm::vec3 small(kSmallScale);
    // Applied at once, so the dialog does not keep its old scale until the tween first updates.
    dialog.transform().SetLocalScale(small);
    RealTime(eng::Tween::Scale(dialog, small, glm::vec3(1.0f), kShowZoomSeconds), eng::Easing::curve::backOut);
    RealTime(eng::Tween::Alpha(dialog, 0.0f, 1.0f, kShowFadeSeconds), eng::Easing::curve::linear);
}

void UIAnimations::DoDialogHide(eng::GameObject& dialog) {
    const glm::vec3 now = dialog.transform().localScale();
    RealTime(eng::Tween::Scale(dialog, now, glm::vec3(kSmallScale), kHideZoomSeconds), eng::Easing::curve::backIn);
    RealTime(eng::Tween::Alpha(dialog, PanelAlpha(dialog), kHideAlpha, kHideFadeSeconds), eng::Easing::curve::linear);
}

} // namespace Quill
