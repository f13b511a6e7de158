// A progress bar: a value 0..1 shown by the fill of its foreground sprite (any fill
// direction, radial for timers). Values outside 0..1 and non-numbers are clamped.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace eng {

class UISprite;

class UIProgressBar : public Component {
public:
    Event<float> onChange;

    float value() const { return mValue; }
    void SetValue(float v);
    void SetForeground(UISprite* s);
    UISprite* foreground() const { return mFore; }

private:
    float mValue = 1.0f;
    UISprite* mFore = nullptr;
};

} // namespace eng
