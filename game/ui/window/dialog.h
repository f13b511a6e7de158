// Base of the framework's dialogs: they stack above every window (pop-up band), leave
// the others as they are, dim what is under them, zoom in when shown and zoom out before
// they hide.
#pragma once

#include "game/ui/window/ui_coroutine_window.h"

namespace eng {
class UIPanel;
}

namespace Quill {

class Dialog : public UICoroutineWindow {
public:
    eng::UIPanel* uiPanel = nullptr;
    bool isCancellable = true;
    bool isZoomInZoomOut = true;

    // Makes sure the dialog has a panel and forces the dialog settings, then OnAwakeInit.
    void Awake() override;
    void OnShowWindow(const WindowCoreData* data) override;
    float OnPreHideWindow() override;
    // Dialogs take the back key only where a dialog says so.
    void HandleKeyUp(int /*keyCode*/) override {}
    // Closes the dialog: through the manager's dialog stack, or by itself without one.
    // Nothing while the dialog is disabled (already closing).
    virtual void Dismiss();
};

} // namespace Quill
