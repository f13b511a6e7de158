// The root of a UI tree and the screen it is laid out on: the reference frame of
// 800 x 480 UI units scaled uniformly to fit the window (the longer side gets more UI
// units), origin at the top-left, y down. Roots lay out their anchors and grids after
// the frame's updates and gather their visible widgets in draw order for the renderer
// and the UI camera. A root connects the input service to the UI camera and applies the
// frame's input in its Update, so touches and keys reach the widgets every frame.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

#include <vector>

namespace eng {

class UIWidget;

struct UIDrawItem {
    UIWidget* widget;
    UIRect clip;      // screen clip (the whole screen when unclipped)
    float alpha;      // panels' combined alpha
    long panelDepth;  // sort keys: panel depth, panel order, widget depth, tree order
    int panelOrder;
    int depth;
    int order;
};

class UIRoot : public Component {
public:
    static constexpr float kReferenceWidth = 800.0f;
    static constexpr float kReferenceHeight = 480.0f;

    // The window's drawable size in pixels (the renderer sets it every frame; headless
    // runs keep 800 x 480).
    static void SetScreenPixels(int width, int height);
    static glm::ivec2 screenPixels();
    static float pixelsPerUnit();
    static glm::vec2 screenSize(); // UI units
    static glm::vec2 PixelsToUnits(glm::vec2 px) { return px / pixelsPerUnit(); }

    static const std::vector<UIRoot*>& roots();
    // Anchors and grids of every root, then every visible widget in draw order.
    static void LayoutAll();
    static void CollectAll(std::vector<UIDrawItem>& out);

    void Layout();

    void Awake() override;
    void Update() override;
    void LateUpdate() override { Layout(); }
    void OnDestroy() override;

private:
    void Collect(std::vector<UIDrawItem>& out, int& panelCounter) const;
};

} // namespace eng
