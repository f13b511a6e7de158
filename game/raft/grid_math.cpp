// Rounding, cell-index conversion and facing tests shared by the raft grids.
#include "game/raft/grid_math.h"

#include <cmath>

namespace {

constexpr float kIndexLimit = static_cast<float>(1 << 20);

// NaN is tested first because it fails both range checks and would reach the int cast, which is
// undefined for it. The clamp also leaves callers room to double the result or add 32 without
// overflow.
int Saturate(float v) {
    if (std::isnan(v)) return GridMath::OFF_GRID;
    if (v > kIndexLimit) return 1 << 20;
    if (v < -kIndexLimit) return -(1 << 20);
    return static_cast<int>(v);
}

} // namespace

float GridMath::Round(float v) {
    if (!std::isfinite(v)) return v;
    float r = std::floor(v);
    const float d = v - r;
    // The distance from the floor decides for negatives too: -2.5 has floor -3 and d 0.5, and fmod
    // gives -1, so the odd -3 steps up to -2, while 2.5 stays on the even 2.
    if (d > 0.5f) {
        r += 1.0f;
    } else if (d == 0.5f && std::fmod(r, 2.0f) != 0.0f) {
        r += 1.0f;
    }
    return r;
}

int GridMath::RoundToInt(float v) { return Saturate(Round(v)); }

int GridMath::FloorToInt(float v) { return Saturate(std::floor(v)); }

bool GridMath::SameDir(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

GridMath::facing GridMath::ToFacing(const glm::vec3& dir) {
    if (SameDir(dir, Forward())) return facing::forward;
    if (SameDir(dir, Back())) return facing::back;
    if (SameDir(dir, Right())) return facing::right;
    if (SameDir(dir, Left())) return facing::left;
    return facing::other;
}

glm::vec3 GridMath::ToDir(facing f) {
    switch (f) {
    case facing::back: return Back();
    case facing::right: return Right();
    case facing::left: return Left();
    default: return Forward();
    }
}
