// Base of every window of the framework: its settings, its way back, its show and hide
// hooks, and the operations the manager drives it through. A window lives on a game
// object under one of the manager's roots; hidden windows are inactive but stay registered.
#pragma once

#include "engine/core/component.h"
#include "game/ui/window/window_core_data.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Quill {

class UIManagerBase;

class UIWindowBase : public eng::Component {
public:
    // True for a window made by copying one that was already showing.
    bool IsClonedCopy = false;
    WindowCoreData windowData;
    int minDepth = 0; // lowest panel depth last given by the manager

    virtual const std::optional<WindowNavigationData>& NavigationData() const { return navigationData; }
    virtual void SetNavigationData(std::optional<WindowNavigationData> nav) { navigationData = std::move(nav); }
    virtual bool Enable() const { return isEnable; }
    virtual void SetEnable(bool on) { isEnable = on; }

    void Awake() override { OnAwakeInit(); }

    virtual int Key() const = 0;
    virtual void OnAwakeInit() = 0;
    virtual void OnShowWindow(const WindowCoreData* data) = 0;
    virtual void OnReShowWindow(const WindowCoreData* data) { OnShowWindow(data); }
    // Seconds the hide animation needs before the window goes.
    virtual float OnPreHideWindow() { return 0.0f; }
    virtual void OnHideWindow() {}
    // Runs the destroy hooks and destroys the window's object (at the end of the frame).
    virtual void OnDestroyWindow();
    virtual void OnBeforeDestroyWindow() {}
    virtual void OnAddColliderBg(eng::GameObject* /*bg*/) {}
    // Goes back through the manager when there is a way back, else acts as the back key.
    virtual void BackWindow();
    // The back key (code 27) and other keys released while this window has them.
    virtual void HandleKeyUp(int /*keyCode*/) {}
    // Shows the window in place: hides or destroys the others as its show mode says,
    // activates it and calls its show hook (the re-show hook when going back).
    virtual void InternalShow(UIManagerBase* manager, bool isBack, const WindowCoreData* showData);
    // Hides the window; `onFinish` runs once it is hidden (after its animation, if any).
    virtual void InternalHide(std::function<void()> onFinish) = 0;
    // Show and hide outside the navigation.
    virtual void ShowDirectly(const WindowCoreData* showData);
    virtual void HideDirectly();

    // Shows another window, hiding the others.
    UIWindowBase* GoNextWindow(int id);
    void SetOnHideAction(std::function<void()> fn) { onHideWindowAction = std::move(fn); }
    void SetOnDestroyAction(std::function<void()> fn) { onDestroyAction = std::move(fn); }

    // Windows shown by template path outside the id table, by path (UIManagerBase::StaticShow).
    static std::map<std::string, eng::WeakRef<UIWindowBase>>& _dicTempWindow();

    // Every hide path ends here: the hide hook, then the hide callback.
    void NotifyHidden() {
        OnHideWindow();
        if (onHideWindowAction) onHideWindowAction();
    }

protected:
    std::optional<WindowNavigationData> navigationData;
    bool isEnable = false;
    std::function<void()> onHideWindowAction;
    std::function<void()> onDestroyAction;
};

} // namespace Quill
