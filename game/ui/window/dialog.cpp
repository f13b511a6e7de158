// Dialog set-up, animations and dismissal.
#include "game/ui/window/dialog.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_panel.h"
#include "game/ui/window/ui_animations.h"
#include "game/ui/window/ui_manager_base.h"

namespace Quill {

// Prepares a dialog's panel and window settings, plays its zooms and closes it. The settings are
// written before the base Awake runs, so they replace whatever was there by the time OnAwakeInit
// is reached.
void Dialog::Awake() {
    uiPanel = gameObject().GetComponent<eng::UIPanel>();
    if (!uiPanel) uiPanel = gameObject().AddComponent<eng::UIPanel>();
    windowData.showMode = UIWindowShowMode::DoNothing;
    windowData.windowType = UIWindowType::Dialog;
    windowData.colliderMode = UIWindowColliderMode::WithBg;
    UICoroutineWindow::Awake();
}

void Dialog::OnShowWindow(const WindowCoreData* /*data*/) {
    if (isZoomInZoomOut) UIAnimations::DoDialogShow(gameObject());
}

float Dialog::OnPreHideWindow() {
    if (!isZoomInZoomOut) return 0.0f;
    UIAnimations::DoDialogHide(gameObject());
    // The zoom has only just started here; its length is returned so the hide can wait for it.
    // Zero means there is nothing to wait for.
    return UIAnimations::kHideZoomSeconds;
}

void Dialog::Dismiss() {
    if (!Enable()) return;
    if (UIManagerBase* m = UIManagerBase::GetInstance()) {
        m->DismissDialog(Key());
        return;
    }
    // Without a manager: the direct hide's steps, over several frames.
    InternalHide({});
}

} // namespace Quill
