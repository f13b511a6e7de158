// Route curve of the sea chart.
#include "game/islands/bezier.h"

#include <cmath>

// Computes a quadratic curve between two chart points, bowed by a control point, along with the
// travel time and arrow count from their straight distance.
glm::vec2 Bezier::Point(float t, const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

std::vector<glm::vec2> Bezier::GetBezierPoint(int n, const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2) {
    std::vector<glm::vec2> out;
    if (n <= 3) return out;
    out.push_back(p0);
    // The end points are added exactly, outside the loop; n = 5 gives t = 0.25, 0.5 and 0.75
    // between them.
    for (int i = 1; i <= n - 2; ++i) out.push_back(Point(static_cast<float>(i) / static_cast<float>(n - 1), p0, p1, p2));
    out.push_back(p2);
    return out;
}

glm::vec2 Bezier::ControlPoint(const glm::vec2& p0, const glm::vec2& p2) {
    const glm::vec2 m = (p0 + p2) * 0.5f;
    const float l = glm::length(p0 - p2);
    if (l == 0.0f) return p0;
    const float dy = p2.y - p0.y;
    if (std::fabs(dy) < 1e-6f * l) return m + glm::vec2(0.0f, l / 2.0f);
    const float a = (p0.x - p2.x) / dy;
    const float c = 1.0f / std::sqrt(a * a + 1.0f);
    // The sign makes the bow point towards positive y: (0,0) to (4,4) gives (0,4).
    const float s = a > 0.0f ? 1.0f : -1.0f;
    return m + s * (l / 2.0f) * glm::vec2(c, a * c);
}

float Bezier::TripSeconds(const glm::vec2& p0, const glm::vec2& p2) { return glm::length(p2 - p0) / 80.0f; }

int Bezier::ArrowPoints(const glm::vec2& p0, const glm::vec2& p2) {
    // Halves round to even by default, so a distance of 50 gives 2.
    return static_cast<int>(std::nearbyint(glm::length(p0 - p2) / 20.0f));
}
