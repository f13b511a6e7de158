// The easing formulas (Penner's forms).
#include "engine/ui/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// Turns progress, clamped to 0..1, into an eased value running from 0 to 1; the back and elastic
// curves leave that range on the way, and a value outside the enum eases linearly.
float Easing::Apply(curve c, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float s = 1.70158f;
    const float pi = std::numbers::pi_v<float>;
    switch (c) {
    case curve::linear: return t;
    case curve::quadIn: return t * t;
    case curve::quadOut: return t * (2 - t);
    case curve::quadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case curve::cubicIn: return t * t * t;
    case curve::cubicOut: { float u = t - 1; return u * u * u + 1; }
    case curve::cubicInOut: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case curve::sineInOut: return -(std::cos(pi * t) - 1) / 2;
    // Dips below zero first: t = 0.5 gives about -0.088.
    case curve::backIn: return t * t * ((s + 1) * t - s);
    case curve::backOut: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
    case curve::elasticOut:
        // The formula ends near 1.0005 at t = 1, so both ends are returned exactly.
        if (t == 0 || t == 1) return t;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case curve::bounceOut: {
        const float n = 7.5625f, d = 2.75f;
        if (t < 1 / d) return n * t * t;
        // Each later arc recentres t on its own low point: t = 0.5 becomes about -0.045, giving
        // 0.766.
        if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
        if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
        t -= 2.625f / d;
        return n * t * t + 0.984375f;
    }
    }
    return t;
}

} // namespace eng
