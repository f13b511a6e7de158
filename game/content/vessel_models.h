// The vessels of the three raft levels in the raft's low-poly style, as templates
// ("Vessel/Raft" a sailing raft, "Vessel/Boat" a boat with one mast, "Vessel/Ship" a
// two-masted ship with a cabin), each a single model with its origin at the waterline,
// bow toward +z.
#pragma once

#include "engine/render/mesh.h"

#include <string>
#include <vector>

class VesselModels {
public:
    // Template names by raft level - 1.
    static const std::vector<std::string>& Templates();
    static eng::MeshPtr MeshOf(int level); // 1..3; none for other levels
    static void Register();
};
