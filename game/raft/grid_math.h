// Rounding, cell-index conversion and facing tests shared by the raft grids.
#pragma once

#include <glm/glm.hpp>

class GridMath {
public:
    // The four facings a structure can have; anything else is `other`.
    enum class facing { forward, back, right, left, other };

    // Index returned for positions that cannot name a cell (NaN, huge values); it lies
    // far outside every grid, so rules refuse it and reads see an empty cell.
    static constexpr int OFF_GRID = -(1 << 20);

    // Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
    static float Round(float v);
    // Round as an index: saturates to +-(1 << 20), NaN gives OFF_GRID.
    static int RoundToInt(float v);
    // Largest integer not above v, saturating like RoundToInt.
    static int FloorToInt(float v);

    // Two directions are the same when the squared length of their difference is below 1e-10.
    static bool SameDir(const glm::vec3& a, const glm::vec3& b);
    static facing ToFacing(const glm::vec3& dir);
    // Forward (+z), back (-z), right (+x), left (-x); `other` gives forward.
    static glm::vec3 ToDir(facing f);

    static constexpr glm::vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr glm::vec3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr glm::vec3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr glm::vec3 Left() { return {-1.0f, 0.0f, 0.0f}; }
};
