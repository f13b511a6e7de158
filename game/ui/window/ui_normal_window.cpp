// The immediate hide.
#include "game/ui/window/ui_normal_window.h"

#include "game/ui/window/ui_manager_base.h"

namespace Quill {

// Hides within the call: the shown windows go first, then onFinish runs, and a window marked
// destroyAfterHide is unregistered and destroyed only after that.
void UINormalWindow::InternalHide(std::function<void()> onFinish) {
    OnPreHideWindow();
    UIManagerBase* m = UIManagerBase::GetInstance();
    if (m) m->HideAllShowingWindow(windowData.hideTopBar);
    if (onFinish) onFinish();
    if (windowData.destroyAfterHide) {
        if (m) m->RemoveWindow(Key(), this);
        OnDestroyWindow();
    }
}

} // namespace Quill
