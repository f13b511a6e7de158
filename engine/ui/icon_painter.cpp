// Coverage by 4 x 4 supersampling, blended over the canvas with straight alpha.
#include "engine/ui/icon_painter.h"

#include "engine/ui/atlas.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Paints shapes into an RGBA canvas that starts fully transparent and is at least 1 x 1. Each
// shape method works out a bounding box and an inside test and passes both to Paint, which turns
// the test into edge coverage and blends the colour over what is there. Paint order therefore
// matters, and the shape methods return the painter so calls can be chained. AddTo hands the
// finished pixels to an atlas and leaves the canvas as it was.
IconPainter::IconPainter(int width, int height)
    : mW(std::max(1, width)), mH(std::max(1, height)), mPixels(static_cast<std::size_t>(mW) * mH * 4, 0) {}

// The box only limits which pixels are tested; the shape comes from `inside` alone. A box that is
// too small would cut the shape off.
template <class Inside>
void IconPainter::Paint(float x0, float y0, float x1, float y1, UIColor c, Inside inside) {
    // Rounding outwards keeps partly covered border pixels, and clamping to the canvas lets shapes
    // hang over its edges.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(mW, static_cast<int>(std::ceil(x1))), iy1 = std::min(mH, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            int hits = 0;
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel on both axes.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f)) ++hits;
            if (hits == 0) continue;
            // Coverage scales the alpha: an opaque colour with 8 of 16 hits paints at 0.5.
            const float a = c.a * hits / 16.0f;
            std::uint8_t* p = &mPixels[(static_cast<std::size_t>(y) * mW + x) * 4];
            const float da = p[3] / 255.0f;
            // Source-over alpha: 0.5 over 0.5 gives 0.75.
            const float oa = a + da * (1.0f - a);
            for (int k = 0; k < 3; ++k) {
                float dc = p[k] / 255.0f;
                // The canvas keeps straight alpha, so the weighted sum is divided by the resulting
                // alpha; a fully transparent result would divide by zero and becomes black.
                float oc = oa > 0 ? (c[k] * a + dc * da * (1.0f - a)) / oa : 0.0f;
                p[k] = static_cast<std::uint8_t>(std::clamp(oc, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            p[3] = static_cast<std::uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
}

IconPainter& IconPainter::Rect(float x, float y, float w, float h, UIColor c, float radius) {
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    Paint(x, y, x + w, y + h, c, [=](float px, float py) {
        if (px < x || py < y || px >= x + w || py >= y + h) return false;
        // The nearest point of the rectangle shrunk by r: in the straight parts the distance is 0,
        // so only the corners are rounded. With r = 0 the whole rectangle passes.
        float qx = std::clamp(px, x + r, x + w - r), qy = std::clamp(py, y + r, y + h - r);
        return (px - qx) * (px - qx) + (py - qy) * (py - qy) <= r * r;
    });
    return *this;
}

IconPainter& IconPainter::Circle(float cx, float cy, float r, UIColor c) {
    Paint(cx - r, cy - r, cx + r, cy + r, c,
          [=](float px, float py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; });
    return *this;
}

IconPainter& IconPainter::Ring(float cx, float cy, float r, float t, UIColor c) {
    // A thickness of r or more leaves no hole and gives a full disc.
    const float ri = std::max(0.0f, r - t);
    Paint(cx - r, cy - r, cx + r, cy + r, c, [=](float px, float py) {
        float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        return d <= r * r && d >= ri * ri;
    });
    return *this;
}

IconPainter& IconPainter::Line(glm::vec2 a, glm::vec2 b, float t, UIColor c) {
    const float h = t * 0.5f;
    const glm::vec2 d = b - a;
    // The floor avoids a division by zero when both ends coincide; the line then becomes a dot of
    // diameter t.
    const float len2 = std::max(1e-6f, glm::dot(d, d));
    Paint(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, c,
          [=](float px, float py) {
              glm::vec2 p{px, py};
              // Clamping the projection to the segment gives the line round ends.
              float k = std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
              glm::vec2 q = a + d * k;
              return glm::dot(p - q, p - q) <= h * h;
          });
    return *this;
}

IconPainter& IconPainter::Polygon(const std::vector<glm::vec2>& pts, UIColor c) {
    if (pts.size() < 3) return *this;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Paint(x0, y0, x1, y1, c, [&](float px, float py) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            // Counts the edges crossed by a ray to the right; an odd count is inside. The first
            // test skips horizontal edges, so the division below it never sees a zero height.
            if ((pts[i].y > py) != (pts[j].y > py) &&
                px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    });
    return *this;
}

UIColor IconPainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= mW || y >= mH) return {0, 0, 0, 0};
    const std::uint8_t* p = &mPixels[(static_cast<std::size_t>(y) * mW + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool IconPainter::AddTo(Atlas& atlas, const std::string& sprite) const {
    // An atlas of another format is refused too, as the canvas has four bytes per pixel.
    if (atlas.pixelFormat() != Atlas::format::rgba) return false;
    return atlas.Add(sprite, mW, mH, mPixels.data());
}

} // namespace eng
