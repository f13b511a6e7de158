// Progress bar value.
#include "engine/ui/ui_progress_bar.h"

#include "engine/ui/ui_sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Clamps a value, mirrors it into the foreground sprite's fill and raises onChange when it differs
// from the stored one. A newly attached sprite takes the current value at once.
void UIProgressBar::SetForeground(UISprite* s) {
    mFore = s;
    if (mFore) {
        mFore->SetType(UISprite::type::filled);
        mFore->SetFillAmount(mValue);
    }
}

void UIProgressBar::SetValue(float v) {
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    if (mFore) mFore->SetFillAmount(v);
    if (v == mValue) return;
    mValue = v;
    onChange.Invoke(v);
}

} // namespace eng
