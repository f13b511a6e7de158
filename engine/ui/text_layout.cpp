// UTF-8, break opportunities and greedy line filling.
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"

#include <algorithm>

namespace eng {

// Converts between UTF-8 and code points and lays text out as positioned glyphs. Layout decodes
// the text, then fills one line at a time, going back to the last allowed break when a character
// does not fit. A second pass places the glyphs, since alignment needs the width of the longest
// line first. Both passes take advances from Font::Get, which may rasterise new glyphs, and the
// block keeps pointers to glyphs the font owns, so the font must outlive it.
std::u32string TextLayout::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length; 0 marks a stray continuation or invalid byte. E4 B8 AD
        // has length 3 and builds 0x4, 0x138, then 0x4E2D.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the input is invalid, and this check keeps the loop
        // below from reading past it.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms (C0 80 would give 0, below the two-byte minimum of 0x80),
        // surrogates and values beyond Unicode.
        if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string TextLayout::EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool TextLayout::IsCjk(char32_t c) {
    // The single code points at the end are the dash, ellipsis and curly quotes that Chinese text
    // shares with Latin, so breaks are considered beside them as well.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) ||
           c == 0x2014 || c == 0x2026 || c == 0x201C || c == 0x201D || c == 0x2018 || c == 0x2019;
}

bool TextLayout::IsClosingPunct(char32_t c) {
    static const std::u32string_view kClosing =
        U"，。、；：？！）》」』】〕〗〉”’…—·％‰,.;:?!)]}%"
        U"\u3001\u30FB\uFF5E";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool TextLayout::IsOpeningPunct(char32_t c) {
    static const std::u32string_view kOpening = U"（《「『【〔〖〈“‘([{￥$";
    return kOpening.find(c) != std::u32string_view::npos;
}

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
} // namespace

TextBlock TextLayout::Layout(Font& font, std::string_view utf8, int size, float maxWidth, TextAlign align,
                             float lineSpacing, float boxWidth) {
    const std::u32string text = DecodeUtf8(utf8);
    TextBlock block;
    // A glyph the font cannot supply counts as zero width here and is skipped when placing, so
    // measuring and drawing agree.
    auto advance = [&](char32_t c) {
        const Glyph* g = font.Get(c, size);
        return g ? g->advance : 0.0f;
    };

    std::size_t i = 0;
    // The <= gives empty text one empty line, and text ending in a newline an empty last line.
    while (i <= text.size()) {
        // One line from i: fill greedily, remember the last break opportunity.
        std::size_t lineStart = i, end = i, lastBreak = std::string::npos;
        float width = 0;
        bool hardBreak = false;
        while (end < text.size()) {
            const char32_t c = text[end];
            if (c == U'\n') {
                hardBreak = true;
                break;
            }
            if (end > lineStart) {
                const char32_t p = text[end - 1];
                bool opportunity = IsSpace(p) && !IsSpace(c);
                if (!opportunity && (IsCjk(c) || IsCjk(p)) && !IsSpace(c) && !IsSpace(p))
                    opportunity = !IsClosingPunct(c) && !IsOpeningPunct(p);
                // The index of the character that would start the next line.
                if (opportunity) lastBreak = end;
            }
            const float a = advance(c);
            // The first character of a line is accepted even if too wide; otherwise the line would
            // stay empty and the outer loop would not advance. Spaces may run past the edge
            // because they are trimmed below.
            if (maxWidth > 0 && width + a > maxWidth && end > lineStart && !IsSpace(c)) {
                // Without a break opportunity the line is cut right here, in the middle of a word.
                if (lastBreak != std::string::npos && lastBreak > lineStart) end = lastBreak;
                break;
            }
            width += a;
            ++end;
        }
        TextLine line;
        std::size_t visibleEnd = end;
        while (visibleEnd > lineStart && IsSpace(text[visibleEnd - 1])) --visibleEnd;
        line.text = text.substr(lineStart, visibleEnd - lineStart);
        line.width = 0;
        // Measured afresh, as `width` may include characters given back to the next line and
        // trailing spaces.
        for (char32_t c : line.text) line.width += advance(c);
        block.lines.push_back(std::move(line));
        if (end >= text.size() && !hardBreak) break;
        i = hardBreak ? end + 1 : end;
        // Only a wrap swallows spaces; after a newline they stay as indentation.
        if (!hardBreak)
            while (i < text.size() && IsSpace(text[i])) ++i; // spaces at a wrap are swallowed
        if (i >= text.size() && !hardBreak) break;
    }

    const float lineH = font.LineHeight(size) + lineSpacing;
    const float asc = font.Ascender(size);
    for (const TextLine& l : block.lines) block.width = std::max(block.width, l.width);
    // With no wrapping and no box, lines align against the longest one.
    const float boxW = std::max({maxWidth, boxWidth, block.width});
    // y is a baseline, so the first line starts one ascender below the top.
    float y = asc;
    for (const TextLine& l : block.lines) {
        // A line of 120 in a box of 200 starts at 40 when centred and at 80 when right-aligned.
        float x = align == TextAlign::left ? 0.0f : align == TextAlign::center ? (boxW - l.width) * 0.5f : boxW - l.width;
        for (char32_t c : l.text) {
            const Glyph* g = font.Get(c, size);
            if (!g) continue;
            block.glyphs.push_back({g, c, x, y});
            x += g->advance;
        }
        y += lineH;
    }
    // Line spacing is counted after the last line too: 3 lines of 24 + 4 give 84.
    block.height = lineH * static_cast<float>(block.lines.size());
    return block;
}

} // namespace eng
