// The triangles a navigation mesh is built from: walkable ground and blocking obstacles,
// with the settings of the agents that walk it; hashed so a built mesh can be cached.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace eng {

// Agent and voxel settings of a build. Lengths in world units, the slope in degrees.
struct NavSettings {
    float cellSize = 0.3f;      // voxel size across the ground
    float cellHeight = 0.2f;    // voxel size up
    float agentHeight = 1.6f;
    float agentRadius = 0.4f;
    float agentMaxClimb = 0.6f;
    float agentMaxSlope = 45.0f;
    float regionMinSize = 8.0f;  // smaller separate patches are dropped (cells, squared side)
    float edgeMaxLen = 12.0f;
    float edgeMaxError = 1.3f;
    float detailSampleDist = 6.0f;
    float detailSampleMaxError = 1.0f;
};

// Triangle soup in the world frame (y up). Ground triangles are walkable where their slope
// allows, whichever way they are wound; obstacle triangles (tree trunks, rocks) only block.
class NavGeometry {
public:
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool walkable = true);
    // An axis-aligned box standing on the ground that blocks the agents (its six faces).
    void AddObstacleBox(const glm::vec3& centre, const glm::vec3& halfSize);

    const std::vector<float>& vertices() const { return mVerts; }  // x, y, z per vertex
    const std::vector<int>& triangles() const { return mTris; }    // three indices each
    const std::vector<unsigned char>& walkable() const { return mWalkable; } // per triangle
    int vertexCount() const { return static_cast<int>(mVerts.size() / 3); }
    int triangleCount() const { return static_cast<int>(mTris.size() / 3); }
    bool empty() const { return mTris.empty(); }

    // 64-bit FNV-1a over the format version, the settings and every vertex, index and
    // flag: any change of the geometry or the settings changes it.
    std::uint64_t Hash(const NavSettings& settings) const;

private:
    int AddVertex(const glm::vec3& v);

    std::vector<float> mVerts;
    std::vector<int> mTris;
    std::vector<unsigned char> mWalkable;
};

} // namespace eng
