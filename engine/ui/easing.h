// Easing curves over t in 0..1 (0 -> 0, 1 -> 1). Back curves overshoot (dialog zoom).
#pragma once

namespace eng {

class Easing {
public:
    enum class curve { linear, quadIn, quadOut, quadInOut, cubicIn, cubicOut, cubicInOut, sineInOut, backIn, backOut,
                       elasticOut, bounceOut };
    static float Apply(curve c, float t);
};

} // namespace eng
