// Batch building and triangle clipping (Sutherland-Hodgman against four edges).
#include "engine/ui/ui_batcher.h"

#include "engine/ui/ui_widget.h"

namespace eng {
namespace {
// Turns the collected widgets into one vertex list and a list of batches that each use a single
// atlas. Build() lays out and collects the items, then has each widget fill the shared scratch
// geometry, whose triangles are clipped to the item's rectangle and appended. Lerp supplies the
// new vertices where a triangle edge crosses the clip border. Item order is draw order and is kept
// throughout.
UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
    UIVertex v;
    v.pos = a.pos + (b.pos - a.pos) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    std::uint32_t c = 0;
    for (int s = 0; s < 32; s += 8) {
        const float ca = static_cast<float>((a.color >> s) & 255), cb = static_cast<float>((b.color >> s) & 255);
        // Each 8-bit channel is blended by itself and rounded, so no channel spills into the next.
        c |= static_cast<std::uint32_t>(ca + (cb - ca) * t + 0.5f) << s;
    }
    v.color = c;
    return v;
}
} // namespace

void UIBatcher::ClipTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIRect& clip,
                             std::vector<UIVertex>& out) {
    auto inside = [&](const glm::vec2& p) { return p.x >= clip.x && p.y >= clip.y && p.x <= clip.right() && p.y <= clip.bottom(); };
    // Triangles wholly inside skip the clipping and keep their vertices unchanged.
    if (inside(a.pos) && inside(b.pos) && inside(c.pos)) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    // Each of the four edges adds at most one vertex to a convex polygon, so a triangle grows to 7
    // at most and 12 is enough.
    UIVertex buf1[12], buf2[12];
    UIVertex* in = buf1;
    UIVertex* res = buf2;
    int n = 3;
    in[0] = a, in[1] = b, in[2] = c;
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        // Signed distance to the current edge, zero or positive on the inner side.
        auto dist = [&](const UIVertex& v) {
            switch (edge) {
            case 0: return v.pos.x - clip.x;
            case 1: return clip.right() - v.pos.x;
            case 2: return v.pos.y - clip.y;
            default: return clip.bottom() - v.pos.y;
            }
        };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const UIVertex& p = in[i];
            const UIVertex& q = in[(i + 1) % n];
            const float dp = dist(p), dq = dist(q);
            if (dp >= 0) res[m++] = p;
            // The crossing lies where the distance reaches zero: 2 and -6 give t = 0.25. The signs
            // differ, so the divisor is never zero.
            if ((dp >= 0) != (dq >= 0)) res[m++] = Lerp(p, q, dp / (dp - dq));
        }
        std::swap(in, res);
        n = m;
    }
    // The clipped polygon is convex, so a fan from its first vertex covers it: 5 vertices give 3
    // triangles. If nothing is left, nothing is added.
    for (int i = 1; i + 1 < n; ++i) {
        out.push_back(in[0]);
        out.push_back(in[i]);
        out.push_back(in[i + 1]);
    }
}

void UIBatcher::Build() {
    UIRoot::LayoutAll();
    UIRoot::CollectAll(mItems);
    Build(mItems);
}

void UIBatcher::Build(const std::vector<UIDrawItem>& items) {
    mBatches.clear();
    mVerts.clear();
    for (const UIDrawItem& it : items) {
        if (it.clip.empty() || it.alpha <= 0.0f) continue;
        mGeo.Clear();
        it.widget->Fill(mGeo, it.alpha);
        if (mGeo.verts.empty() || !mGeo.atlas) continue;
        const std::size_t before = mVerts.size();
        // Vertices come in threes; an incomplete triangle at the end is ignored.
        for (std::size_t i = 0; i + 2 < mGeo.verts.size(); i += 3) {
            const UIVertex &a = mGeo.verts[i], &b = mGeo.verts[i + 1], &c = mGeo.verts[i + 2];
            // A triangle clear at all three corners blends to nothing, yet a software
            // rasteriser still shades every pixel under it (an invisible full-screen touch
            // surface costs as much as a picture).
            if (((a.color | b.color | c.color) >> 24) == 0) continue;
            ClipTriangle(a, b, c, it.clip, mVerts);
        }
        const std::size_t added = mVerts.size() - before;
        if (added == 0) continue;
        // Only the latest batch can grow. Joining an earlier one with the same atlas would draw
        // this item beneath those in between.
        if (!mBatches.empty() && mBatches.back().atlas == mGeo.atlas) mBatches.back().count += added;
        else mBatches.push_back({mGeo.atlas, before, added});
    }
}

} // namespace eng
