// Touch routing.
#include "engine/ui/ui_camera.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

#include <map>
#include <vector>

namespace eng {
namespace {
// Weak references, because the target or scroll view can be destroyed while the finger is down;
// the pointer then reads as null and its events are skipped.
struct TouchState {
    UITouch touch;
    WeakRef<GameObject> target;
    WeakRef<GameObject> scroll;
};
std::map<int, TouchState>& Touches() {
    static std::map<int, TouchState> touches;
    return touches;
}

// Gathers the handlers before any is called, so a callback that adds components doesn't disturb
// the walk over components().
std::vector<UITouchHandler*> HandlersOf(GameObject* g) {
    std::vector<UITouchHandler*> out;
    if (!g) return out;
    for (const auto& c : g->components())
        if (!c->destroyed() && c->enabled())
            if (auto* h = dynamic_cast<UITouchHandler*>(c.get())) out.push_back(h);
    return out;
}

UIScrollView* ScrollOf(GameObject* g) { return g ? g->GetComponent<UIScrollView>() : nullptr; }

// Starts at the parent and passes over inactive or disabled scroll views, so an outer one can
// still take the drag.
GameObject* ScrollAround(GameObject* g) {
    for (GameObject* p = g ? g->parent() : nullptr; p; p = p->parent())
        if (UIScrollView* s = p->GetComponent<UIScrollView>())
            if (s->isActiveAndEnabled()) return p;
    return nullptr;
}

bool IsUnder(const GameObject* g, const GameObject* ancestor) {
    for (const GameObject* p = g; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}
} // namespace

Event<const std::string&, bool>& UICamera::keyEvent() {
    static Event<const std::string&, bool> ev;
    return ev;
}

// Lays out first so the test uses current positions, then walks the draw list backwards: what is
// drawn last is hit first. The point must lie inside both the widget's clip and its own rectangle.
GameObject* UICamera::HitTest(glm::vec2 pos, const GameObject* ignore) {
    UIRoot::LayoutAll();
    std::vector<UIDrawItem> items;
    UIRoot::CollectAll(items);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        UIWidget* w = it->widget;
        if (!w->raycastTarget() || !it->clip.Contains(pos) || !w->ScreenRect().Contains(pos)) continue;
        if (ignore && IsUnder(&w->gameObject(), ignore)) continue;
        return &w->gameObject();
    }
    return nullptr;
}

bool UICamera::IsPressed(int id) { return Touches().count(id) > 0; }

// Sends no release events; later moves and ends of the dropped ids find no entry and return false.
void UICamera::Reset() { Touches().clear(); }

Event<const std::string&>& UICamera::textEvent() {
    static Event<const std::string&> ev;
    return ev;
}

bool UICamera::TouchPixels(int id, phase ph, glm::vec2 pixels) { return Touch(id, ph, UIRoot::PixelsToUnits(pixels)); }

void UICamera::Key(const std::string& name, bool down) { keyEvent().Invoke(name, down); }

void UICamera::Text(const std::string& utf8) { textEvent().Invoke(utf8); }

void UICamera::ConnectInput() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    Input::Listener l;
    l.touch = [](const eng::Touch& t) {
        phase ph = phase::moved;
        switch (t.touchPhase) {
        case eng::Touch::phase::began: ph = phase::began; break;
        case eng::Touch::phase::ended: ph = phase::ended; break;
        case eng::Touch::phase::canceled: ph = phase::cancelled; break;
        // Any other input phase is passed on as a move.
        default: break;
        }
        return Touch(t.id, ph, t.refPosition);
    };
    l.key = [](eng::Key k, bool down) { Key(Input::KeyName(k), down); };
    l.text = [](const std::string& utf8) { Text(utf8); };
    Input::SetListener(std::move(l));
}

bool UICamera::Touch(int id, phase ph, glm::vec2 pos) {
    auto& touches = Touches();
    if (ph == phase::began) {
        if (touches.count(id)) Touch(id, phase::cancelled, pos); // a lost release: finish the old press
        TouchState st;
        st.touch.id = id;
        st.touch.pos = st.touch.start = pos;
        GameObject* target = HitTest(pos);
        st.target = target;
        // A target with its own scroll view becomes the scroll too; the `scroll != target` tests
        // below then keep it from getting each event twice.
        GameObject* scroll = ScrollOf(target) ? target : ScrollAround(target);
        st.scroll = scroll;
        // Stored before the handlers run, so IsPressed(id) is already true inside OnPress.
        touches[id] = st;
        for (UITouchHandler* h : HandlersOf(target)) h->OnPress(st.touch);
        if (scroll && scroll != target)
            if (UIScrollView* s = ScrollOf(scroll)) s->OnPress(st.touch);
        return target != nullptr;
    }
    auto it = touches.find(id);
    if (it == touches.end()) return false; // moves and releases of touches that began nowhere we know
    TouchState& st = it->second;
    const bool onWidget = st.target.get() != nullptr;
    st.touch.delta = pos - st.touch.pos;
    st.touch.pos = pos;
    GameObject* target = st.target.get();
    GameObject* scroll = st.scroll.get();
    if (ph == phase::moved) {
        // Measured from the start point and never reset. Moving from x 0 to 6 sends nothing; going
        // on to 9 passes the threshold of 8, and that first OnDrag carries a delta of 3, not 9.
        if (!st.touch.dragged && glm::length(pos - st.touch.start) > kDragThreshold) st.touch.dragged = true;
        if (!st.touch.dragged) return onWidget;
        bool kept = false;
        for (UITouchHandler* h : HandlersOf(target)) {
            h->OnDrag(st.touch);
            // Asked after OnDrag, so a handler that begins its drag in this very call already
            // holds back the scroll view.
            kept = kept || h->keepsDrag();
        }
        if (!kept && scroll && scroll != target)
            if (UIScrollView* s = ScrollOf(scroll)) s->OnDrag(st.touch);
        return onWidget;
    }
    // Copied because erasing the entry invalidates `st`. Erasing before the callbacks means they
    // see the touch as finished.
    const UITouch touch = st.touch;
    touches.erase(it);
    const bool cancelled = ph == phase::cancelled;
    // Both hit tests run before OnRelease, whose listeners may move or hide widgets. The surface
    // test ignores the target so a dropped item doesn't find itself; the tap test includes it, as
    // the target must still be topmost.
    GameObject* surface = cancelled ? nullptr : HitTest(pos, target);
    const bool tap = !cancelled && !touch.dragged && target && HitTest(pos) == target;
    for (UITouchHandler* h : HandlersOf(target)) h->OnRelease(touch, surface);
    if (scroll && scroll != target)
        if (UIScrollView* s = ScrollOf(scroll)) s->OnRelease(touch, surface);
    if (tap)
        for (UITouchHandler* h : HandlersOf(target)) h->OnTap(touch);
    return onWidget;
}

} // namespace eng
