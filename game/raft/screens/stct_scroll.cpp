// The structure list's scroll bar.
#include "game/raft/screens/stct_scroll.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

void StctScroll::Release(int touchId) {
    if (touchId == mTouchID) mTouchID = NO_TOUCH;
}

void StctScroll::Drag(int touchId, float dy) {
    eng::UIProgressBar* bar = ScrollBar.get();
    if (touchId != mTouchID || !bar || !std::isfinite(dy)) return;
    const float height = static_cast<float>(std::max(1, eng::Input::WindowSize().y));
    const float old = bar->value();
    const float now = std::clamp(old + dy / height, TOP, BOTTOM);
    bar->SetValue(now);
    // Down the bar is down the list: its content moves up.
    if (eng::UIScrollView* list = StctList.get()) list->Scroll({0.0f, -(now - old) * Travel});
}

void StctScroll::OnDrag(const eng::UITouch& t) { Drag(t.id, t.delta.y * eng::UIRoot::pixelsPerUnit()); }

void StctScroll::Update() {
    // While nobody holds the bar it follows the list (dragged or flicked by itself).
    eng::UIProgressBar* bar = ScrollBar.get();
    eng::UIScrollView* list = StctList.get();
    if (mTouchID != NO_TOUCH || !bar || !list) return;
    const eng::UIRect view = list->ViewRect(), content = list->ContentBounds();
    const float range = content.h - view.h;
    if (content.empty() || view.empty() || range <= 0.0f) return;
    const float k = std::clamp((view.y - content.y) / range, 0.0f, 1.0f);
    bar->SetValue(TOP + k * (BOTTOM - TOP));
}
