// Label layout cache and glyph quads with their effect copies.
#include "engine/ui/ui_label.h"

#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Turns text into glyph quads through a cached layout. The setters for text, font, size, alignment
// and wrap mark the cache stale, and Relayout rebuilds it on the next query or Fill; effects are
// applied while filling, so changing one needs no new layout. The block is kept in the widget's
// own units and is scaled and placed on the screen by Fill, which draws effect copies first and
// the text last.
UILabel::UILabel() : mFont(Font::Default()) {}

void UILabel::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mDirty = true;
}
void UILabel::SetFontSize(int size) {
    size = std::clamp(size, 1, 256);
    if (size != mFontSize) mDirty = true;
    mFontSize = size;
}
void UILabel::SetAlign(TextAlign a) {
    mAlign = a;
    mDirty = true;
}
void UILabel::SetWrap(bool on) {
    mWrap = on;
    mDirty = true;
}
void UILabel::SetEffect(effect e, UIColor color, float distance) {
    mEffect = e;
    mEffectColor = color;
    mEffectDistance = distance;
}
void UILabel::SetFont(Font* font) {
    mFont = font;
    mDirty = true;
}

namespace {
float& Scale() {
    static float s = 1.0f;
    return s;
}
} // namespace

void UILabel::SetTextScale(float scale) {
    if (!std::isfinite(scale)) return;
    // No label is marked dirty here; each one notices the new scale when Relayout compares its
    // effective size with the last one laid out.
    Scale() = std::clamp(scale, 0.5f, 2.0f);
}
float UILabel::textScale() { return Scale(); }
void UILabel::SetFollowsTextScale(bool on) { mFollowsScale = on; }

int UILabel::effectiveFontSize() const {
    if (!mFollowsScale) return mFontSize;
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(mFontSize) * Scale())), 1, 256);
}

void UILabel::Relayout() {
    // Unwrapped left-aligned text does not depend on the width, so it uses 0 and a resize alone
    // does not force a new layout unless the text has grown.
    const float width = mWrap || mAlign != TextAlign::left ? size().x : 0.0f;
    const int fontSize = effectiveFontSize();
    const glm::vec2 box = size();
    // The box bounds a grown text, so its size counts once the text has grown.
    const bool grown = fontSize > mFontSize;
    if (!mDirty && width == mLaidOutWidth && fontSize == mLaidOutSize && (!grown || box == mLaidOutBox)) return;
    mDirty = false;
    mLaidOutWidth = width;
    mLaidOutSize = fontSize;
    mLaidOutBox = box;
    mShownSize = fontSize;
    if (!mFont) {
        // The empty block counts as laid out. SetFont sets mDirty again, so a font given later
        // still gets its layout.
        mBlock = TextBlock{};
        return;
    }
    auto layout = [&](int px) { return TextLayout::Layout(*mFont, mText, px, mWrap ? width : 0.0f, mAlign, 0.0f, width); };
    mBlock = layout(fontSize);
    // A box without a positive width and height sets no bound, so the fully grown layout stays.
    if (!grown || box.x <= 0.0f || box.y <= 0.0f) return;
    // Grown by the player's text size: as large as the box holds, never below the font size.
    // Fits: every glyph's ink inside the box, as Fill places the block (centred vertically).
    auto fits = [&](const TextBlock& b, int) {
        // Both the advance width and the ink of each glyph must fit, with half a unit of overhang
        // tolerated.
        if (b.width > box.x + 0.5f) return false;
        const float top = (box.y - b.height) * 0.5f;
        for (const PlacedGlyph& g : b.glyphs) {
            if (g.glyph->width == 0) continue;
            const float x0 = g.x + g.glyph->left, y0 = top + g.y - g.glyph->top;
            if (x0 < -0.5f || x0 + g.glyph->width > box.x + 0.5f || y0 < -0.5f || y0 + g.glyph->height > box.y + 0.5f)
                return false;
        }
        return true;
    };
    if (fits(mBlock, fontSize)) return;
    // Binary search for the largest size that fits. With font size 20 and scale 1.5, size 30 has
    // already failed, so the range is 20 to 29 and 25 is tried first; a fit raises lo to 25, a
    // miss lowers hi to 24.
    int lo = mFontSize, hi = fontSize - 1; // lo is the answer when nothing larger fits
    TextBlock best = layout(lo);
    while (lo < hi) {
        // Rounding up matters: with lo 24 and hi 25, rounding down would try 24 again and never
        // end.
        const int mid = (lo + hi + 1) / 2;
        TextBlock b = layout(mid);
        if (fits(b, mid)) {
            lo = mid;
            best = std::move(b);
        } else {
            hi = mid - 1;
        }
    }
    mShownSize = lo;
    mBlock = std::move(best);
}

int UILabel::shownFontSize() {
    Relayout();
    return mShownSize;
}

const TextBlock& UILabel::block() {
    Relayout();
    return mBlock;
}

glm::vec2 UILabel::BlockOrigin() {
    Relayout();
    const UIRect r = ScreenRect();
    // Screen units per layout unit: a 200-unit label shown 100 wide gives 0.5. The lower bound
    // avoids dividing by a zero width.
    const float k = r.w / std::max(1e-6f, size().x);
    return {r.x, r.y + (r.h - mBlock.height * k) * 0.5f};
}

void UILabel::Fill(UIGeometry& out, float alpha) {
    if (!mFont || mText.empty()) return;
    Relayout();
    const UIRect r = ScreenRect();
    if (r.empty()) return;
    const float k = r.w / std::max(1e-6f, size().x);
    const glm::vec2 origin = BlockOrigin();
    out.atlas = &mFont->atlas();
    auto emit = [&](glm::vec2 offset, std::uint32_t col) {
        for (const PlacedGlyph& g : mBlock.glyphs) {
            const AtlasSprite& s = g.glyph->region;
            if (s.w == 0) continue;
            UIRect q{origin.x + (g.x + g.glyph->left) * k + offset.x, origin.y + (g.y - g.glyph->top) * k + offset.y,
                     g.glyph->width * k, g.glyph->height * k};
            out.Quad(q, {s.u0, s.v0}, {s.u1, s.v1}, col);
        }
    };
    if (mEffect != effect::none) {
        UIColor ec = mEffectColor;
        // The effect fades with both the panel alpha and the label's own colour, so no shadow
        // remains behind faded text.
        ec.a *= alpha * color().a;
        const std::uint32_t ecol = PackColor(ec);
        const float d = mEffectDistance * k;
        if (mEffect == effect::shadow) {
            emit({d, d}, ecol);
        } else {
            // The outline is eight shifted copies, so with the text itself each visible glyph
            // costs nine quads.
            for (glm::vec2 o : {glm::vec2{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}}) emit(o, ecol);
        }
    }
    emit({0, 0}, PackedColor(alpha));
}

} // namespace eng
