// Shelf packing and pixel copies of the in-memory atlas.
#include "engine/ui/atlas.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {
// Sprites are packed left to right on shelves stacked down one page of pixels. The constructor
// claims a white patch first, so later sprites start after it. Add chains Allocate, which moves
// the shelf cursor, and Write, which copies the rows and raises the version that tells a renderer
// to upload again. Space is never given back.
int NextAtlasId() {
    static int next = 1;
    return next++;
}
} // namespace

Atlas::Atlas(std::string name, int width, int height, format fmt)
    : mName(std::move(name)), mWidth(std::max(8, width)), mHeight(std::max(8, height)), mFormat(fmt),
      mId(NextAtlasId()), mPixels(static_cast<std::size_t>(mWidth) * mHeight * bytesPerPixel(), 0) {
    // Cannot fail: with its gutter the patch needs 6 x 6 pixels, and the page is at least 8 x 8.
    auto w = Allocate(4, 4);
    std::vector<std::uint8_t> white(16 * static_cast<std::size_t>(bytesPerPixel()), 255);
    Write(*w, white.data());
    // Sample the middle so filtering never reaches the gutter.
    mWhite = *w;
    mWhite.u0 = mWhite.u1 = (w->x + 2.0f) / mWidth;
    mWhite.v0 = mWhite.v1 = (w->y + 2.0f) / mHeight;
}

std::optional<AtlasSprite> Atlas::Allocate(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    const int gw = w + 2, gh = h + 2;
    // Checked before the shelf is closed, so a sprite too wide for the page doesn't cost the rest
    // of the current shelf.
    if (gw > mWidth) return std::nullopt;
    // On a 64-wide page holding just the white patch, a 60-wide sprite needs 6 + 62 = 68, so it
    // opens the shelf at y = 6 and lands at (1, 7).
    if (mShelfX + gw > mWidth) {
        mShelfY += mShelfH;
        mShelfX = 0;
        mShelfH = 0;
    }
    if (mShelfY + gh > mHeight) return std::nullopt;
    AtlasSprite s;
    s.x = mShelfX + 1;
    s.y = mShelfY + 1;
    s.w = w;
    s.h = h;
    s.u0 = static_cast<float>(s.x) / mWidth;
    s.v0 = static_cast<float>(s.y) / mHeight;
    s.u1 = static_cast<float>(s.x + w) / mWidth;
    s.v1 = static_cast<float>(s.y + h) / mHeight;
    mShelfX += gw;
    mShelfH = std::max(mShelfH, gh);
    return s;
}

void Atlas::Write(const AtlasSprite& r, const std::uint8_t* src) {
    const std::size_t bpp = static_cast<std::size_t>(bytesPerPixel());
    for (int row = 0; row < r.h; ++row) {
        std::uint8_t* dst = mPixels.data() + ((static_cast<std::size_t>(r.y) + row) * mWidth + r.x) * bpp;
        std::memcpy(dst, src + static_cast<std::size_t>(row) * r.w * bpp, r.w * bpp);
    }
    ++mVersion;
}

bool Atlas::Add(const std::string& sprite, int w, int h, const std::uint8_t* src, int border) {
    auto r = Allocate(w, h);
    if (!r) {
        Log::Warning("atlas " + mName + " is full, sprite " + sprite + " left out");
        return false;
    }
    Write(*r, src);
    r->left = r->top = r->right = r->bottom = border;
    // A repeated name replaces the entry in place, so pointers from Find then show the new region;
    // the old pixels stay occupied.
    mSprites[sprite] = *r;
    return true;
}

const AtlasSprite* Atlas::Find(const std::string& sprite) const {
    auto it = mSprites.find(sprite);
    return it == mSprites.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> out;
    for (const auto& [n, s] : mSprites) out.push_back(n);
    return out;
}

} // namespace eng
