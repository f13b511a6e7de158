// One merged distance model standing in for several renderers at once (the far tiles of
// a raft): while the group looks far its members are skipped and its mesh is drawn once.
// The group is far when even its nearest member would draw its own distance model: when
// something of a member's size at the group's nearest point covers less than the
// members' share of the view (their lodScreenSize, times the render quality's scale).
// Plain data; whoever makes the group keeps its mesh and bounds true to its members.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>

namespace eng {

struct LodGroup {
    MeshPtr mesh;         // in world space
    // The group's part of the mesh's indices (count 0: all of them). Groups that share one
    // mesh (one per material, say) and look far together draw their neighbouring parts in
    // one call.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    MaterialPtr material;
    Bounds bounds;        // world bounds of every member
    float memberSize = 1.0f;       // a member's bounds diagonal
    float memberScreenSize = 0.1f; // the members' lodScreenSize
};

using LodGroupPtr = std::shared_ptr<LodGroup>;

} // namespace eng
