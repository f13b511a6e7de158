// Navigation geometry: triangles, obstacle boxes and the hash that keys the mesh cache.
#include "engine/nav/nav_geometry.h"

#include <cstring>

namespace eng {

namespace {

// Collects triangles in flat arrays for the mesh build and reduces them, with the settings, to a
// cache key. Each triangle adds three vertices of its own, three indices and one flag, so triangle
// t owns indices 3t to 3t + 2 and mWalkable[t]. Obstacle boxes pass through the same path as
// twelve blocking triangles.
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr std::uint32_t kHashVersion = 1; // raise when the build pipeline changes its output

// Continues from the running value in h, so the order of the calls is part of the result.
void Mix(std::uint64_t& h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= kFnvPrime;
    }
}

} // namespace

int NavGeometry::AddVertex(const glm::vec3& v) {
    mVerts.push_back(v.x);
    mVerts.push_back(v.y);
    mVerts.push_back(v.z);
    return vertexCount() - 1;
}

void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool walkable) {
    mTris.push_back(AddVertex(a));
    mTris.push_back(AddVertex(b));
    mTris.push_back(AddVertex(c));
    mWalkable.push_back(walkable ? 1 : 0);
}

void NavGeometry::AddObstacleBox(const glm::vec3& centre, const glm::vec3& h) {
    glm::vec3 p[8];
    // The bits of i pick the side on x, y and z: corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        p[i] = centre + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Each row goes round the face's edge, which the split along its first and third corners below
    // relies on.
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                    {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        AddTriangle(p[f[0]], p[f[1]], p[f[2]], false);
        AddTriangle(p[f[0]], p[f[2]], p[f[3]], false);
    }
}

std::uint64_t NavGeometry::Hash(const NavSettings& s) const {
    std::uint64_t h = kFnvOffset;
    Mix(h, &kHashVersion, sizeof kHashVersion);
    // Listed field by field: a setting added to NavSettings must be added here too, or changing it
    // would leave the key as it was.
    const float settings[] = {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius,
                              s.agentMaxClimb, s.agentMaxSlope, s.regionMinSize, s.edgeMaxLen,
                              s.edgeMaxError, s.detailSampleDist, s.detailSampleMaxError};
    Mix(h, settings, sizeof settings);
    const std::uint64_t counts[] = {mVerts.size(), mTris.size()};
    Mix(h, counts, sizeof counts);
    if (!mVerts.empty()) Mix(h, mVerts.data(), mVerts.size() * sizeof(float));
    if (!mTris.empty()) Mix(h, mTris.data(), mTris.size() * sizeof(int));
    if (!mWalkable.empty()) Mix(h, mWalkable.data(), mWalkable.size());
    return h;
}

} // namespace eng
