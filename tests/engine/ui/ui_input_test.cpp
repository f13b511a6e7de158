// Hit testing, touch routing, drag and drop, scroll limits and anchors.
#include "tests/engine/ui/ui_test_scene.h"

#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_drag_drop_item.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"

#include <gtest/gtest.h>

using namespace eng;

// Small widget trees are built in a fresh scene, then touched at points given in layout units with
// y growing downwards. UICamera picks the widget under the point, and the tests read the outcome
// from tap and drop handlers or from transform positions. Widgets placed by a grid or an anchor
// have no final position until UIRoot::LayoutAll has run, so that call comes before any touch or
// position check. The screen size is shared between scenes and is restored where a test changes
// it.
TEST(UIHitTest, PanelDepthBeatsTreeOrderAndWidgetDepth) {
    UITestScene s;
    GameObject* high = s.world.CreateObject("high", s.root);
    high->AddComponent<UIPanel>()->SetDepth(5);
    GameObject* low = s.world.CreateObject("low", s.root);
    low->AddComponent<UIPanel>()->SetDepth(1);
    // Both boxes have the same place and size, so only the depths can decide which one is hit.
    s.Box("a", high, {100, 100}, {50, 50}, 0);
    s.Box("b", low, {100, 100}, {50, 50}, 99); // later in the tree, higher widget depth, lower panel
    EXPECT_EQ(UICamera::HitTest({100, 100})->name(), "a");
    // The new depth counts at the very next hit test, with no frame in between.
    low->GetComponent<UIPanel>()->SetDepth(9);
    EXPECT_EQ(UICamera::HitTest({100, 100})->name(), "b");
    // Inside one panel the widget depth decides.
    s.Box("c", low, {100, 100}, {50, 50}, 50);
    // b has depth 99 and c 50, so b wins although c was added later.
    EXPECT_EQ(UICamera::HitTest({100, 100})->name(), "b");
}

TEST(UIHitTest, ClippedAndHiddenWidgetsTakeNoTouch) {
    UITestScene s;
    GameObject* clip = s.world.CreateObject("clip", s.root);
    clip->transform().SetLocalPosition({200, 200, 0});
    clip->AddComponent<UIPanel>()->SetClipping(true, {100, 100}); // 150..250
    // Centred on the panel at x = 200, the box covers 50..350, well past the clip on both sides.
    // That makes 260 a point on the widget but outside the clip.
    s.Box("wide", clip, {0, 0}, {300, 40});
    EXPECT_EQ(UICamera::HitTest({200, 200})->name(), "wide");
    EXPECT_EQ(UICamera::HitTest({240, 200})->name(), "wide");
    EXPECT_EQ(UICamera::HitTest({260, 200}), nullptr); // outside the clip, inside the widget
    clip->transform().SetLocalScale(glm::vec3(0)); // hidden the game's way
    EXPECT_EQ(UICamera::HitTest({200, 200}), nullptr);
}

TEST(UIButtonTouch, CoveringPanelStopsTapAndTapCarriesTouchId) {
    UITestScene s;
    GameObject* b = s.Box("button", nullptr, {400, 240}, {100, 50});
    auto* button = b->AddComponent<UIButton>();
    int taps = 0, lastId = -1;
    // The handler holds references to these locals, so they must live as long as taps can arrive.
    button->onTap.Add([&](int id) { ++taps; lastId = id; });
    UICamera::Touch(3, UICamera::phase::began, {400, 240});
    UICamera::Touch(3, UICamera::phase::ended, {400, 240});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(lastId, 3);

    GameObject* cover = s.world.CreateObject("cover", s.root);
    cover->AddComponent<UIPanel>()->SetDepth(10);
    // The cover has no button, yet it takes the touch instead of letting it through to the one
    // below.
    s.Box("dim", cover, {400, 240}, {800, 480});
    s.Tap({400, 240});
    EXPECT_EQ(taps, 1);
    // With the cover gone, only the disabled state can stop the next tap.
    cover->SetActive(false);
    button->SetEnabled(false);
    s.Tap({400, 240});
    EXPECT_EQ(taps, 1);
    button->SetEnabled(true);
    // x = 430 is still on the button, which spans 350..450, so it is the movement that cancels the
    // tap and not leaving the button.
    s.Drag({400, 240}, {430, 240}); // a drag is not a tap
    EXPECT_EQ(taps, 1);
}

TEST(UIDragDrop, ItemMovesBetweenGridsAndReportsTheCellUnderTheFinger) {
    UITestScene s;
    GameObject* grids[2];
    for (int g = 0; g < 2; ++g) {
        grids[g] = s.world.CreateObject(g ? "right" : "left", s.root);
        grids[g]->transform().SetLocalPosition({g ? 500.0f : 100.0f, 100, 0});
        auto* grid = grids[g]->AddComponent<UIGrid>();
        grid->cellSize = {60, 60};
        grid->columns = 2;
        for (int i = 0; i < 4; ++i) s.Box("cell" + std::to_string(g) + std::to_string(i), grids[g], {0, 0}, {56, 56});
    }
    // The cells are all created at {0, 0}; this puts them in their places, which the item and the
    // drag below depend on.
    UIRoot::LayoutAll();
    // As a child of cell00 the item starts at (100, 100), where the drag picks it up. Depth 5 puts
    // it above the cell.
    GameObject* item = s.Box("item", &s.world.Find("root/left/cell00")->transform().gameObject(), {0, 0}, {40, 40}, 5);
    auto* dd = item->AddComponent<UIDragDropItem>();
    GameObject* dropped = nullptr;
    dd->onDragDropRelease.Add([&](GameObject* surface) {
        dropped = surface;
        // The surface is null when nothing lies under the finger. The item then keeps its parent,
        // and the zero position below returns it to its old cell.
        if (surface) item->transform().SetParent(&surface->transform(), false);
        item->transform().SetLocalPosition({0, 0, 0});
    });
    // cell13 of the right grid: column 1, row 1 -> (560, 160).
    s.Drag({100, 100}, {560, 160});
    ASSERT_NE(dropped, nullptr);
    // The dragged item is under the finger too, but the cell beneath it is what gets reported.
    EXPECT_EQ(dropped->name(), "cell13");
    EXPECT_EQ(item->parent()->name(), "cell13");
    EXPECT_FLOAT_EQ(item->transform().position().x, 560);
    EXPECT_FALSE(dd->dragging());
}

TEST(UIDragDrop, HoldDelayLetsTheScrollViewHaveQuickDrags) {
    UITestScene s;
    GameObject* view = s.Box("view", nullptr, {400, 240}, {200, 200});
    view->AddComponent<UIPanel>()->SetClipping(true, {200, 200});
    auto* sv = view->AddComponent<UIScrollView>();
    GameObject* content = s.world.CreateObject("content", view);
    // 600 high in a window of 200, which leaves 400 to scroll.
    s.Box("tall", content, {0, 200}, {180, 600}, 0, false);
    GameObject* item = s.Box("item", content, {0, 0}, {40, 40}, 3);
    auto* dd = item->AddComponent<UIDragDropItem>();
    // A drag of the item has to begin with a hold of a full second, so a quick drag is left to the
    // list.
    dd->pressAndHoldDelay = 1.0f;
    sv->SetContent(content);
    sv->ResetPosition();
    const float before = content->transform().position().y;
    // Local, because the world position moves along with the scrolled content.
    const glm::vec3 itemLocal = item->transform().localPosition();
    s.Drag({400, 200}, {400, 120});
    EXPECT_LT(content->transform().position().y, before - 50); // the list moved
    EXPECT_EQ(item->transform().localPosition(), itemLocal);    // the item did not leave it
}

TEST(UIScrollView, ContentStaysInsideItsLimitsAfterDragsAndFlicks) {
    UITestScene s;
    GameObject* view = s.world.CreateObject("view", s.root);
    view->transform().SetLocalPosition({400, 240, 0});
    view->AddComponent<UIPanel>()->SetClipping(true, {200, 200}); // 140..340 high
    auto* bg = view->AddComponent<UISprite>();
    bg->SetSize({200, 200});
    bg->SetSprite(&s.atlas, "");
    // The view's own sprite takes the touches, so a drag can start anywhere in the window.
    bg->SetRaycastTarget(true);
    auto* sv = view->AddComponent<UIScrollView>();
    GameObject* content = s.world.CreateObject("content", view);
    s.Box("block", content, {0, 0}, {200, 500}, 0, false);
    sv->SetContent(content);
    // Comes after SetContent, since it aligns the content's top with the window's: the block was
    // centred at -10..490 and now covers 140..640.
    sv->ResetPosition();
    EXPECT_FLOAT_EQ(sv->ContentBounds().y, 140);
    s.Drag({400, 240}, {400, 330}); // pulling down past the top
    EXPECT_FLOAT_EQ(sv->ContentBounds().y, 140);
    // Three flicks of 180 make 540, more than the 300 that the block can travel (500 - 200), so
    // the bottom limit is certain to be reached.
    for (int i = 0; i < 3; ++i) s.Drag({400, 330}, {400, 150}, 3); // fast flicks up
    // Four seconds for the remaining speed to die away before the exact checks.
    for (int i = 0; i < 240; ++i) s.world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(sv->ContentBounds().bottom(), 340); // stopped at the bottom limit
    EXPECT_EQ(sv->velocity(), glm::vec2(0));
}

TEST(UIAnchor, EdgesFollowTheWindowSize) {
    struct Case {
        int w, h;
        float unitsW, unitsH;
    };
    // The screen is 480 units high at each of these sizes, and the width follows from the scale:
    // 720 / 480 = 1.5 pixels per unit, so 1280 pixels are about 853 units.
    const Case cases[] = {{800, 480, 800, 480}, {1280, 720, 1280 / 1.5f, 480}, {2400, 1080, 2400 / 2.25f, 480}};
    for (const Case& c : cases) {
        UITestScene s;
        UIRoot::SetScreenPixels(c.w, c.h);
        GameObject* tr = s.Box("topRight", nullptr, {0, 0}, {40, 40});
        tr->AddComponent<UIAnchor>()->Set(UIAnchor::side::topRight, {-30, 30});
        GameObject* ctr = s.Box("center", nullptr, {0, 0}, {40, 40});
        ctr->AddComponent<UIAnchor>()->Set(UIAnchor::side::center, {0, 0});
        GameObject* bl = s.Box("bottomLeft", nullptr, {0, 0}, {40, 40});
        bl->AddComponent<UIAnchor>()->Set(UIAnchor::side::bottomLeft, {30, -30});
        UIRoot::LayoutAll();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(UIRoot::screenSize().x, c.unitsW, 1e-3);
        EXPECT_NEAR(UIRoot::screenSize().y, c.unitsH, 1e-3);
        // The offset counts from the anchored edge, so -30 is 30 units in from the right. For the
        // bottom anchor it gives y = 480 - 30 = 450.
        EXPECT_NEAR(tr->transform().position().x, c.unitsW - 30, 1e-3);
        EXPECT_NEAR(tr->transform().position().y, 30, 1e-3);
        EXPECT_NEAR(ctr->transform().position().x, c.unitsW / 2, 1e-3);
        EXPECT_NEAR(bl->transform().position().y, c.unitsH - 30, 1e-3);
        // A touch at the window's top-right pixel lands on the anchored widget.
        EXPECT_EQ(UICamera::HitTest(UIRoot::PixelsToUnits({c.w - 30.0f * UIRoot::pixelsPerUnit(), 30.0f * UIRoot::pixelsPerUnit()})), tr);
        // The size is static and would otherwise carry over into later tests.
        UIRoot::SetScreenPixels(800, 480);
    }
}
