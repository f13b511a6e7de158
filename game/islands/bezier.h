// The sea chart's route: a quadratic Bézier from the castaway's place to the chosen
// island, its control point on the perpendicular bisector half the distance out.
#pragma once

#include <glm/glm.hpp>

#include <vector>

class Bezier {
public:
    // (1 - t)² p0 + 2t(1 - t) p1 + t² p2.
    static glm::vec2 Point(float t, const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2);
    // n points from p0 to p2 evenly in t; empty for n ≤ 3 (no arrows on a short route).
    static std::vector<glm::vec2> GetBezierPoint(int n, const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2);
    // The control point: on the bisector, |p2 - p0| / 2 from the midpoint, on the side
    // the bisector's slope gives. Two places at the same height (an upright bisector)
    // bend the route upwards; the same place twice gives the place itself.
    static glm::vec2 ControlPoint(const glm::vec2& p0, const glm::vec2& p2);
    // Seconds of real time the trip takes: |p2 - p0| / 80; 0 for the same place.
    static float TripSeconds(const glm::vec2& p0, const glm::vec2& p2);
    // Route points for the arrows: round(|p2 - p0| / 20).
    static int ArrowPoints(const glm::vec2& p0, const glm::vec2& p2);
};
