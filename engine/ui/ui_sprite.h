// A sprite from an atlas: drawn whole (simple), as nine slices keeping its borders
// (sliced), or partly filled horizontally, vertically or radially (clockwise from the
// top) for bars, cool-downs and timers. A missing sprite draws the atlas's white.
#pragma once

#include "engine/ui/ui_widget.h"

#include <string>

namespace eng {

class Atlas;
struct AtlasSprite;

class UISprite : public UIWidget {
public:
    enum class type { simple, sliced, filled };
    enum class fill { horizontal, vertical, radial };

    void SetSprite(const Atlas* atlas, const std::string& sprite);
    const std::string& spriteName() const { return mSpriteName; }
    const Atlas* atlas() const { return mAtlas; }
    type spriteType() const { return mType; }
    void SetType(type t) { mType = t; }
    fill fillDirection() const { return mFill; }
    void SetFillDirection(fill f) { mFill = f; }
    float fillAmount() const { return mAmount; }
    void SetFillAmount(float a);
    // Inverted fills grow from the right, the bottom or counter-clockwise.
    void SetInvert(bool on) { mInvert = on; }

    void Fill(UIGeometry& out, float alpha) override;

private:
    void FillSliced(UIGeometry& out, const UIRect& r, const AtlasSprite& s, std::uint32_t col) const;
    void FillRadial(UIGeometry& out, const UIRect& r, const AtlasSprite& s, std::uint32_t col) const;

    const Atlas* mAtlas = nullptr;
    std::string mSpriteName;
    type mType = type::simple;
    fill mFill = fill::horizontal;
    float mAmount = 1.0f;
    bool mInvert = false;
};

} // namespace eng
