// Screen scale, root registry, layout pass and draw-order gathering.
#include "engine/ui/ui_root.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_drag_drop_item.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {
// Keeps the drawable size and the list of live roots, both shared by all roots, and derives the UI
// scale from that size. Layout walks each tree to place anchors and grids; collection walks it
// again, carrying clip, alpha and panel keys downwards, and emits one item per enabled widget.
// CollectAll then sorts the items of all roots together, so layout should have run before it for
// positions to be current.
glm::ivec2& Pixels() {
    static glm::ivec2 px{800, 480};
    return px;
}
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}

// State inherited from the panels above. CollectTree takes it by value, so a panel's changes reach
// its own subtree and not its siblings.
struct Context {
    UIRect clip;
    float alpha;
    long panelDepth;
    int panelOrder;
};

void LayoutTree(GameObject& g, glm::vec2 screen) {
    if (!g.activeInHierarchy()) return;
    for (const auto& c : g.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        // The anchor is applied before the children are visited, so they are laid out under a
        // parent already in place.
        if (auto* a = dynamic_cast<UIAnchor*>(c.get())) a->Apply(screen);
    }
    for (Transform* t : g.transform().children()) LayoutTree(t->gameObject(), screen);
    // Grids after their children so new children are in place this frame.
    if (UIGrid* grid = g.GetComponent<UIGrid>())
        if (grid->enabled()) grid->RepositionIfChanged();
}

void CollectTree(GameObject& g, Context ctx, std::vector<UIDrawItem>& out, int& panelCounter, int& order) {
    if (!g.activeInHierarchy() || g.destroyed()) return;
    const glm::vec3 s = g.transform().localScale();
    // The whole subtree is skipped here, while LayoutTree has no such test and still arranges it.
    if (s.x == 0.0f || s.y == 0.0f) return; // hidden by scale: keeps running, draws nothing
    UIPanel* panel = nullptr;
    UIDragDropItem* drag = nullptr;
    // Panel and drag item are found before any widget is emitted, so a widget on the same object
    // gets their clip and depth whatever the component order.
    for (const auto& c : g.components()) {
        if (c->destroyed()) continue;
        if (!panel) panel = dynamic_cast<UIPanel*>(c.get());
        if (!drag) drag = dynamic_cast<UIDragDropItem*>(c.get());
    }
    if (panel && panel->enabled()) {
        // The depth replaces the outer panel's instead of adding to it, so a nested panel with a
        // lower depth draws beneath its parent.
        ctx.panelDepth = panel->depth();
        // Numbering in tree order keeps panels of equal depth apart: all widgets of one draw
        // before those of the next.
        ctx.panelOrder = ++panelCounter;
        ctx.alpha *= panel->alpha();
        if (panel->clipping()) ctx.clip = ctx.clip.Intersect(panel->ClipRect());
    }
    if (drag && drag->dragging()) {
        // A dragged item floats over everything, unclipped, until it is dropped.
        ctx.panelDepth = std::numeric_limits<int>::max();
        // A fresh number keeps two items dragged at once from interleaving. Alpha is left alone,
        // so fades from the panels above still apply.
        ctx.panelOrder = ++panelCounter;
        const glm::vec2 screen = UIRoot::screenSize();
        ctx.clip = {0, 0, screen.x, screen.y};
    }
    for (const auto& c : g.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* w = dynamic_cast<UIWidget*>(c.get()))
            out.push_back({w, ctx.clip, ctx.alpha, ctx.panelDepth, ctx.panelOrder, w->depth(), order++});
    }
    for (Transform* t : g.transform().children()) CollectTree(t->gameObject(), ctx, out, panelCounter, order);
}
} // namespace

// At least one pixel each way, so pixelsPerUnit is never zero and can be divided by.
void UIRoot::SetScreenPixels(int width, int height) { Pixels() = {std::max(1, width), std::max(1, height)}; }
glm::ivec2 UIRoot::screenPixels() { return Pixels(); }

float UIRoot::pixelsPerUnit() {
    const glm::ivec2 px = Pixels();
    // The tighter axis decides: 1600 x 720 pixels gives min(2, 1.5) = 1.5, making the screen about
    // 1067 x 480 units.
    return std::min(px.x / kReferenceWidth, px.y / kReferenceHeight);
}

glm::vec2 UIRoot::screenSize() { return glm::vec2(Pixels()) / pixelsPerUnit(); }

const std::vector<UIRoot*>& UIRoot::roots() { return Roots(); }

void UIRoot::Awake() {
    Roots().push_back(this);
    UICamera::ConnectInput();
}

void UIRoot::Update() { Input::Poll(); }

void UIRoot::OnDestroy() { std::erase(Roots(), this); }

void UIRoot::Layout() {
    if (isActiveAndEnabled()) LayoutTree(gameObject(), screenSize());
}

void UIRoot::LayoutAll() {
    for (UIRoot* r : Roots()) r->Layout();
}

void UIRoot::Collect(std::vector<UIDrawItem>& out, int& panelCounter) const {
    if (!isActiveAndEnabled()) return;
    const glm::vec2 screen = screenSize();
    // Continues from the items already gathered, so order stays unique across roots.
    int order = static_cast<int>(out.size());
    CollectTree(gameObject(), {{0, 0, screen.x, screen.y}, 1.0f, 0, ++panelCounter}, out, panelCounter, order);
}

void UIRoot::CollectAll(std::vector<UIDrawItem>& out) {
    out.clear();
    int panels = 0;
    for (UIRoot* r : Roots()) r->Collect(out, panels);
    // std::sort is not stable; the unique order as last key makes the result the same every frame.
    std::sort(out.begin(), out.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.panelOrder != b.panelOrder) return a.panelOrder < b.panelOrder;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
}

} // namespace eng
