// A navigation mesh for ground agents: built from triangles with Recast, queried with
// Detour for paths and nearest points, and handed out as bytes for the cache.
#pragma once

#include "engine/nav/nav_geometry.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace eng {

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Voxelises the geometry and builds one tile over its bounds. None, with the reason in
    // `error`, when there is nothing walkable or a build step fails.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavSettings& settings,
                                          std::string* error = nullptr);
    // A mesh from the bytes `data()` gave. None, with the reason, for bytes that are not one.
    static std::unique_ptr<NavMesh> FromData(const std::vector<unsigned char>& data, std::string* error = nullptr);

    // The tile's bytes (what the cache stores).
    const std::vector<unsigned char>& data() const { return mData; }
    int polygonCount() const;
    glm::vec3 boundsMin() const { return mMin; }
    glm::vec3 boundsMax() const { return mMax; }

    // The closest point of the mesh within `extents` (half sizes of the search box) of `pos`.
    std::optional<glm::vec3> NearestPoint(const glm::vec3& pos, const glm::vec3& extents = {2.0f, 4.0f, 2.0f}) const;

    // The corners of the shortest way from `start` to `end` along the mesh, `start`'s
    // nearest point first. An end off the mesh or out of reach ends the way at the
    // reachable point closest to it (`reached` false). False when `start` has no point
    // of the mesh near it.
    bool FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& corners,
                  bool* reached = nullptr) const;

    // Highest mesh point under (x, z) within `maxDrop` of `fromY`; none off the mesh.
    std::optional<float> HeightAt(float x, float z, float fromY, float maxDrop = 4.0f) const;

    static constexpr int kMaxPathPolys = 512;
    static constexpr int kMaxCorners = 256;

private:
    NavMesh() = default;
    bool Init(std::string* error);

    std::vector<unsigned char> mData;
    dtNavMesh* mMesh = nullptr;
    dtNavMeshQuery* mQuery = nullptr;
    glm::vec3 mMin{0.0f}, mMax{0.0f};
};

} // namespace eng
