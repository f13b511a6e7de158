// The window framework's manager, one per scene: registers the windows under its root,
// keeps them in three depth bands (normal, fixed, pop-up), shows them by id with a show
// mode, keeps a one-deep way back, stacks dialogs and routes the back key to the newest
// live dialog, else to the current window.
#pragma once

#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"
#include "game/ui/window/window_core_data.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Atlas;
class Transform;
} // namespace eng

namespace Quill {

class UIWindowBase;

class UIManagerBase : public eng::SSingleton<UIManagerBase> {
public:
    static constexpr int normalWindowDepth = 2;
    static constexpr int fixedWindowDepth = 100;
    static constexpr int popUpWindowDepth = 150;
    static constexpr int kBackKey = 27;
    static constexpr const char* kMaskSprite = "Mask02";

    using StateChange = std::function<void(UIWindowBase* preWindow, UIWindowBase* currentState)>;
    using WindowOrder = std::function<bool(UIWindowBase* a, UIWindowBase* b)>;

    // The scene's manager, found lazily (none when the scene has none).
    static UIManagerBase* GetInstance();

    // Editor-set roots; the missing ones are made by InitUIManagerBase.
    eng::Transform* UIRoot = nullptr;
    eng::Transform* UINormalWindowRoot = nullptr;
    eng::Transform* UIPopUpWindowRoot = nullptr;
    eng::Transform* UIFixedWidowRoot = nullptr;
    eng::Transform* UITempWindowRoot = nullptr;
    eng::GameObject* MaskPanel = nullptr;
    const eng::Atlas* maskAtlas = nullptr;
    // Orders the shown windows of a navigation snapshot (default: by lowest panel depth).
    WindowOrder compareWindowFun;

    // Windows under the manager must exist when it is added (it registers them then).
    void Awake() override { InitUIManagerBase(); }
    void Update() override;

    void InitUIManagerBase();

    UIWindowBase* ShowWindow(int id, const WindowCoreData* showData = nullptr, const std::string& templatePath = "");
    // Shows after `delayTime` seconds of real time; a newer call cancels the pending one.
    void ShowWindowDelay(float delayTime, int id, const WindowCoreData* showData = nullptr);
    void GoNextWindow(int id, UIWindowBase* uiNextState, const WindowCoreData* showData);
    void GoPreWindow(const WindowCoreData* showData = nullptr);
    void HideWindow(int id, UIWindowBase* window);
    void RemoveWindow(int id, UIWindowBase* window);
    void HideAllShowingWindow(bool includeFixed = false);
    void DestroyAllWindow();
    void DestroyAllShowingWindow();
    void ClearUIManager();
    UIWindowBase* GetGameWindow(int id) const;
    // Hides the newest showing dialog with that key.
    void DismissDialog(int dialogKey);
    // The back key: the newest live dialog, else the current window when it is enabled.
    void HandleBackKey();

    int RegisterStateChangeListener(StateChange action) { mStateListeners.emplace_back(++mNextListener, std::move(action)); return mNextListener; }
    void UnRegisterStateChangeListener(int token);
    void NotifyStateChange(UIWindowBase* preState);
    virtual void OnStateChange(UIWindowBase* /*preWindow*/, UIWindowBase* /*currentState*/) {}
    // Framework events by name (button clicks without a listener arrive here).
    virtual void DispatchEvent(const std::string& /*eventName*/, int /*id*/) {}

    // Shows a window made from a template path, kept in the class-wide table of such
    // windows; `singleInstance` reuses the one already made.
    UIWindowBase* StaticShow(const std::string& templatePath, int windowId, bool singleInstance = true,
                             bool addBgCollider = false);

    // What the framework holds, for tests, the console and the state dump.
    UIWindowBase* currentState() const { return mCurrentState.get(); }
    std::vector<UIWindowBase*> ShownWindows() const;
    std::vector<UIWindowBase*> Dialogs() const; // oldest first, live ones only
    bool IsShown(int id) const;
    bool hasDelayedShow() const { return mDelayed.has_value(); }

private:
    UIWindowBase* MakeWindowReady(int id, bool copyIfExist, const std::string& templatePath);
    eng::Transform* RootFor(UIWindowType type) const;
    void AdjustBaseWindowDepth(UIWindowBase* window);
    void AddColliderBgForWindow(UIWindowBase* window);
    void FinishShow(UIWindowBase* window, bool isBack, const WindowCoreData* showData);
    void PruneDialogs();

    struct Delayed {
        double due;
        int id;
        std::optional<WindowCoreData> data;
    };

    std::map<int, eng::WeakRef<UIWindowBase>> dicAllWindows;
    std::map<int, eng::WeakRef<UIWindowBase>> dicShownWindows;
    eng::WeakRef<UIWindowBase> mCurrentState;
    std::vector<eng::WeakRef<UIWindowBase>> dialogQueue; // newest last
    std::vector<std::pair<int, StateChange>> mStateListeners;
    int mNextListener = 0;
    std::optional<Delayed> mDelayed;
};

} // namespace Quill
