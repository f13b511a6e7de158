// Text layout: UTF-8 decoding, line wrapping and alignment in UI units, independent of
// GL. Chinese may break between any two CJK characters, never before closing
// punctuation nor after opening punctuation; English breaks at spaces (a word wider
// than the line is cut where it must). "\n" always breaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Font;
struct Glyph;

enum class TextAlign { left, center, right };

struct PlacedGlyph {
    const Glyph* glyph;
    char32_t codepoint;
    float x, y; // pen position on the baseline, from the block's top-left
};

struct TextLine {
    std::u32string text; // without the spaces swallowed at the break
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;
    float width = 0, height = 0;
};

class TextLayout {
public:
    // Invalid bytes decode as U+FFFD, one per bad byte.
    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);
    static bool IsCjk(char32_t c);
    static bool IsClosingPunct(char32_t c);
    static bool IsOpeningPunct(char32_t c);

    // maxWidth <= 0 means no wrapping. Lines are aligned inside the widest of maxWidth,
    // boxWidth and the longest line.
    static TextBlock Layout(Font& font, std::string_view utf8, int size, float maxWidth,
                            TextAlign align = TextAlign::left, float lineSpacing = 0.0f, float boxWidth = 0.0f);
};

} // namespace eng
