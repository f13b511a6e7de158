// The UI font: a CJK face from the system's font packages read with FreeType, and its
// glyph atlas. Glyphs are rasterised on first use at twice the size asked for and drawn
// at half size, so text stays sharp on windows up to twice the reference frame. Metrics
// work without GL (headless layout and tests).
#pragma once

#include "engine/ui/atlas.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace eng {

struct Glyph {
    float advance = 0;            // UI units
    float left = 0, top = 0;      // bearing from the pen and from the baseline (up)
    float width = 0, height = 0;  // UI units
    AtlasSprite region;           // empty (w 0) for blanks
};

struct FontFile {
    std::string path;
    int index = 0;
};

class Font {
public:
    // Fontconfig's choice for simplified Chinese, else the first of the Debian paths of
    // fonts-noto-cjk / fonts-wqy-microhei that exists; error text when none is there.
    static std::optional<FontFile> FindCjkFont(std::string* error);
    // The shared UI font, loaded on first use; none (error logged once) without a font.
    static Font* Default();

    static std::unique_ptr<Font> Load(const FontFile& file, std::string* error);
    ~Font();

    // A glyph at `size` UI units; codepoints the face lacks come back as the face's
    // missing-glyph box. Returns none only when the atlas is full.
    const Glyph* Get(char32_t codepoint, int size);
    float LineHeight(int size) const;
    float Ascender(int size) const;
    Atlas& atlas() { return mAtlas; }
    std::size_t glyphCount() const { return mGlyphs.size(); }
    const std::string& path() const { return mPath; }

    static constexpr int kOversample = 2;

private:
    Font();
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    std::string mPath;
    Atlas mAtlas;
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
};

} // namespace eng
