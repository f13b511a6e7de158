// Merged far floor: chunks of tiles, their strips and edge boards.
#include "game/content/floor_chunks.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/raft_scene_content.h"
#include "game/core/ids/const.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {
constexpr float kTile = 2.0f * Const::GRID_LEN;

// Floor division, for chunk numbers of negative columns.
int ChunkOf(int tile) {
    // Rounds down, where plain division rounds towards zero and would put tiles -3 to 3 in one
    // chunk. With four tiles to a chunk, tile -1 gives -(4 / 4) = -1, -4 gives -(7 / 4) = -1 and
    // -5 gives -(8 / 4) = -2.
    return tile >= 0 ? tile / FloorChunks::CHUNK_TILES : -((-tile + FloorChunks::CHUNK_TILES - 1) / FloorChunks::CHUNK_TILES);
}

// The tile number of a local coordinate when it sits on the tile grid (tile centres are
// half a cell past a whole tile); none otherwise.
bool OnGrid(float v, int& tile) {
    const float t = (v - 0.5f * Const::GRID_LEN) / kTile;
    // Written even when the answer is no, so the number counts only after a true result. The
    // tolerance is a hundredth of a tile.
    tile = static_cast<int>(std::lround(t));
    return std::abs(t - static_cast<float>(tile)) < 0.01f;
}
} // namespace

// Lists the mergeable tiles among the direct children, in an order that both the comparison in
// LateUpdate and the grouping in Rebuild depend on.
std::vector<FloorChunks::Tile> FloorChunks::Gather() const {
    std::vector<Tile> tiles;
    const eng::MeshPtr tileMesh = RaftSceneContent::FloorTileMesh();
    for (eng::Transform* t : transform().children()) {
        eng::GameObject& go = t->gameObject();
        if (go.destroyed() || !go.activeInHierarchy()) continue;
        auto* r = go.GetComponent<eng::MeshRenderer>();
        // Tiles are recognised by sharing one mesh object, so a tile with a mesh of its own is
        // left out.
        if (!r || !r->isActiveAndEnabled() || r->mesh != tileMesh) continue;
        // Only tiles lying square on the grid merge; any other stays on its own.
        const glm::quat q = t->localRotation();
        // The absolute value is needed because q and -q are the same rotation. The limit lets
        // through about 1.6 degrees; quarter and half turns are left out too.
        if (std::abs(q.w) < 0.9999f || glm::length(t->localScale() - glm::vec3(1.0f)) > 1e-4f) continue;
        const glm::vec3 p = t->localPosition();
        int x = 0, z = 0;
        if (!OnGrid(p.x, x) || !OnGrid(p.z, z)) continue;
        // Height becomes whole hundredths so that keys compare exactly: 1.204 gives 120. The
        // material pointer is only an identity and owns nothing.
        tiles.push_back({{x, static_cast<int>(std::lround(p.y * 100.0f)), z}, p, r->material.get()});
    }
    // Material, height and chunk come first, so each chunk is one unbroken stretch; column before
    // row then puts the tiles of a run along z next to each other.
    std::sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) {
        return std::make_tuple(a.material, a.key.y, ChunkOf(a.key.x), ChunkOf(a.key.z), a.key.x, a.key.z) <
               std::make_tuple(b.material, b.key.y, ChunkOf(b.key.x), ChunkOf(b.key.z), b.key.x, b.key.z);
    });
    return tiles;
}

void FloorChunks::LateUpdate() {
    std::vector<Tile> now = Gather();
    // Both lists are sorted, so a mere change in the order of the children rebuilds nothing.
    if (now == mTiles) return;
    mTiles = std::move(now);
    Rebuild();
}

void FloorChunks::Rebuild() {
    // Gathered again because Rebuild can be called directly; storing the result also keeps the
    // next LateUpdate from rebuilding for the same tiles.
    mTiles = Gather();
    // Every renderer among the children, by its tile's key, to hand the new groups out.
    const eng::MeshPtr tileMesh = RaftSceneContent::FloorTileMesh();
    std::map<std::tuple<const void*, int, int, int>, eng::MeshRenderer*> renderers;
    for (eng::Transform* t : transform().children()) {
        auto* r = t->gameObject().GetComponent<eng::MeshRenderer>();
        if (!r) continue;
        // Has to happen before mChunks is cleared: a tile that no longer merges would otherwise
        // keep pointing at its old chunk. Groups made elsewhere are left alone.
        for (const eng::LodGroupPtr& c : mChunks)
            if (r->lodGroup == c) r->lodGroup.reset();
        if (r->mesh != tileMesh) continue;
        const glm::vec3 p = t->localPosition();
        int x = 0, z = 0;
        if (OnGrid(p.x, x) && OnGrid(p.z, z))
            renderers[{r->material.get(), static_cast<int>(std::lround(p.y * 100.0f)), x, z}] = r;
    }
    mChunks.clear();
    // Which tile places are covered at each height, whatever they are drawn with.
    std::set<std::tuple<int, int, int>> covered;
    // The key leaves out the material, so neighbours of different materials get no side board
    // between them although they are in different chunks.
    for (const Tile& t : mTiles) covered.insert({t.key.y, t.key.x, t.key.z});
    auto has = [&](const Tile& t, int dx, int dz) { return covered.count({t.key.y, t.key.x + dx, t.key.z + dz}) != 0; };

    // Vertices are written in world space, with the transform as it is during this rebuild.
    const glm::mat4& toWorld = transform().localToWorld();
    auto world = [&](const glm::vec3& local) { return glm::vec3(toWorld * glm::vec4(local, 1.0f)); };
    const float h = kTile * 0.5f, depth = RaftSceneContent::FLOOR_FAR_DEPTH;
    const glm::vec4 sideColor = RaftSceneContent::FloorFarSideColor();

    // The chunks of one material share one mesh, each its own range of indices, so that
    // neighbouring far chunks draw in one call.
    eng::MeshPtr mesh;
    const void* meshMaterial = nullptr;
    auto finishMesh = [&] {
        if (!mesh) return;
        mesh->RecalculateBounds();
        mesh->MarkChanged();
    };
    std::size_t i = 0;
    while (i < mTiles.size()) {
        const Tile& first = mTiles[i];
        std::size_t end = i;
        // The first tile matches itself, so end always passes i and the outer loop moves on.
        while (end < mTiles.size() && mTiles[end].material == first.material && mTiles[end].key.y == first.key.y &&
               ChunkOf(mTiles[end].key.x) == ChunkOf(first.key.x) && ChunkOf(mTiles[end].key.z) == ChunkOf(first.key.z))
            ++end;
        // Only a new material starts a new mesh; a new height or chunk continues the current one.
        if (!mesh || meshMaterial != first.material) {
            finishMesh();
            mesh = std::make_shared<eng::Mesh>();
            meshMaterial = first.material;
        }
        auto chunk = std::make_shared<eng::LodGroup>();
        chunk->firstIndex = static_cast<std::uint32_t>(mesh->indices.size());
        bool boundsSet = false;
        for (std::size_t k = i; k < end; ++k) {
            const Tile& t = mTiles[k];
            const glm::vec3 c = t.local;
            // The planks: one strip each along the run of tiles this one starts.
            const bool startsRun = k == i || mTiles[k - 1].key.x != t.key.x || mTiles[k - 1].key.z != t.key.z - 1;
            if (startsRun) {
                std::size_t last = k;
                // The search stops at the chunk's end, since each chunk must be drawable alone.
                // Four tiles in a row give three long quads instead of twelve.
                while (last + 1 < end && mTiles[last + 1].key.x == t.key.x && mTiles[last + 1].key.z == mTiles[last].key.z + 1)
                    ++last;
                const float z0 = c.z - h, z1 = mTiles[last].local.z + h;
                for (int p = 0; p < 3; ++p) {
                    const float x0 = c.x - h + static_cast<float>(p) * kTile / 3.0f, x1 = x0 + kTile / 3.0f;
                    // The corners run anticlockwise seen from above, so the quad faces up; the
                    // side boards are ordered likewise to face outwards.
                    mesh->AddFlatQuad(world({x0, c.y, z1}), world({x1, c.y, z1}), world({x1, c.y, z0}),
                                      world({x0, c.y, z0}), RaftSceneContent::FloorFarPlankColor(p));
                }
            }
            // Side boards where no tile is next to it.
            const float y0 = c.y, y1 = c.y - depth;
            if (!has(t, 0, 1))
                mesh->AddFlatQuad(world({c.x - h, y1, c.z + h}), world({c.x + h, y1, c.z + h}), world({c.x + h, y0, c.z + h}),
                                  world({c.x - h, y0, c.z + h}), sideColor);
            if (!has(t, 1, 0))
                mesh->AddFlatQuad(world({c.x + h, y1, c.z + h}), world({c.x + h, y1, c.z - h}), world({c.x + h, y0, c.z - h}),
                                  world({c.x + h, y0, c.z + h}), sideColor);
            if (!has(t, 0, -1))
                mesh->AddFlatQuad(world({c.x + h, y1, c.z - h}), world({c.x - h, y1, c.z - h}), world({c.x - h, y0, c.z - h}),
                                  world({c.x + h, y0, c.z - h}), sideColor);
            if (!has(t, -1, 0))
                mesh->AddFlatQuad(world({c.x - h, y1, c.z - h}), world({c.x - h, y1, c.z + h}), world({c.x - h, y0, c.z + h}),
                                  world({c.x - h, y0, c.z - h}), sideColor);
            // The tile's quads are already in the mesh here; without a renderer it only fails to
            // become a member of the chunk.
            auto it = renderers.find({t.material, t.key.y, t.key.x, t.key.z});
            if (it == renderers.end()) continue;
            eng::MeshRenderer* r = it->second;
            r->lodGroup = chunk;
            const eng::Bounds b = r->WorldBounds();
            // The first member supplies the material and the sizes for the whole chunk; later ones
            // only widen the bounds.
            if (!boundsSet) {
                chunk->bounds = b;
                chunk->material = r->material;
                chunk->memberSize = 2.0f * glm::length(b.extents());
                chunk->memberScreenSize = r->lodScreenSize;
                boundsSet = true;
            } else {
                chunk->bounds = {glm::min(chunk->bounds.min, b.min), glm::max(chunk->bounds.max, b.max)};
            }
        }
        chunk->mesh = mesh;
        // Taken after the chunk's last quad, so that the range covers exactly what was added since
        // firstIndex.
        chunk->indexCount = static_cast<std::uint32_t>(mesh->indices.size()) - chunk->firstIndex;
        mChunks.push_back(chunk);
        i = end;
    }
    // Closes the last mesh, which no change of material follows; with no tiles it does nothing.
    finishMesh();
}
