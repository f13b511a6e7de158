// Texture atlas kept in memory: named sprite regions packed on shelves into one page.
// The UI renderer uploads the page when its version changes; headless runs only keep
// the pixels. Alpha atlases (the glyph atlas) store one byte per pixel, drawn white.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AtlasSprite {
    int x = 0, y = 0, w = 0, h = 0;     // pixels in the page
    int left = 0, top = 0, right = 0, bottom = 0; // slice borders in pixels (sliced sprites)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;         // texture coordinates
};

class Atlas {
public:
    enum class format { rgba, alpha };

    Atlas(std::string name, int width, int height, format fmt = format::rgba);

    const std::string& name() const { return mName; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    format pixelFormat() const { return mFormat; }
    int bytesPerPixel() const { return mFormat == format::rgba ? 4 : 1; }
    const std::vector<std::uint8_t>& pixels() const { return mPixels; }
    // Bumped whenever pixels change (the renderer re-uploads then).
    unsigned version() const { return mVersion; }
    int id() const { return mId; }

    // Reserves a w x h region (1-pixel gutter around it); none when the page is full.
    std::optional<AtlasSprite> Allocate(int w, int h);
    // Copies pixels (rows of w * bytesPerPixel bytes) into an allocated region.
    void Write(const AtlasSprite& region, const std::uint8_t* src);
    // Packs pixels as a named sprite; false (logged) when the page is full.
    bool Add(const std::string& sprite, int w, int h, const std::uint8_t* src, int border = 0);
    const AtlasSprite* Find(const std::string& sprite) const;
    std::vector<std::string> SpriteNames() const;

    // A 2 x 2 white region every atlas starts with: untextured quads sample it.
    const AtlasSprite& white() const { return mWhite; }

private:
    std::string mName;
    int mWidth, mHeight;
    format mFormat;
    int mId;
    std::vector<std::uint8_t> mPixels;
    unsigned mVersion = 1;
    int mShelfX = 0, mShelfY = 0, mShelfH = 0;
    std::map<std::string, AtlasSprite> mSprites;
    AtlasSprite mWhite;
};

} // namespace eng
