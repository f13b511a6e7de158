// Scroll view movement, momentum and limits.
#include "engine/ui/ui_scroll_view.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Moves a content object under a fixed view rectangle. While pressed, OnDrag scrolls at once and
// sums the movement, and Update turns that sum into a velocity; after release, Update keeps
// scrolling with it until it fades. Drags and momentum both pass through Scroll, whose Constrain
// step measures the widgets' bounds and pushes the content back inside the view.
UIRect UIScrollView::ViewRect() const {
    if (UIPanel* p = gameObject().GetComponent<UIPanel>()) return p->ClipRect();
    if (UIWidget* w = gameObject().GetComponent<UIWidget>()) return w->ScreenRect();
    return {};
}

UIRect UIScrollView::ContentBounds() const {
    GameObject* c = mContent.get();
    if (!c) return {};
    // The first non-empty rectangle seeds the union; starting from a zero rectangle would stretch
    // the bounds to the screen origin.
    bool any = false;
    UIRect b;
    for (UIWidget* w : c->GetComponentsInChildren<UIWidget>()) {
        const UIRect r = w->ScreenRect();
        if (r.empty()) continue;
        if (!any) {
            b = r;
            any = true;
            continue;
        }
        const float l = std::min(b.x, r.x), t = std::min(b.y, r.y);
        b = {l, t, std::max(b.right(), r.right()) - l, std::max(b.bottom(), r.bottom()) - t};
    }
    return any ? b : UIRect{};
}

void UIScrollView::Scroll(glm::vec2 delta) {
    GameObject* c = mContent.get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    c->transform().Translate(glm::vec3(delta, 0.0f));
    Constrain();
}

void UIScrollView::Constrain() {
    GameObject* c = mContent.get();
    if (!c) return;
    const UIRect view = ViewRect(), b = ContentBounds();
    if (b.empty() || view.empty()) return;
    glm::vec2 fix{0, 0};
    auto axis = [](float lo, float size, float viewLo, float viewSize) {
        // Tested first, because short content could otherwise match the end case and be pushed to
        // the far side. For long content, a view of 100 to 400 and content from -150 to 350 gives
        // a correction of +50.
        if (size <= viewSize) return viewLo - lo;               // short content sits at the start
        if (lo > viewLo) return viewLo - lo;                    // pulled past the start
        if (lo + size < viewLo + viewSize) return viewLo + viewSize - (lo + size); // past the end
        return 0.0f;
    };
    if (horizontal) fix.x = axis(b.x, b.w, view.x, view.w);
    if (vertical) fix.y = axis(b.y, b.h, view.y, view.h);
    // A correction means a limit was reached, so momentum on that axis ends instead of pushing
    // against it each frame.
    if (fix.x != 0.0f) mVelocity.x = 0;
    if (fix.y != 0.0f) mVelocity.y = 0;
    if (fix != glm::vec2{0, 0}) c->transform().Translate(glm::vec3(fix, 0.0f));
}

void UIScrollView::ResetPosition() {
    mVelocity = {0, 0};
    GameObject* c = mContent.get();
    if (!c) return;
    const UIRect view = ViewRect(), b = ContentBounds();
    if (b.empty()) return;
    glm::vec2 d{horizontal ? view.x - b.x : 0.0f, vertical ? view.y - b.y : 0.0f};
    c->transform().Translate(glm::vec3(d, 0.0f));
}

void UIScrollView::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (mPressed) {
        // Averages the old velocity with this frame's: 10 units in 0.02 s is 500 per second,
        // giving 250 after one frame from rest and 375 after two. Frames without movement halve
        // it, so holding still before release cancels a flick.
        if (dt > 0) mVelocity = glm::mix(mVelocity, mFrameDelta / dt, 0.5f);
        mFrameDelta = {0, 0};
        return;
    }
    if (glm::length(mVelocity) < 1.0f || dt <= 0) {
        mVelocity = {0, 0};
        return;
    }
    Scroll(mVelocity * dt);
    // Exponential decay does not depend on the frame rate: at damping 5, about 37% is left after
    // 0.2 s however many frames that took.
    mVelocity *= std::exp(-momentumDamping * dt);
}

void UIScrollView::OnPress(const UITouch&) {
    mPressed = true;
    mVelocity = {0, 0};
    mFrameDelta = {0, 0};
}

void UIScrollView::OnDrag(const UITouch& t) {
    Scroll(t.delta);
    mFrameDelta += t.delta;
}

void UIScrollView::OnRelease(const UITouch&, GameObject*) {
    mPressed = false;
    // mFrameDelta includes movement along locked axes, so their share of the velocity is dropped
    // here.
    if (!horizontal) mVelocity.x = 0;
    if (!vertical) mVelocity.y = 0;
}

} // namespace eng
