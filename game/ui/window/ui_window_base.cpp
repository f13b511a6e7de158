// The window base: show, direct hide, destroy and the way back.
#include "game/ui/window/ui_window_base.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ui/window/ui_manager_base.h"

namespace Quill {

// Moves a window between shown, hidden and destroyed, with the manager handling the other windows
// and the way back. InternalShow first clears the others as the show mode asks, while ShowDirectly
// leaves them alone. HideDirectly ends in OnDestroyWindow for windows that must not outlive their
// hiding.
std::map<std::string, eng::WeakRef<UIWindowBase>>& UIWindowBase::_dicTempWindow() {
    static std::map<std::string, eng::WeakRef<UIWindowBase>> table;
    return table;
}

void UIWindowBase::OnDestroyWindow() {
    OnBeforeDestroyWindow();
    if (onDestroyAction) onDestroyAction();
    world().Destroy(&gameObject());
}

// Without navigation data the key goes to HandleKeyUp, which does nothing unless a subclass
// overrides it.
void UIWindowBase::BackWindow() {
    if (navigationData) {
        if (UIManagerBase* m = UIManagerBase::GetInstance()) m->GoPreWindow();
        return;
    }
    HandleKeyUp(UIManagerBase::kBackKey);
}

void UIWindowBase::InternalShow(UIManagerBase* manager, bool isBack, const WindowCoreData* showData) {
    // Show data wins outright: a record with showMode left at its default hides the others even if
    // windowData says DoNothing.
    const UIWindowShowMode mode = showData ? showData->showMode : windowData.showMode;
    if (manager) {
        if (mode == UIWindowShowMode::HideOtherWindow) manager->HideAllShowingWindow(false);
        else if (mode == UIWindowShowMode::DestoryOtherWindow) manager->DestroyAllShowingWindow();
    }
    gameObject().SetActive(true);
    SetEnable(true);
    if (isBack) OnReShowWindow(showData);
    else OnShowWindow(showData);
}

void UIWindowBase::ShowDirectly(const WindowCoreData* showData) {
    gameObject().SetActive(true);
    SetEnable(true);
    OnShowWindow(showData);
}

void UIWindowBase::HideDirectly() {
    SetEnable(false);
    // The returned animation time is ignored, so hiding goes on at once.
    OnPreHideWindow();
    UIManagerBase* m = UIManagerBase::GetInstance();
    if (m) m->HideWindow(Key(), this);
    else gameObject().SetActive(false);
    NotifyHidden();
    // Tested before IsClonedCopy, so a copy with this flag set is still destroyed only once.
    if (windowData.destroyAfterHide) {
        if (m) m->RemoveWindow(Key(), this);
        OnDestroyWindow();
    } else if (IsClonedCopy) {
        OnDestroyWindow();
    }
}

UIWindowBase* UIWindowBase::GoNextWindow(int id) {
    UIManagerBase* m = UIManagerBase::GetInstance();
    if (!m) return nullptr;
    WindowCoreData fresh;
    fresh.showMode = UIWindowShowMode::HideOtherWindow;
    return m->ShowWindow(id, &fresh);
}

} // namespace Quill
