// Screen rectangles of widgets and their panel.
#include "engine/ui/ui_widget.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"

#include <cmath>

namespace eng {

// Turns a widget's world transform into a rectangle in UI units, a centre in pixels and the panel
// it belongs to. ScreenRect does the measuring; CentrePixels builds on it and keeps the bare
// position when the rectangle comes back empty.
UIRect UIWidget::ScreenRect() const {
    const Transform& t = transform();
    const glm::vec3 p = t.position();
    const glm::vec3 s = t.lossyScale();
    // A mirrored object has a negative scale, so the absolute value keeps its size positive.
    const float w = mSize.x * std::fabs(s.x), h = mSize.y * std::fabs(s.y);
    if (!(w > 0.0f && h > 0.0f)) return {p.x, p.y, 0, 0};
    return {p.x - mPivot.x * w, p.y - mPivot.y * h, w, h};
}

glm::vec2 UIWidget::CentrePixels(const GameObject& obj) {
    const glm::vec3 p = obj.transform().position();
    glm::vec2 units(p.x, p.y);
    if (const auto* w = obj.GetComponent<UIWidget>(); w && !w->ScreenRect().empty()) units = w->ScreenRect().center();
    return units * UIRoot::pixelsPerUnit();
}

UIPanel* UIWidget::panel() const {
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (UIPanel* p = g->GetComponent<UIPanel>()) return p;
    return nullptr;
}

} // namespace eng
