// Merged distance models of a raft's floor: the floor tiles among this object's children
// are grouped in chunks of CHUNK_TILES x CHUNK_TILES tiles per height; a chunk's far
// model is its tiles' far planks merged into strips as long as the runs of tiles, with
// side boards only where the raft ends. While a chunk looks far (its nearest tile would
// draw its own far model) the renderer draws the chunk in place of its tiles; near ones
// keep their planks, bevels and ropes. The chunks of one material share one mesh, each
// its own range of it, so neighbouring far chunks draw in one call. Rebuilt at the end
// of a frame whose tiles changed.
#pragma once

#include "engine/core/component.h"
#include "engine/render/lod_group.h"

#include <glm/glm.hpp>

#include <vector>

class FloorChunks : public eng::Component {
public:
    static constexpr int CHUNK_TILES = 4;

    void LateUpdate() override;
    // Regroups the tiles now.
    void Rebuild();
    const std::vector<eng::LodGroupPtr>& chunks() const { return mChunks; }

private:
    // A tile as grouped: its place in the root's frame and what it draws with.
    struct Tile {
        glm::ivec3 key; // column, height in centimetres, row
        glm::vec3 local;
        const void* material;
        bool operator==(const Tile& o) const { return key == o.key && material == o.material; }
    };
    std::vector<Tile> Gather() const;

    std::vector<Tile> mTiles;
    std::vector<eng::LodGroupPtr> mChunks;
};
