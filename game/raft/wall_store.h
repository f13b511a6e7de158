// The wall grid: wall pieces on the edges between floor tiles, their snapping and rules.
#pragma once

#include "game/raft/co_ords.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>

// Static store, main thread only, alive for the run of the program like GridStore.
// A wall coordinate is (layer 0..7, tile column + 16, edge index): an even edge index
// is an edge running along x between floor rows z - 1 and z; an odd one runs along z
// between floor columns 2y - 1 and 2y. Edges outside the grid read as empty.
class WallStore {
public:
    static constexpr int LAYERS = 8;
    static constexpr int COLUMNS = 33;
    static constexpr int EDGES = 65;

    static void Init();   // creates the grid when it does not exist yet
    static void Reload(); // a new, empty grid

    static glm::vec3 ToStdWallPos(const glm::vec3& pos); // middle of the nearest tile edge
    static CoOrds ToStdCo(const glm::vec3& pos);          // of a standard wall position
    static glm::vec3 CoToWallPos(const CoOrds& co);
    // The edge at this z runs along z: its piece must be turned to face +x.
    static bool NeedRotate(float posZ);
    static std::uint8_t GetWall(const CoOrds& co); // 0 when none or off the grid

    static bool CanSettleWall(const glm::vec3& pos);
    static bool CanSettleWall(const CoOrds& co);
    // Wall-side tests for standing structures, co being their floor-grid anchor: no
    // piece on a tile edge that passes between two cells of the footprint.
    static bool CanSettle1x2(const CoOrds& co, const glm::vec3& dir);
    static bool CanSettle2x2(const CoOrds& co);
    static bool CanSettleStairs(const CoOrds& co);
    // Picking up the floor tile with first cell co leaves no piece on its edges without
    // a floor tile on the other side.
    static bool CanMoveFloor(const CoOrds& co);

    // Nearest placeable edge around a standard wall position; (1, 1, 1) when none.
    static glm::vec3 GetBuildPos(int sid, const glm::vec3& pos);
    // Next edge in line with the last registered one; (0, 0, 0) when none.
    static glm::vec3 NextWallPos(int layer);

    // Writes sid (a wall piece) on the edge at pos, or clears it with sid 0, and
    // remembers the edge for NextWallPos. Refused with a logged warning and false: an
    // edge off the grid, a code that is not a wall piece, an edge already holding a piece.
    static bool Regist(const glm::vec3& pos, int sid);

    static std::optional<CoOrds> LastWallCo() { return mLastWallCo; }

private:
    static bool InGrid(int x, int y, int z) {
        return static_cast<unsigned>(x) < LAYERS && static_cast<unsigned>(y) < COLUMNS &&
               static_cast<unsigned>(z) < EDGES;
    }
    static std::uint8_t At(int x, int y, int z) { return InGrid(x, y, z) ? mWalls[Index(x, y, z)] : 0; }
    static std::size_t Index(int x, int y, int z) {
        return static_cast<std::size_t>((x * COLUMNS + y) * EDGES + z);
    }

    static std::array<std::uint8_t, LAYERS * COLUMNS * EDGES> mWalls;
    static bool mHasGrid;
    static std::optional<CoOrds> mLastWallCo;
};
