// Line breaking for Chinese and English, UTF-8 decoding and number texts.
#include "engine/ui/font.h"
#include "engine/ui/number_format.h"
#include "engine/ui/text_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
// Text goes through TextLayout with the default font, and the finished lines, glyph positions and
// widths are compared with the input. Limits are measured from the font itself, as a number of 中
// advances or as the unwrapped width of a phrase (a limit of 0), so the expectations hold for
// whichever font is found. The label test adds a text scale that all labels share, and therefore
// puts it back to 1 at the end.
std::vector<std::string> Lines(const std::string& text, float chars) {
    Font* f = Font::Default();
    const float em = f->Get(U'中', 20)->advance;
    TextBlock b = TextLayout::Layout(*f, text, 20, em * chars + 0.5f);
    std::vector<std::string> out;
    for (const TextLine& l : b.lines) out.push_back(TextLayout::EncodeUtf8(l.text));
    return out;
}
} // namespace

TEST(UIText, FontIsFoundAndDrawsChineseGlyphs) {
    std::string error;
    // The search must succeed first, because the glyph checks below dereference what it finds.
    ASSERT_TRUE(Font::FindCjkFont(&error)) << error;
    Font* f = Font::Default();
    ASSERT_NE(f, nullptr);
    const Glyph* g = f->Get(U'木', 24);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->region.w, 4); // a real bitmap, not the blank box
    // A Chinese glyph fills a square about as wide as the font size, here 24 give or take 2.
    // Lines() relies on this evenness when it counts width in characters.
    EXPECT_NEAR(g->advance, 24, 2);
}

TEST(UIText, ChineseBreaksBetweenCharactersButNeverBeforeClosingPunctuation) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Width is in characters. In the second case 木板 would fill the first line, but 。 may not begin
    // the next one, so 板 moves down with it. In the quote case “ may not end a line and drops to
    // 木, then ” pulls 板 down in the same way. A newline breaks even where the width leaves room.
    const Case cases[] = {
        {"木板和绳子", 2, {"木板", "和绳", "子"}},
        {"木板。绳子", 2, {"木", "板。", "绳子"}},       // 。 stays with the character before it
        {"你好，世界！", 3, {"你好，", "世界！"}},
        {"拿起“木板”", 3, {"拿起", "“木", "板”"}},     // no break after an opening quote
        {"第一行\n第二行", 10, {"第一行", "第二行"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(UIText, EnglishBreaksAtSpacesAndCutsOverlongWords) {
    Font* f = Font::Default();
    // One unit more than the two words need, so "raft hook" fits and a third word does not. The
    // space at the break belongs to neither line.
    const float w = TextLayout::Layout(*f, "raft hook", 20, 0).width + 1;
    TextBlock b = TextLayout::Layout(*f, "raft hook and rope", 20, w);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_EQ(TextLayout::EncodeUtf8(b.lines[0].text), "raft hook");
    EXPECT_EQ(TextLayout::EncodeUtf8(b.lines[1].text), "and rope");
    // There is no space to break at, so the word is cut between letters and each piece must still
    // keep to the limit.
    TextBlock longWord = TextLayout::Layout(*f, "unbreakableword", 20, 40);
    EXPECT_GT(longWord.lines.size(), 1u);
    for (const TextLine& l : longWord.lines) EXPECT_LE(l.width, 40.0f + 0.01f);
}

TEST(UIText, AlignmentPlacesLinesInsideTheBox) {
    Font* f = Font::Default();
    TextBlock left = TextLayout::Layout(*f, "木", 20, 200, TextAlign::left);
    TextBlock right = TextLayout::Layout(*f, "木", 20, 200, TextAlign::right);
    TextBlock mid = TextLayout::Layout(*f, "木", 20, 200, TextAlign::center);
    ASSERT_EQ(left.glyphs.size(), 1u);
    EXPECT_FLOAT_EQ(left.glyphs[0].x, 0);
    EXPECT_NEAR(right.glyphs[0].x + right.lines[0].width, 200, 1e-3);
    EXPECT_NEAR(mid.glyphs[0].x, (200 - mid.lines[0].width) / 2, 1e-3);
}

TEST(UIText, BadUtf8BecomesReplacementCharacters) {
    // The literal is split in two because the compiler would otherwise read the b as one more hex
    // digit of the escape.
    EXPECT_EQ(TextLayout::DecodeUtf8("a\xff" "b"), U"a\uFFFDb");
    // Each bad byte gives its own U+FFFD, so two bytes of an unfinished three-byte character give
    // two.
    EXPECT_EQ(TextLayout::DecodeUtf8("\xe6\x9c"), U"\uFFFD\uFFFD"); // cut short
    EXPECT_EQ(TextLayout::DecodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD"); // overlong '/'
    EXPECT_EQ(TextLayout::EncodeUtf8(TextLayout::DecodeUtf8("木板 ok")), "木板 ok");
}

TEST(UIText, NumberTexts) {
    EXPECT_EQ(NumberFormat::Grouped(1234567), "1,234,567");
    EXPECT_EQ(NumberFormat::Grouped(-1000), "-1,000");
    EXPECT_EQ(NumberFormat::Grouped(999), "999");
    // 12345 / 10000 is shown with one decimal, while 30000 drops the decimal altogether. Below
    // 10000 the number is written in full.
    EXPECT_EQ(NumberFormat::Short(12345), "1.2万");
    EXPECT_EQ(NumberFormat::Short(30000), "3万");
    EXPECT_EQ(NumberFormat::Short(300000000), "3亿");
    EXPECT_EQ(NumberFormat::Short(9999), "9999");
    EXPECT_EQ(NumberFormat::Seconds(75), "01:15");
    // 3700 = 1 * 3600 + 1 * 60 + 40. The hour appears only when there is one and is not padded.
    EXPECT_EQ(NumberFormat::Seconds(3700), "1:01:40");
}

TEST(UIText, APlayersLargerTextGrowsOnlyAsFarAsItsBoxHoldsIt) {
    Font* f = Font::Default();
    const float at20 = TextLayout::Layout(*f, "Mouse sensitivity", 20, 0).width;
    const float at30 = TextLayout::Layout(*f, "Mouse sensitivity", 30, 0).width;
    struct Case {
        const char* what;
        glm::vec2 box;
        float scale;
        // A range, since the size that just fits depends on the font's widths.
        int lo, hi; // the size shown, inclusive
    };
    const Case cases[] = {
        {"room to spare", {at30 + 20, 60}, 1.5f, 30, 30},
        {"as wide as the plain text", {at20 + 1, 60}, 1.5f, 20, 21},
        {"between", {(at20 + at30) / 2, 60}, 1.5f, 22, 28},
        {"too narrow even for the plain text: never smaller", {at20 / 2, 60}, 1.5f, 20, 20},
        {"too low for the grown line", {at30 + 20, 24}, 1.5f, 20, 24},
        {"the plain size", {at20 / 2, 60}, 1.0f, 20, 20},
    };
    World world;
    for (const Case& c : cases) {
        // Set before the label exists, so its first fit already uses this scale: 20 * 1.5 asks for
        // 30.
        UILabel::SetTextScale(c.scale);
        for (TextAlign a : {TextAlign::left, TextAlign::center}) {
            UILabel& l = *world.CreateObject("label")->AddComponent<UILabel>();
            l.SetFontSize(20);
            l.SetAlign(a);
            l.SetText("Mouse sensitivity");
            l.SetSize(c.box);
            const int shown = l.shownFontSize();
            EXPECT_GE(shown, c.lo) << c.what;
            EXPECT_LE(shown, c.hi) << c.what;
            // Text still at 20 may be wider than its box, as in the half-width case, so only grown
            // text has to fit.
            if (shown > 20) {
                EXPECT_LE(l.block().width, c.box.x + 0.5f) << c.what;
            }
        }
    }
    // A box that shrinks later fits its grown text again.
    UILabel::SetTextScale(1.5f);
    UILabel& l = *world.CreateObject("label")->AddComponent<UILabel>();
    l.SetFontSize(20);
    l.SetText("Mouse sensitivity");
    l.SetSize({at30 + 20, 60});
    EXPECT_EQ(l.shownFontSize(), 30);
    // The same label must drop from 30 to about 20 on the size change alone, with no new text or
    // scale set.
    l.SetSize({at20 + 1, 60});
    EXPECT_LE(l.shownFontSize(), 21);
    UILabel::SetTextScale(1.0f);
}
