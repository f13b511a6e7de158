// Gallery scene layout.
#include "engine/ui/ui_gallery.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"
#include "engine/ui/icon_painter.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_drag_drop_item.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_toggle.h"

#include <algorithm>
#include <string>

namespace eng {
namespace {
// Builds a demonstration screen of UI widgets and reports what is on screen to the state dump.
// Register hooks both up: the scene step resets the tap counter and calls Build, and the dump
// section lays out the UI and describes the widgets left after clipping. Build composes objects
// with the Make, Sprite and Label helpers, taking icons from the atlas that Icons paints once. The
// counter is a static shared by the button's handler, the scene reset and the dump, so a tap shows
// up in both label and dump.
int& Counter() {
    static int n = 0;
    return n;
}

// Positions are local to the parent. Objects that get an anchor pass zero here, since the anchor
// places them.
GameObject* Make(World& w, const std::string& name, GameObject* parent, glm::vec2 pos) {
    GameObject* g = w.CreateObject(name, parent);
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

UISprite* Sprite(GameObject* g, const std::string& sprite, glm::vec2 size, int depth = 0) {
    auto* s = g->AddComponent<UISprite>();
    s->SetSprite(&UIGallery::Icons(), sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
}

// The default depth 5 lifts text over the button and frame sprites, which use 1.
UILabel* Label(GameObject* g, const std::string& text, glm::vec2 size, int fontSize, int depth = 5) {
    auto* l = g->AddComponent<UILabel>();
    l->SetText(text);
    l->SetSize(size);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    return l;
}

void Build(World& w) {
    GameObject* root = w.CreateObject("UIGallery");
    root->AddComponent<UIRoot>();
    GameObject* bgObj = Make(w, "GalleryBackground", root, {0, 0});
    bgObj->AddComponent<UIAnchor>()->Set(UIAnchor::side::center, {0, 0});
    auto* bg = Sprite(bgObj, "panel", {2400, 1200}, -10);
    bg->SetColor({0.1f, 0.25f, 0.35f, 1});

    GameObject* title = Make(w, "GalleryTitle", root, {0, 0});
    title->AddComponent<UIAnchor>()->Set(UIAnchor::side::top, {0, 24});
    auto* tl = Label(title, "界面组件展示", {400, 36}, 28);
    tl->SetEffect(UILabel::effect::outline, {0, 0, 0, 1}, 1.5f);

    // Counter button and its label.
    GameObject* btn = Make(w, "GalleryButton", root, {0, 0});
    btn->AddComponent<UIAnchor>()->Set(UIAnchor::side::topLeft, {90, 80});
    Sprite(btn, "button", {140, 48}, 1)->SetType(UISprite::type::sliced);
    // UIFocus::Candidates skips widgets that are not raycast targets, so the pad could not reach
    // the button without this.
    btn->GetComponent<UISprite>()->SetRaycastTarget(true);
    Label(Make(w, "GalleryButtonText", btn, {0, 0}), "点我", {140, 48}, 22);
    auto* button = btn->AddComponent<UIButton>();
    GameObject* count = Make(w, "GalleryCount", root, {0, 0});
    count->AddComponent<UIAnchor>()->Set(UIAnchor::side::topLeft, {90, 130});
    auto* countLabel = Label(count, "点击次数：0", {160, 30}, 20);
    countLabel->SetColor({1, 0.9f, 0.2f, 1});
    countLabel->SetEffect(UILabel::effect::shadow);
    // The label is captured as a bare pointer; it hangs under the same root as the button, so both
    // go together. The count is raised before the text is set, so the first tap shows 1.
    button->onTap.Add([countLabel](int) {
        ++Counter();
        countLabel->SetText("点击次数：" + std::to_string(Counter()));
    });

    // Hold-to-repeat and a disabled button.
    GameObject* rep = Make(w, "GalleryRepeat", root, {0, 0});
    rep->AddComponent<UIAnchor>()->Set(UIAnchor::side::topLeft, {90, 180});
    Sprite(rep, "button", {140, 40}, 1)->SetType(UISprite::type::sliced);
    rep->GetComponent<UISprite>()->SetRaycastTarget(true);
    Label(Make(w, "GalleryRepeatText", rep, {0, 0}), "按住连发", {140, 40}, 18);
    auto* repeat = rep->AddComponent<UIButton>();
    repeat->SetRepeat(true, 0.4f, 0.1f);
    GameObject* off = Make(w, "GalleryDisabled", root, {0, 0});
    off->AddComponent<UIAnchor>()->Set(UIAnchor::side::topLeft, {90, 230});
    Sprite(off, "button", {140, 40}, 1)->SetType(UISprite::type::sliced);
    off->GetComponent<UISprite>()->SetRaycastTarget(true);
    Label(Make(w, "GalleryDisabledText", off, {0, 0}), "不可用", {140, 40}, 18);
    // The sprite stays a raycast target, yet the pad passes this button by because Pressable asks
    // isEnabled.
    off->AddComponent<UIButton>()->SetEnabled(false);

    // Toggle.
    GameObject* tog = Make(w, "GalleryToggle", root, {0, 0});
    tog->AddComponent<UIAnchor>()->Set(UIAnchor::side::topLeft, {60, 285});
    Sprite(tog, "frame", {36, 36}, 1)->SetRaycastTarget(true);
    auto* check = Sprite(Make(w, "GalleryToggleCheck", tog, {0, 0}), "check", {28, 28}, 2);
    auto* toggle = tog->AddComponent<UIToggle>();
    toggle->SetCheckmark(check);
    Label(Make(w, "GalleryToggleText", tog, {70, 0}), "音效", {80, 30}, 18);

    // Progress bar, radial fill, vertical fill.
    GameObject* bar = Make(w, "GalleryProgress", root, {0, 0});
    bar->AddComponent<UIAnchor>()->Set(UIAnchor::side::bottomLeft, {130, -40});
    Sprite(bar, "frame", {200, 20}, 1);
    // The fill is 4 units smaller than its frame both ways, which leaves a 2 unit rim when
    // centred.
    auto* fore = Sprite(Make(w, "GalleryProgressFill", bar, {0, 0}), "bar", {196, 16}, 2);
    auto* pb = bar->AddComponent<UIProgressBar>();
    pb->SetForeground(fore);
    pb->SetValue(0.65f);
    GameObject* radial = Make(w, "GalleryRadial", root, {0, 0});
    radial->AddComponent<UIAnchor>()->Set(UIAnchor::side::bottomLeft, {280, -50});
    auto* rs = Sprite(radial, "bar", {48, 48}, 1);
    rs->SetType(UISprite::type::filled);
    rs->SetFillDirection(UISprite::fill::radial);
    rs->SetFillAmount(0.7f);
    Tween* bob = Tween::Position(*radial, {280, 430, 0}, {280, 420, 0}, 0.6f);
    bob->playStyle = Tween::style::pingPong;
    bob->ignoreTimeScale = true;
    bob->ease = Easing::curve::sineInOut;
    // The anchor and the tween would both set this object's position, so the anchor is switched
    // off and the tween's coordinates hold.
    radial->GetComponent<UIAnchor>()->SetEnabled(false);

    // English wrapping.
    GameObject* en = Make(w, "GalleryEnglish", root, {0, 0});
    en->AddComponent<UIAnchor>()->Set(UIAnchor::side::bottomLeft, {130, -100});
    auto* enl = Label(en, "The raft drifts on the open sea, far from any shore.", {220, 60}, 16);
    enl->SetWrap(true);
    enl->SetAlign(TextAlign::left);

    // A scroll view of icons in a grid.
    GameObject* view = Make(w, "GalleryScroll", root, {0, 0});
    view->AddComponent<UIAnchor>()->Set(UIAnchor::side::center, {20, 40});
    // The clip size equals the sprite's 200 by 240, so cells vanish at the panel's edge.
    view->AddComponent<UIPanel>()->SetClipping(true, {200, 240});
    view->GetComponent<UIPanel>()->SetDepth(2);
    Sprite(view, "panel", {200, 240}, 0)->SetRaycastTarget(true);
    view->GetComponent<UISprite>()->SetColor({0.16f, 0.36f, 0.48f, 1});
    auto* sv = view->AddComponent<UIScrollView>();
    GameObject* content = Make(w, "GalleryScrollContent", view, {-65, -85});
    auto* grid = content->AddComponent<UIGrid>();
    grid->cellSize = {65, 65};
    grid->columns = 3;
    static const char* kIcons[] = {"plank", "rope", "nail", "hook"};
    // 18 cells in 3 columns make 6 rows of 65, or 390 units against a 240 high view, so there is
    // something to scroll. Icons repeat after four: cell 5 shows a rope and the number 6.
    for (int i = 0; i < 18; ++i) {
        GameObject* cell = Make(w, "GalleryCell" + std::to_string(i), content, {0, 0});
        Sprite(cell, "frame", {60, 60}, 1)->SetRaycastTarget(true);
        Sprite(Make(w, "GalleryIcon" + std::to_string(i), cell, {0, 0}), kIcons[i % 4], {44, 44}, 2);
        Label(Make(w, "GalleryNum" + std::to_string(i), cell, {12, 18}), std::to_string(i + 1), {30, 20}, 14, 3);
    }
    // Runs after the loop because the grid arranges the children it has by then.
    grid->Reposition();
    sv->SetContent(content);

    // Two grids with a drag-and-drop item.
    for (int side = 0; side < 2; ++side) {
        GameObject* g = Make(w, side == 0 ? "GalleryGridA" : "GalleryGridB", root, {0, 0});
        // Two rows of 62 make a grid 124 units high; with 180 units between the two anchors the
        // grids do not overlap.
        g->AddComponent<UIAnchor>()->Set(UIAnchor::side::right, {-190.0f + side * 0.0f, side == 0 ? -120.0f : 60.0f});
        auto* gg = g->AddComponent<UIGrid>();
        gg->cellSize = {62, 62};
        gg->columns = 3;
        for (int i = 0; i < 6; ++i) {
            GameObject* cell = Make(w, (side == 0 ? "SlotA" : "SlotB") + std::to_string(i), g, {0, 0});
            // The tag is what the drop handler below looks for to tell a slot from other surfaces.
            cell->SetTag("Grid");
            Sprite(cell, "frame", {58, 58}, 1)->SetRaycastTarget(true);
        }
        gg->Reposition();
    }
    // The path repeats names given in the loop above and the result is dereferenced at once, so
    // rename them together.
    GameObject* item = Make(w, "GalleryItem", &root->transform().Find("GalleryGridA/SlotA0")->gameObject(), {0, 0});
    Sprite(item, "hook", {44, 44}, 5)->SetRaycastTarget(true);
    auto* dd = item->AddComponent<UIDragDropItem>();
    dd->onDragDropRelease.Add([item](GameObject* surface) {
        // A drop on nothing or on an untagged surface keeps the old parent; the reset to zero then
        // snaps the item back onto its slot.
        if (surface && surface->CompareTag("Grid")) item->transform().SetParent(&surface->transform(), false);
        item->transform().SetLocalPosition({0, 0, 0});
    });
}
} // namespace

Atlas& UIGallery::Icons() {
    // Painted on the first call and kept for the whole run, because sprites are given the atlas by
    // address. The names added here are the ones Build asks for.
    static Atlas* atlas = [] {
        auto* a = new Atlas("gallery-icons", 512, 256);
        IconPainter(32, 32).Rect(0, 0, 32, 32, {1, 1, 1, 1}, 6).AddTo(*a, "panel");
        IconPainter frame(32, 32);
        frame.Rect(0, 0, 32, 32, {0.9f, 0.85f, 0.7f, 1}, 5).Rect(3, 3, 26, 26, {0.25f, 0.2f, 0.15f, 0.9f}, 3);
        frame.AddTo(*a, "frame");
        IconPainter button(48, 48);
        button.Rect(0, 0, 48, 48, {0.95f, 0.6f, 0.15f, 1}, 10).Rect(3, 3, 42, 20, {1, 0.8f, 0.4f, 0.6f}, 8);
        a->Add("button", 48, 48, button.pixels().data(), 12);
        IconPainter(16, 16).Rect(0, 0, 16, 16, {0.3f, 0.85f, 0.35f, 1}, 3).AddTo(*a, "bar");
        IconPainter check(32, 32);
        // Both strokes share the point (13, 24), so the tick has no gap at its corner.
        check.Line({6, 16}, {13, 24}, 5, {0.3f, 1, 0.4f, 1}).Line({13, 24}, {26, 7}, 5, {0.3f, 1, 0.4f, 1});
        check.AddTo(*a, "check");
        IconPainter plank(64, 64);
        plank.Rect(6, 20, 52, 24, {0.65f, 0.45f, 0.25f, 1}, 4).Line({10, 32}, {54, 32}, 2, {0.45f, 0.3f, 0.15f, 1});
        plank.AddTo(*a, "plank");
        IconPainter rope(64, 64);
        rope.Ring(32, 32, 24, 7, {0.85f, 0.75f, 0.5f, 1}).Ring(32, 32, 12, 5, {0.75f, 0.65f, 0.4f, 1});
        rope.AddTo(*a, "rope");
        IconPainter nail(64, 64);
        nail.Rect(14, 10, 36, 8, {0.7f, 0.7f, 0.75f, 1}, 2).Polygon({{28, 18}, {36, 18}, {32, 56}}, {0.6f, 0.6f, 0.65f, 1});
        nail.AddTo(*a, "nail");
        IconPainter hook(64, 64);
        hook.Line({32, 6}, {32, 40}, 6, {0.75f, 0.75f, 0.8f, 1}).Ring(24, 40, 12, 6, {0.75f, 0.75f, 0.8f, 1});
        hook.AddTo(*a, "hook");
        return a;
    }();
    return *atlas;
}

int UIGallery::counter() { return Counter(); }

void UIGallery::Register() {
    SceneManager::Register("ui-gallery", [](SceneBuild& b) {
        b.Step([] {
            // The static outlives the scene, so it is zeroed to match the new label's text, which
            // starts at 0.
            Counter() = 0;
            Build(World::Current());
        });
    });
    Application::AddDumpSection("ui", [] {
        nlohmann::json j;
        j["counter"] = Counter();
        nlohmann::json widgets = nlohmann::json::array();
        std::vector<UIDrawItem> items;
        // Layout runs first so that the rectangles collected are current even if nothing has been
        // drawn yet.
        UIRoot::LayoutAll();
        UIRoot::CollectAll(items);
        const float ppu = UIRoot::pixelsPerUnit();
        for (const UIDrawItem& it : items) {
            const UIRect r = it.widget->ScreenRect().Intersect(it.clip);
            if (r.empty()) continue;
            const GameObject& g = it.widget->gameObject();
            nlohmann::json e{{"name", g.name()}, {"rect", {r.x, r.y, r.w, r.h}}};
            const std::string t = it.widget->text();
            if (!t.empty()) e["text"] = t;
            // Where it sits in its tree ("Root/Panel/Button"), whether a player sees it at all
            // and whether a tap on it presses something: for the layout checks.
            std::string path = g.name();
            // Walks up to the root and puts each parent's name in front, so the path reads from
            // the root down.
            for (const GameObject* p = g.parent(); p; p = p->parent()) path = p->name() + "/" + path;
            e["path"] = path;
            // Both opacities multiply: 0.1 times 0.1 is 0.01 and counts as unseen, while 0.5 times
            // 0.5 is 0.25 and is seen.
            e["seen"] = it.alpha * it.widget->alpha() > 0.02f;
            e["clip"] = {it.clip.x, it.clip.y, it.clip.w, it.clip.h};
            if (g.GetComponent<UIButton>() || g.GetComponent<UIToggle>()) e["button"] = true;
            if (auto* label = dynamic_cast<UILabel*>(it.widget); label && !t.empty()) {
                // The ink: the glyphs as drawn (clipped), and the text's height in window pixels.
                const UIRect box = it.widget->ScreenRect();
                // Scale from the label's own units to the screen: a label 160 wide drawn 80 wide
                // gives 0.5. The floor avoids dividing by a zero width.
                const float k = box.w / std::max(1e-6f, label->size().x);
                const glm::vec2 o = label->BlockOrigin();
                UIRect ink;
                bool any = false;
                for (const PlacedGlyph& pg : label->block().glyphs) {
                    // Glyphs without width, such as spaces, have no ink and would just stretch the
                    // box.
                    if (pg.glyph->width == 0) continue;
                    // pg.y is the baseline and top the rise above it: with origin 100, y 20, top
                    // 15 and scale 0.5 the glyph starts at 102.5.
                    const UIRect q{o.x + (pg.x + pg.glyph->left) * k, o.y + (pg.y - pg.glyph->top) * k, pg.glyph->width * k,
                                   pg.glyph->height * k};
                    // The first glyph replaces the default box, which would otherwise be joined
                    // into the union.
                    if (!any) ink = q;
                    const float l = std::min(ink.x, q.x), tp = std::min(ink.y, q.y);
                    // Union of both boxes: x from 10 to 20 joined with 18 to 30 gives x 10 and
                    // width 20.
                    ink = {l, tp, std::max(ink.right(), q.right()) - l, std::max(ink.bottom(), q.bottom()) - tp};
                    any = true;
                }
                if (any) {
                    e["ink"] = {ink.x, ink.y, ink.w, ink.h};
                    // Size 20 at scale 0.5 with 2 pixels per unit is 20 window pixels.
                    e["fontPx"] = static_cast<float>(label->shownFontSize()) * k * ppu;
                }
            }
            widgets.push_back(std::move(e));
        }
        j["widgets"] = std::move(widgets);
        const glm::vec2 screen = UIRoot::screenSize();
        j["screen"] = {screen.x, screen.y};
        j["pixelsPerUnit"] = ppu;
        return j;
    });
}

} // namespace eng
