// Procedural icons: shapes and colours painted with anti-aliased edges into an RGBA
// canvas and packed into an atlas, so item icons need no bought art. Coordinates are
// in canvas pixels (origin top-left); shapes paint in the order they are added.
#pragma once

#include "engine/ui/ui_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Atlas;

class IconPainter {
public:
    IconPainter(int width, int height);

    IconPainter& Rect(float x, float y, float w, float h, UIColor c, float radius = 0.0f);
    IconPainter& Circle(float cx, float cy, float r, UIColor c);
    IconPainter& Ring(float cx, float cy, float r, float thickness, UIColor c);
    IconPainter& Line(glm::vec2 a, glm::vec2 b, float thickness, UIColor c);
    // A convex or concave simple polygon (even-odd fill).
    IconPainter& Polygon(const std::vector<glm::vec2>& points, UIColor c);

    int width() const { return mW; }
    int height() const { return mH; }
    const std::vector<std::uint8_t>& pixels() const { return mPixels; } // RGBA, straight alpha
    UIColor PixelAt(int x, int y) const;

    // Packs the canvas into the atlas under `sprite`; false when the atlas is full.
    bool AddTo(Atlas& atlas, const std::string& sprite) const;

private:
    template <class Inside>
    void Paint(float x0, float y0, float x1, float y1, UIColor c, Inside inside);

    int mW, mH;
    std::vector<std::uint8_t> mPixels;
};

} // namespace eng
