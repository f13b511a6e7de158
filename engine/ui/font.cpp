// FreeType face, fontconfig look-up and glyph rasterising into the alpha atlas.
#include "engine/ui/font.h"

#include "engine/core/log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <vector>

namespace eng {

// Opens a CJK face with FreeType and turns code points into cached glyphs whose bitmaps share one
// alpha atlas. Default() takes a file from FindCjkFont, hands it to Load and keeps the outcome for
// the life of the process. On a cache miss Get rasterises at kOversample times the asked size and
// scales the metrics back to UI units. The face holds one current size and one glyph slot, so the
// size must be set before a glyph is loaded and the slot read before the next load. LineHeight and
// Ascender use the face's design units and depend on neither.
struct Font::Impl {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    int currentSize = -1;
    void SetSize(int px) {
        // currentSize mirrors the face, so a size change made past this method would leave it
        // stale and the next glyphs at the wrong scale.
        if (px != currentSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
            currentSize = px;
        }
    }
};

Font::Font() : mImpl(std::make_unique<Impl>()), mAtlas("glyphs", 2048, 2048, Atlas::format::alpha) {}

Font::~Font() {
    // A face belongs to its library and goes first. Either can still be null when Load gave up
    // half way.
    if (mImpl->face) FT_Done_Face(mImpl->face);
    if (mImpl->lib) FT_Done_FreeType(mImpl->lib);
}

std::optional<FontFile> Font::FindCjkFont(std::string* error) {
    if (FcInit()) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        std::optional<FontFile> found;
        if (match) {
            FcChar8* file = nullptr;
            int index = 0;
            FcCharSet* cs = nullptr;
            // FcFontMatch returns the nearest font even when it lacks the language, so the match
            // counts only if its character set holds U+4E2D, a common Chinese character.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x4E2D)) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // The file string belongs to the match pattern; FontFile copies it before the
                // pattern is destroyed.
                found = FontFile{reinterpret_cast<const char*>(file), index};
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        FcFini(); // fontconfig is needed only for this look-up; frees its cache
        if (found) return found;
    }
    // Face 2 of the Noto collection is the simplified Chinese one.
    static const FontFile kKnown[] = {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
        {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2},
    };
    // With an error code, exists() reports an unreadable path as absent instead of throwing.
    std::error_code ec;
    for (const FontFile& f : kKnown)
        if (std::filesystem::exists(f.path, ec)) return f;
    if (error)
        *error = "no Chinese font found (fontconfig has none for zh-cn and none of the Debian paths exist); "
                 "install fonts-noto-cjk or fonts-wqy-microhei";
    return std::nullopt;
}

std::unique_ptr<Font> Font::Load(const FontFile& file, std::string* error) {
    std::unique_ptr<Font> f(new Font());
    if (FT_Init_FreeType(&f->mImpl->lib) != 0) {
        if (error) *error = "FreeType did not start";
        return nullptr;
    }
    // On failure the local Font is destroyed on return, which also shuts the library down.
    if (FT_New_Face(f->mImpl->lib, file.path.c_str(), file.index, &f->mImpl->face) != 0) {
        if (error) *error = "cannot open the font " + file.path;
        return nullptr;
    }
    f->mPath = file.path;
    return f;
}

Font* Font::Default() {
    static std::unique_ptr<Font> font;
    // Remembers the attempt, not the success: after a failure later calls return null at once,
    // without another search or log line.
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::string error;
        if (auto file = FindCjkFont(&error)) font = Load(*file, &error);
        if (!font) Log::Error("UI font: " + error);
    }
    return font.get();
}

float Font::LineHeight(int size) const {
    FT_Face face = mImpl->face;
    // Design units scale by size / units_per_EM: height 1448 at 1000 units per EM and size 20
    // gives 28.96.
    return static_cast<float>(size) * static_cast<float>(face->height) / static_cast<float>(face->units_per_EM);
}

float Font::Ascender(int size) const {
    FT_Face face = mImpl->face;
    return static_cast<float>(size) * static_cast<float>(face->ascender) / static_cast<float>(face->units_per_EM);
}

const Glyph* Font::Get(char32_t cp, int size) {
    if (size < 1) size = 1;
    // Size in the upper 32 bits and code point in the lower, so each pair has its own key: size 24
    // with U+4E2D is 0x1800004E2D.
    const std::uint64_t key = (static_cast<std::uint64_t>(size) << 32) | cp;
    auto it = mGlyphs.find(key);
    if (it != mGlyphs.end()) return &it->second;
    FT_Face face = mImpl->face;
    mImpl->SetSize(size * kOversample);
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0 && FT_Load_Glyph(face, 0, FT_LOAD_RENDER) != 0) return nullptr;
    FT_GlyphSlot g = face->glyph;
    const float k = 1.0f / kOversample;
    Glyph out;
    // FreeType advances are in 1/64 pixel: 2560 is 40 pixels at double size, thus 20 UI units.
    out.advance = static_cast<float>(g->advance.x) / 64.0f * k;
    out.left = static_cast<float>(g->bitmap_left) * k;
    out.top = static_cast<float>(g->bitmap_top) * k;
    const int bw = static_cast<int>(g->bitmap.width), bh = static_cast<int>(g->bitmap.rows);
    out.width = bw * k;
    out.height = bh * k;
    // Blanks such as the space have no bitmap; they take no atlas room but are still cached for
    // their advance.
    if (bw > 0 && bh > 0) {
        auto region = mAtlas.Allocate(bw, bh);
        if (!region) {
            Log::Warning("glyph atlas is full");
            return nullptr;
        }
        // FreeType rows can be padded to the pitch, so they are repacked to exactly bw bytes each.
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(bw) * bh);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) rows[static_cast<std::size_t>(y) * bw + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        mAtlas.Write(*region, rows.data());
        out.region = *region;
    }
    // Pointers to unordered_map elements survive a rehash, so glyphs handed out earlier stay valid
    // as the cache grows.
    return &mGlyphs.emplace(key, out).first->second;
}

} // namespace eng
