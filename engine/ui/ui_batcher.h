// Turns the frame's widgets (in draw order) into draw calls: each widget's triangles are
// clipped to its panels on the CPU, and consecutive widgets that use the same atlas share
// one batch. Works without GL, so headless runs and benchmarks count draw calls too.
#pragma once

#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_root.h"

#include <vector>

namespace eng {

struct UIBatch {
    const Atlas* atlas;
    std::size_t first; // first vertex in UIBatcher::vertices()
    std::size_t count; // vertices
};

class UIBatcher {
public:
    // Lays out every UI root and builds this frame's batches.
    void Build();
    void Build(const std::vector<UIDrawItem>& items);
    const std::vector<UIBatch>& batches() const { return mBatches; }
    const std::vector<UIVertex>& vertices() const { return mVerts; }

    // Clips one triangle to an axis-aligned rectangle (texture coordinates and colours
    // follow); appends 0..7 triangles.
    static void ClipTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIRect& clip,
                             std::vector<UIVertex>& out);

private:
    std::vector<UIDrawItem> mItems;
    std::vector<UIBatch> mBatches;
    std::vector<UIVertex> mVerts;
    UIGeometry mGeo;
};

} // namespace eng
