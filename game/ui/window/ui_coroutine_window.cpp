// The hide routine of windows with a hide animation.
#include "game/ui/window/ui_coroutine_window.h"

#include "engine/core/routine.h"
#include "game/ui/window/ui_event_manager.h"
#include "game/ui/window/ui_manager_base.h"

namespace Quill {

namespace {
// The window may be destroyed while the routine waits: it is held weakly and the
// remaining steps are skipped when it has gone (the callback still runs, so a
// navigation waiting on it is not left half done).
eng::Routine HideSteps(eng::WeakRef<UIWindowBase> ref, std::function<void()> onFinish) {
    UIWindowBase* w = ref.get();
    if (!w) co_return;
    w->SetEnable(false);
    const float wait = w->OnPreHideWindow();
    co_await eng::WaitRealSeconds{wait};
    w = ref.get();
    if (w && !w->destroyed() && w->Enable()) {
        // Shown again while its animation played: it stays up.
        if (onFinish) onFinish();
    } else if (w && !w->destroyed()) {
        UIManagerBase* m = UIManagerBase::GetInstance();
        const int key = w->Key();
        if (m) m->HideWindow(key, w);
        else w->gameObject().SetActive(false);
        w->NotifyHidden();
        if (onFinish) onFinish();
        if (w->windowData.destroyAfterHide) {
            if (m) m->RemoveWindow(key, w);
            w->OnDestroyWindow();
        } else if (w->IsClonedCopy) {
            w->OnDestroyWindow();
        }
    } else if (onFinish) {
        onFinish();
    }
}
} // namespace

void UICoroutineWindow::InternalHide(std::function<void()> onFinish) {
    UIEventManager::Instance()->StartRoutine(HideSteps(eng::WeakRef<UIWindowBase>(this), std::move(onFinish)));
}

} // namespace Quill
