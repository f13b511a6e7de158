// The debug scene "raft-sample": a two-layer raft with one or more of every structure
// kind, written as structure records and rebuilt by the structure loader, so that one
// picture shows every model in place.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace eng {
class World;
}

class StructureSample {
public:
    static constexpr const char* SCENE = "raft-sample";

    // One structure of the sample: its code, standard position and facing (0 +z, 1 +x,
    // 2 -z, 3 -x).
    struct Piece {
        int sid = 0;
        glm::vec3 pos{0.0f};
        int face = 0;
    };

    // The sample raft in build order: every piece passes GridStore::CanSettle once the
    // pieces before it are registered. Floor tiles around the starting boat on layer 0,
    // a stair up to a smaller layer 1, walls, windows and doors on both layers, rails,
    // nets, a shipway and every station, plot and piece of furniture.
    static std::vector<Piece> Layout();

    // Writes the pieces as records numbered on from SaveAndLoad's numbering, through
    // SaveAndLoad::AddStct with a scratch object of `world` placed and turned like each
    // piece.
    static void WriteRecords(eng::World& world, const std::vector<Piece>& pieces);

    // Registers the templates and the scene. The scene runs on its own in-memory store,
    // installed while it is loaded, so the player's save is never touched.
    static void Register();
};
