// A line or block of text in the UI font: UTF-8, aligned and optionally wrapped to the
// widget's width, centred vertically in its rectangle, with a shadow or outline so it
// reads over the sea.
#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_widget.h"

#include <string>

namespace eng {

class Font;

class UILabel : public UIWidget {
public:
    enum class effect { none, shadow, outline };

    UILabel();

    const std::string& textValue() const { return mText; }
    void SetText(std::string text);
    int fontSize() const { return mFontSize; }
    void SetFontSize(int size);
    TextAlign align() const { return mAlign; }
    void SetAlign(TextAlign a);
    bool wrap() const { return mWrap; }
    void SetWrap(bool on);
    void SetEffect(effect e, UIColor color = {0, 0, 0, 1}, float distance = 1.0f);
    // None when the font is missing (logged once by the font).
    void SetFont(Font* font);

    // The player's text size for every label that follows it (0.5..2, default 1): the
    // glyphs grow, wrapped text wraps to its width again. The console keeps its own size.
    static void SetTextScale(float scale);
    static float textScale();
    void SetFollowsTextScale(bool on);
    // The size the text asks for: the font size, times the text scale if it follows.
    int effectiveFontSize() const;
    // The size it is drawn at: a larger text scale grows it only as far as its box holds
    // it (never below the font size itself), so big text never spills into its neighbours.
    int shownFontSize();

    // The laid-out text (block coordinates from the top-left of the text box).
    const TextBlock& block();
    // Where the block's top-left lands on the screen this frame.
    glm::vec2 BlockOrigin();

    void Fill(UIGeometry& out, float alpha) override;
    std::string text() const override { return mText; }

private:
    void Relayout();

    Font* mFont;
    std::string mText;
    int mFontSize = 20;
    bool mFollowsScale = true;
    int mLaidOutSize = 0; // the size asked for when last laid out
    int mShownSize = 0;   // the size laid out
    glm::vec2 mLaidOutBox{0.0f};
    TextAlign mAlign = TextAlign::center;
    bool mWrap = false;
    effect mEffect = effect::none;
    UIColor mEffectColor{0, 0, 0, 1};
    float mEffectDistance = 1.0f;
    TextBlock mBlock;
    float mLaidOutWidth = -1.0f;
    bool mDirty = true;
};

} // namespace eng
