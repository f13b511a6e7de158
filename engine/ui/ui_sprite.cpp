// Sprite geometry: simple, nine-slice and the three fills.
#include "engine/ui/ui_sprite.h"

#include "engine/ui/atlas.h"
#include "engine/ui/ui_root.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// Builds a sprite's quads or triangles from its atlas region and screen rectangle. Fill looks the
// sprite up by name on each call, then picks one path: a whole quad, nine slices, a cropped quad
// for straight fills, or a triangle fan for radial ones. Every path maps screen positions to
// matching texture positions, so a partial fill uncovers the picture instead of squeezing it.
void UISprite::SetSprite(const Atlas* atlas, const std::string& sprite) {
    mAtlas = atlas;
    mSpriteName = sprite;
}

void UISprite::SetFillAmount(float a) { mAmount = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f; }

void UISprite::Fill(UIGeometry& out, float alpha) {
    if (!mAtlas) return;
    const AtlasSprite* found = mAtlas->Find(mSpriteName);
    const AtlasSprite& s = found ? *found : mAtlas->white();
    const UIRect r = ScreenRect();
    if (r.empty()) return;
    const std::uint32_t col = PackedColor(alpha);
    out.atlas = mAtlas;
    // The white fallback is not sliced; it falls through to the plain quad below.
    if (mType == type::sliced && found) {
        FillSliced(out, r, s, col);
        return;
    }
    if (mType != type::filled) {
        out.Quad(r, {s.u0, s.v0}, {s.u1, s.v1}, col);
        return;
    }
    if (mAmount <= 0.0f) return;
    if (mFill == fill::radial) {
        FillRadial(out, r, s, col);
        return;
    }
    UIRect q = r;
    float u0 = s.u0, u1 = s.u1, v0 = s.v0, v1 = s.v1;
    if (mFill == fill::horizontal) {
        q.w = r.w * mAmount;
        if (mInvert) {
            q.x = r.right() - q.w;
            // The texture is cropped by the same fraction as the rectangle. At amount 0.25 a
            // 200-unit bar shows its rightmost 50 units with the last quarter of the picture.
            u0 = s.u1 - (s.u1 - s.u0) * mAmount;
        } else {
            u1 = s.u0 + (s.u1 - s.u0) * mAmount;
        }
    } else {
        // Vertical bars fill from the bottom up unless inverted.
        q.h = r.h * mAmount;
        if (!mInvert) {
            q.y = r.bottom() - q.h;
            v0 = s.v1 - (s.v1 - s.v0) * mAmount;
        } else {
            v1 = s.v0 + (s.v1 - s.v0) * mAmount;
        }
    }
    out.Quad(q, {u0, v0}, {u1, v1}, col);
}

void UISprite::FillSliced(UIGeometry& out, const UIRect& r, const AtlasSprite& s, std::uint32_t col) const {
    // Ratio of shown to own width, used for both axes: a sprite 200 wide shown at 100 turns a
    // 12-pixel border into 6 units.
    const float scale = r.w / std::max(1e-6f, size().x);
    // Borders in UI units: one atlas pixel is one UI unit at scale 1, never more than half the rect.
    float bl = std::min(s.left * scale, r.w * 0.5f), br = std::min(s.right * scale, r.w * 0.5f);
    float bt = std::min(s.top * scale, r.h * 0.5f), bb = std::min(s.bottom * scale, r.h * 0.5f);
    // Borders capped at half the rectangle meet in the middle, leaving a centre column of no width
    // that the empty test below skips.
    const float xs[4] = {r.x, r.x + bl, r.right() - br, r.right()};
    const float ys[4] = {r.y, r.y + bt, r.bottom() - bb, r.bottom()};
    // Texture distance per atlas pixel. The texture borders keep their full size even when the
    // screen borders were capped, so a small sprite shows them shrunk, not cut off.
    const float du = (s.u1 - s.u0) / static_cast<float>(s.w), dv = (s.v1 - s.v0) / static_cast<float>(s.h);
    const float us[4] = {s.u0, s.u0 + s.left * du, s.u1 - s.right * du, s.u1};
    const float vs[4] = {s.v0, s.v0 + s.top * dv, s.v1 - s.bottom * dv, s.v1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            UIRect q{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            if (q.empty()) continue;
            out.Quad(q, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, col);
        }
}

void UISprite::FillRadial(UIGeometry& out, const UIRect& r, const AtlasSprite& s, std::uint32_t col) const {
    const glm::vec2 c = r.center();
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    auto uvOf = [&](glm::vec2 p) {
        return glm::vec2{s.u0 + (p.x - r.x) / r.w * (s.u1 - s.u0), s.v0 + (p.y - r.y) / r.h * (s.v1 - s.v0)};
    };
    // Angle 0 points up, growing clockwise (y is down on the screen).
    auto edgePoint = [&](float a) {
        const glm::vec2 d{std::sin(a), -std::cos(a)};
        // Distance from the centre to the nearer of the side and the top or bottom along this
        // direction. A direction almost parallel to an edge gets a huge distance instead of a
        // division by nearly zero; straight up gives hh, the middle of the top edge.
        float t = std::min(std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f,
                           std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f);
        return c + d * t;
    };
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    const float end = mAmount * twoPi;
    std::vector<float> angles{0.0f};
    // Angle from straight up to the top right corner, 45 degrees for a square; the other three
    // corners follow by symmetry.
    const float corner = std::atan2(hw, hh);
    // Corners inside the sweep become fan points, since a triangle spanning one would cut it off.
    // A square at amount 0.5 gets 0, 45, 135 and 180 degrees, so three triangles.
    for (float k : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner, twoPi - corner})
        if (k < end) angles.push_back(k);
    angles.push_back(end);
    const UIVertex center{c, uvOf(c), col};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        float a0 = angles[i], a1 = angles[i + 1];
        // Negation mirrors the sweep left to right, and the mirrored angles still fall on the
        // corners.
        if (mInvert) {
            a0 = -a0;
            a1 = -a1;
        }
        const glm::vec2 p0 = edgePoint(a0), p1 = edgePoint(a1);
        out.Triangle(center, {p0, uvOf(p0), col}, {p1, uvOf(p1), col});
    }
}

} // namespace eng
