// The framework manager: roots, registration, showing, navigation, hiding, dialogs and
// the back key.
#include "game/ui/window/ui_manager_base.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/controls/binding_store.h"
#include "game/ui/window/ui_custom_defines.h"
#include "game/ui/window/ui_window_base.h"

#include <algorithm>
#include <climits>

namespace Quill {

namespace {
// Shows, navigates and hides windows, holding them by weak reference in a map of known windows, a
// map of shown ones and a dialog queue. ShowWindow finds or builds a window, then takes one of
// three ways: a dialog joins the queue, a DoNothing window opens beside the others, and the rest
// go through GoNextWindow, which hides the current window and shows the next from the hide's
// callback. FinishShow moves mCurrentState on and tells the listeners. InitUIManagerBase must run
// first, because windows are placed under the roots it makes.
constexpr const char* kColliderBg = "ColliderBg";

// Stands in for the editor-set mask atlas: its white region tinted dark.
const eng::Atlas& DefaultMaskAtlas() {
    static const eng::Atlas* atlas = new eng::Atlas("window-mask", 8, 8);
    return *atlas;
}

eng::Transform* MakeRoot(eng::Transform* under, const char* name) {
    eng::GameObject* g = under->gameObject().world().CreateObject(name, &under->gameObject());
    g->SetLayer(under->gameObject().layer());
    return &g->transform();
}

// Inactive panels count too. With no panel the result is INT_MAX and `any` is false, and the
// caller must then not compute a shift from it.
int LowestPanelDepth(UIWindowBase* w, bool* any) {
    int lowest = INT_MAX;
    for (eng::UIPanel* p : w->gameObject().GetComponentsInChildren<eng::UIPanel>(true)) lowest = std::min(lowest, p->depth());
    *any = lowest != INT_MAX;
    return lowest;
}

bool Owns(UIWindowBase* w, const eng::UIPanel* p) {
    for (const eng::Transform* t = &p->transform(); t; t = t->parent())
        if (t == &w->transform()) return true;
    return false;
}
} // namespace

UIManagerBase* UIManagerBase::GetInstance() {
    if (UIManagerBase* m = Instance()) return m;
    return eng::World::HasCurrent() ? eng::World::Current().FindObjectOfType<UIManagerBase>() : nullptr;
}

void UIManagerBase::InitUIManagerBase() {
    // The roots come before the window loop because RootFor hands them out there. Roots already
    // set are kept, so a second run makes no second set.
    if (!UIRoot) UIRoot = &transform();
    if (!UIFixedWidowRoot) UIFixedWidowRoot = MakeRoot(UIRoot, "UIFixedWidowRoot");
    if (!UIPopUpWindowRoot) UIPopUpWindowRoot = MakeRoot(UIRoot, "UIPopUpWindowRoot");
    if (!UINormalWindowRoot) UINormalWindowRoot = MakeRoot(UIRoot, "UINormalWindowRoot");
    if (!compareWindowFun)
        compareWindowFun = [](UIWindowBase* a, UIWindowBase* b) { return a->minDepth < b->minDepth; };
    for (UIWindowBase* w : gameObject().GetComponentsInChildren<UIWindowBase>(true)) {
        dicAllWindows[w->Key()] = w;
        w->transform().SetParent(RootFor(w->windowData.windowType), false);
        w->gameObject().SetActive(false);
    }
    if (MaskPanel) MaskPanel->SetActive(false);
}

eng::Transform* UIManagerBase::RootFor(UIWindowType type) const {
    switch (type) {
    case UIWindowType::Normal: return UINormalWindowRoot;
    case UIWindowType::Fixed: return UIFixedWidowRoot;
    case UIWindowType::Dialog: return UIPopUpWindowRoot;
    }
    return UIRoot;
}

UIWindowBase* UIManagerBase::MakeWindowReady(int id, bool copyIfExist, const std::string& templatePath) {
    auto load = [&]() -> UIWindowBase* {
        eng::GameObject* g = templatePath.empty() ? UICustomDefines::LoadById(world(), id)
                                                  : UICustomDefines::LoadByPath(world(), templatePath);
        if (!g) return nullptr;
        UIWindowBase* w = g->GetComponentInChildren<UIWindowBase>(true);
        if (!w) {
            eng::Log::Error("window template for id " + std::to_string(id) + " holds no window");
            world().Destroy(g);
            return nullptr;
        }
        w->transform().SetParent(RootFor(w->windowData.windowType), false);
        w->gameObject().SetActive(false);
        return w;
    };
    // A registered window that has gone gives null through its weak reference, so it is built
    // again and replaces the dead entry.
    UIWindowBase* w = GetGameWindow(id);
    if (!w) {
        w = load();
        if (!w) {
            eng::Log::Warning("neither the window id " + std::to_string(id) + " nor the path \"" + templatePath +
                              "\" gave a window");
        } else {
            dicAllWindows[id] = w;
        }
    } else if (w->gameObject().activeSelf() && copyIfExist) {
        if (UIWindowBase* copy = load()) {
            copy->IsClonedCopy = true;
            w = copy;
        }
    }
    if (!w) {
        eng::Log::Error("[window instance is null.]" + std::to_string(id));
        return nullptr;
    }
    AddColliderBgForWindow(w);
    return w;
}

void UIManagerBase::AddColliderBgForWindow(UIWindowBase* w) {
    const UIWindowColliderMode mode = w->windowData.colliderMode;
    if (mode == UIWindowColliderMode::None) return;
    for (eng::Transform* c : w->transform().children())
        if (c->gameObject().name() == kColliderBg) return; // made on an earlier show
    eng::GameObject* bg = world().CreateObject(kColliderBg, &w->gameObject());
    auto* s = bg->AddComponent<eng::UISprite>();
    s->SetSprite(maskAtlas ? maskAtlas : &DefaultMaskAtlas(), kMaskSprite);
    s->SetSize({4000.0f, 4000.0f}); // the whole screen at any aspect
    s->SetDepth(-1000);             // behind everything of its window
    s->SetColor({0.0f, 0.0f, 0.0f, mode == UIWindowColliderMode::WithBg ? w->windowData.colliderAlpha : 0.0f});
    s->SetRaycastTarget(true);
    w->OnAddColliderBg(bg);
}

// Puts the window above the other showing panels of its band and never below the band's floor. Its
// panels all move by one shift, which keeps their order among themselves. Example: dialogs start
// at 150; if another showing dialog's highest panel is at 153, the target is 154, and a window
// with panels at 2 and 5 shifts by 152, to 154 and 157.
void UIManagerBase::AdjustBaseWindowDepth(UIWindowBase* w) {
    const UIWindowType type = w->windowData.windowType;
    const int floor = type == UIWindowType::Dialog  ? popUpWindowDepth
                      : type == UIWindowType::Fixed ? fixedWindowDepth
                                                    : normalWindowDepth;
    // The highest depth among the showing windows of the band, this one left out.
    int highest = INT_MIN;
    // The window's own panels must be left out: if they counted, showing an already active window
    // again would push it higher every time.
    if (eng::Transform* root = RootFor(type))
        for (eng::UIPanel* p : root->gameObject().GetComponentsInChildren<eng::UIPanel>(false))
            if (!Owns(w, p)) highest = std::max(highest, p->depth());
    const int target = highest == INT_MIN ? floor : std::max(floor, highest + 1);
    bool any = false;
    const int lowest = LowestPanelDepth(w, &any);
    if (any && lowest != target)
        for (eng::UIPanel* p : w->gameObject().GetComponentsInChildren<eng::UIPanel>(true))
            p->SetDepth(p->depth() + (target - lowest));
    w->minDepth = target;
}

UIWindowBase* UIManagerBase::ShowWindow(int id, const WindowCoreData* showData, const std::string& templatePath) {
    // Testing with count first keeps operator[] from adding an empty entry. The dialog branch
    // below does not enter its window in this map, so a dialog asked for again takes the full
    // path.
    if (UIWindowBase* shown = dicShownWindows.count(id) ? dicShownWindows[id].get() : nullptr) {
        eng::Log::Info("window is already showing. call function show again:" + std::to_string(id));
        shown->OnShowWindow(showData);
        return shown;
    }
    UIWindowBase* w = MakeWindowReady(id, false, templatePath);
    if (!w) return nullptr;
    if (id < 1) id = w->Key();
    if (showData) {
        // Only these four fields come from the caller; the others, such as destroyAfterHide and
        // colliderMode, stay as the window has them.
        w->windowData.adjustDepthWhenShow = showData->adjustDepthWhenShow;
        w->windowData.showMode = showData->showMode;
        w->windowData.data = showData->data;
        w->windowData.windowType = showData->windowType;
    }
    if (w->windowData.windowType == UIWindowType::Dialog) {
        AdjustBaseWindowDepth(w);
        w->gameObject().SetActive(true);
        w->SetEnable(true);
        w->OnShowWindow(&w->windowData);
        // A dialog shown again while it is up moves to the top instead of being stacked twice.
        std::erase_if(dialogQueue, [w](const eng::WeakRef<UIWindowBase>& r) { return r.get() == w; });
        dialogQueue.emplace_back(w);
        return w;
    }
    if (w->windowData.adjustDepthWhenShow) AdjustBaseWindowDepth(w);
    // DoNothing leaves the other windows and mCurrentState alone. The other modes navigate, and
    // when the current window hides over several frames, ShowWindow returns before the new one is
    // up.
    if (w->windowData.showMode == UIWindowShowMode::DoNothing) {
        w->InternalShow(this, false, &w->windowData);
        dicShownWindows[id] = w;
    } else {
        GoNextWindow(id, w, &w->windowData);
    }
    return w;
}

void UIManagerBase::ShowWindowDelay(float delayTime, int id, const WindowCoreData* showData) {
    // The show data is copied, so the caller's pointer need not outlive this call. A delay of zero
    // falls due at the next Update.
    mDelayed = Delayed{eng::Time::unscaledTime() + delayTime, id,
                       showData ? std::optional<WindowCoreData>(*showData) : std::nullopt};
}

void UIManagerBase::FinishShow(UIWindowBase* w, bool isBack, const WindowCoreData* showData) {
    UIWindowBase* pre = mCurrentState.get();
    // The window is shown before it is recorded, so during InternalShow mCurrentState still names
    // the previous window. Listeners run last and see the new state.
    w->InternalShow(this, isBack, showData ? showData : &w->windowData);
    w->transform().SetLocalPosition({0, 0, 0});
    dicShownWindows[w->Key()] = w;
    mCurrentState = w;
    NotifyStateChange(pre);
}

void UIManagerBase::GoNextWindow(int id, UIWindowBase* next, const WindowCoreData* showData) {
    UIWindowBase* cur = mCurrentState.get();
    if (!next || next == cur) return;
    eng::Log::Info("change to next state: current=[" + (cur ? cur->gameObject().name() : std::string("none")) +
                   "] next=" + next->gameObject().name());
    // The show data is copied: the hide before the show may take several frames.
    std::optional<WindowCoreData> data = showData ? std::optional<WindowCoreData>(*showData) : std::nullopt;
    eng::WeakRef<UIWindowBase> nextRef(next);
    auto show = [this, nextRef, data, id] {
        // If the next window is destroyed during the hide, nothing is shown and mCurrentState does
        // not move on.
        if (UIWindowBase* n = nextRef.get()) {
            FinishShow(n, false, data ? &*data : nullptr);
            // FinishShow files the window under its own key. One asked for by another id is filed
            // there too, so that ShowWindow and IsShown find it: key 3 asked for as 7 gives
            // entries 3 and 7.
            if (id != n->Key()) dicShownWindows[id] = n;
        }
    };
    if (!cur) {
        show();
        return;
    }
    // The snapshot is taken before InternalHide, which may empty dicShownWindows straight away.
    // Fixed windows are left out, and the default order stores the keys lowest depth first.
    WindowNavigationData nav;
    nav.id = cur->Key();
    std::vector<UIWindowBase*> shown;
    for (auto& [k, ref] : dicShownWindows)
        if (UIWindowBase* s = ref.get(); s && s->windowData.windowType != UIWindowType::Fixed) shown.push_back(s);
    std::stable_sort(shown.begin(), shown.end(), compareWindowFun);
    for (UIWindowBase* s : shown) nav.oldShowTargets.push_back(s->Key());
    next->SetNavigationData(nav);
    cur->InternalHide(show);
}

void UIManagerBase::GoPreWindow(const WindowCoreData* showData) {
    UIWindowBase* cur = mCurrentState.get();
    if (!cur) return;
    if (!cur->NavigationData()) {
        eng::Log::Info("window " + cur->gameObject().name() + " has no way back");
        return;
    }
    // Made ready before the current window hides, so a failed build leaves the current one up.
    UIWindowBase* pre = MakeWindowReady(cur->NavigationData()->id, false, "");
    if (!pre) return;
    std::optional<WindowCoreData> data = showData ? std::optional<WindowCoreData>(*showData) : std::nullopt;
    eng::WeakRef<UIWindowBase> preRef(pre);
    cur->InternalHide([this, preRef, data] {
        if (UIWindowBase* p = preRef.get()) FinishShow(p, true, data ? &*data : nullptr);
    });
}

// Takes the window out of the shown map and the dialog queue but leaves it in dicAllWindows, so a
// later show can reuse it.
void UIManagerBase::HideWindow(int id, UIWindowBase* window) {
    if (window) window->gameObject().SetActive(false);
    dicShownWindows.erase(id);
    // A hidden dialog no longer takes the back key.
    std::erase_if(dialogQueue, [window](const eng::WeakRef<UIWindowBase>& r) { return !r || r.get() == window; });
}

void UIManagerBase::RemoveWindow(int id, UIWindowBase* window) {
    auto it = dicAllWindows.find(id);
    // With a window given, the entry goes only if it holds that window or a dead reference, so
    // another window registered under the same id stays. A null window removes the entry whatever
    // it holds.
    if (it != dicAllWindows.end() && (!window || !it->second || it->second.get() == window)) dicAllWindows.erase(it);
}

void UIManagerBase::HideAllShowingWindow(bool includeFixed) {
    // Gathered first, so the map is not being walked while NotifyHidden runs, and held weakly, so
    // a window that goes away in the meantime is skipped.
    std::vector<std::pair<int, eng::WeakRef<UIWindowBase>>> hide;
    for (auto& [k, ref] : dicShownWindows)
        if (UIWindowBase* w = ref.get(); w && (includeFixed || w->windowData.windowType != UIWindowType::Fixed))
            hide.emplace_back(k, ref);
    for (auto& [k, ref] : hide) {
        if (UIWindowBase* w = ref.get()) {
            w->SetEnable(false);
            w->gameObject().SetActive(false);
            w->NotifyHidden();
        }
    }
    for (auto& [k, ref] : hide) dicShownWindows.erase(k);
    std::erase_if(dicShownWindows, [](const auto& kv) { return !kv.second; });
}

void UIManagerBase::DestroyAllWindow() {
    // The maps and the queue are emptied before the first OnDestroyWindow, so code run from there
    // finds nothing still registered. mCurrentState is left as it is; ClearUIManager resets it.
    auto all = dicAllWindows;
    dicAllWindows.clear();
    dicShownWindows.clear();
    dialogQueue.clear();
    for (auto& [k, ref] : all)
        if (UIWindowBase* w = ref.get(); w && !w->destroyed()) w->OnDestroyWindow();
}

void UIManagerBase::DestroyAllShowingWindow() {
    auto shown = dicShownWindows;
    dicShownWindows.clear();
    for (auto& [k, ref] : shown) {
        dicAllWindows.erase(k);
        if (UIWindowBase* w = ref.get(); w && !w->destroyed()) w->OnDestroyWindow();
    }
}

void UIManagerBase::ClearUIManager() {
    DestroyAllWindow();
    mCurrentState.reset();
    mDelayed.reset();
    UIWindowBase::_dicTempWindow().clear();
}

UIWindowBase* UIManagerBase::GetGameWindow(int id) const {
    auto it = dicAllWindows.find(id);
    return it == dicAllWindows.end() ? nullptr : it->second.get();
}

void UIManagerBase::PruneDialogs() {
    std::erase_if(dialogQueue, [](const eng::WeakRef<UIWindowBase>& r) { return !r || r->destroyed(); });
}

void UIManagerBase::DismissDialog(int dialogKey) {
    // The queue is settled before the hide runs: a hide (or a callback) that shows or
    // dismisses dialogs changes the queue, which must then not be mid-walk.
    PruneDialogs();
    // Walks from the newest, so of several dialogs with the same key the top one goes. A key that
    // matches none changes nothing.
    for (std::size_t i = dialogQueue.size(); i-- > 0;) {
        UIWindowBase* d = dialogQueue[i].get();
        if (d->Key() != dialogKey) continue;
        // Copied because the erase removes the queue's own reference. Leaving the queue before the
        // hide means the dialog gives up the back key at once, even while its hide animation
        // plays.
        eng::WeakRef<UIWindowBase> ref = dialogQueue[i];
        dialogQueue.erase(dialogQueue.begin() + static_cast<std::ptrdiff_t>(i));
        ref->InternalHide({});
        return;
    }
}

void UIManagerBase::HandleBackKey() {
    PruneDialogs();
    if (!dialogQueue.empty()) {
        eng::WeakRef<UIWindowBase> newest = dialogQueue.back(); // the key may dismiss it
        // The newest dialog gets the key whether or not it acts on it, and the current window is
        // not asked as well.
        newest->HandleKeyUp(kBackKey);
        return;
    }
    if (UIWindowBase* cur = mCurrentState.get(); cur && cur->Enable()) cur->HandleKeyUp(kBackKey);
}

void UIManagerBase::Update() {
    // The back key: the bound pause key (Escape unless rebound), Backspace, or the pad's B.
    if (BindingStore::Released(ControlAction::id::pause) || eng::Input::GetKeyUp(eng::Key::Backspace) ||
        eng::Input::GetPadButtonUp(eng::PadButton::B))
        HandleBackKey();
    if (mDelayed && eng::Time::unscaledTime() >= mDelayed->due) {
        // Moved out and cleared before the show, so that a ShowWindowDelay call made during it is
        // not wiped.
        Delayed d = std::move(*mDelayed);
        mDelayed.reset();
        ShowWindow(d.id, d.data ? &*d.data : nullptr);
    }
}

void UIManagerBase::UnRegisterStateChangeListener(int token) {
    std::erase_if(mStateListeners, [token](const auto& l) { return l.first == token; });
}

void UIManagerBase::NotifyStateChange(UIWindowBase* preState) {
    UIWindowBase* now = mCurrentState.get();
    // Walking the copy also means that a listener removed during this round is still called in it,
    // and one added waits for the next change.
    auto listeners = mStateListeners; // a listener may unregister itself
    for (auto& [token, fn] : listeners)
        if (fn) fn(preState, now);
    OnStateChange(preState, now);
}

UIWindowBase* UIManagerBase::StaticShow(const std::string& templatePath, int windowId, bool singleInstance,
                                        bool addBgCollider) {
    auto& table = UIWindowBase::_dicTempWindow();
    // Without singleInstance each call builds a new window and does not store it. A stored window
    // that has gone is built again.
    UIWindowBase* w = singleInstance && table.count(templatePath) ? table[templatePath].get() : nullptr;
    if (!w) {
        eng::GameObject* g = UICustomDefines::LoadByPath(world(), templatePath);
        w = g ? g->GetComponentInChildren<UIWindowBase>(true) : nullptr;
        if (!w) {
            if (g) world().Destroy(g);
            eng::Log::Warning("neither the window id " + std::to_string(windowId) + " nor the path \"" + templatePath +
                              "\" gave a window");
            return nullptr;
        }
        w->transform().SetParent(UITempWindowRoot ? UITempWindowRoot : UIRoot, false);
        if (singleInstance) table[templatePath] = w;
    }
    // The changed mode stays with the window, so a reused one keeps its collider on later calls
    // that do not ask for it.
    if (addBgCollider && w->windowData.colliderMode == UIWindowColliderMode::None)
        w->windowData.colliderMode = UIWindowColliderMode::Normal;
    AddColliderBgForWindow(w);
    w->ShowDirectly(&w->windowData);
    return w;
}

std::vector<UIWindowBase*> UIManagerBase::ShownWindows() const {
    std::vector<UIWindowBase*> out;
    // The result is in key order, not the order of showing, and a window filed under two ids
    // appears twice.
    for (auto& [k, ref] : dicShownWindows)
        if (UIWindowBase* w = ref.get()) out.push_back(w);
    return out;
}

std::vector<UIWindowBase*> UIManagerBase::Dialogs() const {
    std::vector<UIWindowBase*> out;
    for (const auto& ref : dialogQueue)
        if (UIWindowBase* w = ref.get(); w && !w->destroyed()) out.push_back(w);
    return out;
}

bool UIManagerBase::IsShown(int id) const {
    auto it = dicShownWindows.find(id);
    return it != dicShownWindows.end() && it->second;
}

} // namespace Quill
