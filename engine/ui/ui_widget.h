// Base of every drawable or touchable widget: a rectangle of `size` UI units around the
// object's position (placed by `pivot`, 0..1 from the top-left), a depth inside its
// panel, a colour and alpha. An object scaled to 0 (hidden the game's way) keeps running
// but draws nothing and takes no touches.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_types.h"

namespace eng {

class UIPanel;

class UIWidget : public Component {
public:
    glm::vec2 size() const { return mSize; }
    void SetSize(glm::vec2 s) { mSize = s; }
    glm::vec2 pivot() const { return mPivot; }
    void SetPivot(glm::vec2 p) { mPivot = p; }
    int depth() const { return mDepth; }
    void SetDepth(int d) { mDepth = d; }
    UIColor color() const { return mColor; }
    void SetColor(UIColor c) { mColor = c; }
    float alpha() const { return mColor.a; }
    void SetAlpha(float a) { mColor.a = a; }
    // Widgets that take touches (buttons, backgrounds that block what is under them).
    bool raycastTarget() const { return mRaycast; }
    void SetRaycastTarget(bool on) { mRaycast = on; }

    // Rectangle on the screen in UI units (scale of the object and its parents applied);
    // empty while the object is scaled to 0.
    UIRect ScreenRect() const;
    // Where an object's centre is on the screen, in window pixels: its widget's rectangle
    // centre, or its position when it has no widget or is hidden.
    static glm::vec2 CentrePixels(const GameObject& obj);
    // The nearest panel at or above this object, none outside any panel.
    UIPanel* panel() const;

    // Emits this frame's triangles (alpha is the panels' combined alpha).
    virtual void Fill(UIGeometry& /*out*/, float /*alpha*/) {}
    // Text shown by this widget (labels), for the state dump and tap-widget.
    virtual std::string text() const { return {}; }

protected:
    std::uint32_t PackedColor(float alpha) const {
        UIColor c = mColor;
        c.a *= alpha;
        return PackColor(c);
    }

private:
    glm::vec2 mSize{100.0f, 30.0f};
    glm::vec2 mPivot{0.5f, 0.5f};
    int mDepth = 0;
    UIColor mColor{1, 1, 1, 1};
    bool mRaycast = false;
};

} // namespace eng
