// The wall grid: wall pieces on the edges between floor tiles, their snapping and rules.
#include "game/raft/wall_store.h"

#include "engine/core/log.h"
#include "game/core/ids/const.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"

#include <cmath>
#include <cstdlib>
#include <string>

// Stores one byte per tile edge in a flat array: 0 for an empty edge, otherwise the structure
// code. World positions become (layer, column, edge) through ToStdCo, and the parity of the edge
// index then decides which way the edge runs. The placement tests read this grid, some together
// with GridStore, where wall layer n matches level 2n for floors and 2n + 1 for standing
// structures. Regist checks range, kind and occupancy but not floor support, so CanSettleWall has
// to be asked before it.
std::array<std::uint8_t, WallStore::LAYERS * WallStore::COLUMNS * WallStore::EDGES> WallStore::mWalls{};
bool WallStore::mHasGrid = false;
std::optional<CoOrds> WallStore::mLastWallCo;

namespace {

bool IsWallPiece(int sid) { return StctKinds::FootprintOf(sid) == StctKind::footprint::edge; }

// Standing structures: two facing cells with the same non-zero id are one structure.
bool SameStct(std::uint8_t a, std::uint8_t b) { return a != 0 && a == b; }

} // namespace

void WallStore::Init() {
    if (!mHasGrid) Reload();
}

void WallStore::Reload() {
    mWalls.fill(0);
    mHasGrid = true;
    // The remembered edge belongs to the old grid; kept, it would make NextWallPos continue a line
    // that is gone.
    mLastWallCo.reset();
}

// Picks a tile centre, then moves one unit along the axis with the larger offset, a tie going to
// x. For (1.2, 0, 0.4) the centre is x 2.5, z 0.5 and the offsets are -1.3 and -0.1, so the result
// is x 1.5, z 0.5.
glm::vec3 WallStore::ToStdWallPos(const glm::vec3& pos) {
    glm::vec3 c(GridMath::Round(pos.x * 0.5f) * 2.0f + 0.5f, std::floor(pos.y / Const::GRID_HT) * Const::GRID_HT,
                GridMath::Round(pos.z * 0.5f) * 2.0f + 0.5f);
    const float dx = pos.x - c.x;
    const float dz = pos.z - c.z;
    if (std::fabs(dx) < std::fabs(dz)) {
        c.z += dz > 0.0f ? 1.0f : -1.0f;
    } else {
        c.x += dx > 0.0f ? 1.0f : -1.0f;
    }
    return c;
}

CoOrds WallStore::ToStdCo(const glm::vec3& pos) {
    const int layer = GridMath::FloorToInt(pos.y / Const::GRID_HT);
    // The edge index comes first because its parity selects the x formula: the two directions have
    // their middles one unit apart in x. Position (1.5, 0, 0.5) gives (0, 17, 33), and (0.5, 0,
    // 1.5) gives (0, 16, 34); CoToWallPos reverses both.
    const int z = GridMath::RoundToInt(pos.z + 0.5f) + 32;
    const int y = (z % 2 != 0) ? GridMath::RoundToInt((pos.x + 0.5f) * 0.5f) + 16
                               : GridMath::RoundToInt((pos.x - 0.5f) * 0.5f) + 16;
    return {layer, y, z};
}

glm::vec3 WallStore::CoToWallPos(const CoOrds& co) {
    const float x = (co.z % 2 != 0) ? 2.0f * static_cast<float>(co.y) - 32.5f : 2.0f * static_cast<float>(co.y) - 31.5f;
    return {x, Const::GRID_HT * static_cast<float>(co.x), static_cast<float>(co.z) - 32.5f};
}

// Leaving out ToStdCo's + 32 keeps the parity. Comparing with != 0 also catches negative odd
// values, whose remainder is -1, as for posZ -1.5.
bool WallStore::NeedRotate(float posZ) { return GridMath::RoundToInt(posZ + 0.5f) % 2 != 0; }

std::uint8_t WallStore::GetWall(const CoOrds& co) { return At(co.x, co.y, co.z); }

bool WallStore::CanSettleWall(const glm::vec3& pos) { return CanSettleWall(ToStdCo(pos)); }

bool WallStore::CanSettleWall(const CoOrds& co) {
    // Narrower than the array: columns 0 and 32 and edges 0 and 64 exist but take no piece.
    if (co.x < 0 || co.x > 7 || co.y < 1 || co.y > 31 || co.z < 1 || co.z > 63) return false;
    if (At(co.x, co.y, co.z) != 0) return false;
    // A wall, window or door on the same edge one layer down carries the new piece, so the floor
    // and standing-structure tests below are skipped.
    if (co.x > 0) {
        const std::uint8_t below = At(co.x - 1, co.y, co.z);
        if (below == Sid::WALL || below == Sid::WINDOW || below == Sid::DOOR) return true;
    }
    const int f = 2 * co.x;
    const int s = f + 1;
    const int y2 = 2 * co.y;
    const int z = co.z;
    const auto base = [](int x, int y, int zz) { return GridStore::GetSid(x, y, zz) == Sid::BASE; };
    const auto cell = [s](int y, int zz) { return GridStore::GetSid(s, y, zz); };
    if (z % 2 != 0) { // along z, between floor columns y2 - 1 and y2
        // Floor on one side is enough. Edge (0, 17, 33) needs it at column 32 or 34, and is
        // refused when one structure spans columns 33 and 34 in row 33 or 32.
        if (!base(f, y2 - 2, z) && !base(f, y2, z)) return false;
        if (SameStct(cell(y2 - 1, z), cell(y2, z))) return false;
        return !SameStct(cell(y2 - 1, z - 1), cell(y2, z - 1));
    }
    // along x, between floor rows z - 1 and z
    if (!base(f, y2, z - 2) && !base(f, y2, z)) return false;
    if (SameStct(cell(y2 + 1, z), cell(y2 + 1, z - 1))) return false;
    return !SameStct(cell(y2, z), cell(y2, z - 1));
}

// The edge matters only when the two cells lie in different tiles, which the anchor's parity
// tells. Facing forward from (1, 33, 32) the cells are columns 33 and 34, so edge (0, 17, 33) must
// be empty; from column 32 both cells share a tile.
bool WallStore::CanSettle1x2(const CoOrds& co, const glm::vec3& dir) {
    const int l = co.x / 2;
    const int k = co.y / 2;
    using facing = GridMath::facing;
    switch (GridMath::ToFacing(dir)) {
    case facing::forward: return co.y % 2 == 0 || At(l, k + 1, (co.z / 2) * 2 + 1) == 0;
    case facing::back: return co.y % 2 != 0 || At(l, k, (co.z / 2) * 2 + 1) == 0;
    case facing::right: return co.z % 2 != 0 || At(l, k, co.z) == 0;
    case facing::left: return co.z % 2 == 0 || At(l, k, co.z + 1) == 0;
    default: return false;
    }
}

bool WallStore::CanSettle2x2(const CoOrds& co) {
    const int l = co.x / 2;
    const int k = co.y / 2;
    const bool oddY = co.y % 2 != 0;
    const bool oddZ = co.z % 2 != 0;
    if (!oddY && !oddZ) return true;
    if (!oddY) return At(l, k, co.z + 1) == 0;
    if (!oddZ) return At(l, k + 1, co.z + 1) == 0;
    // With both coordinates odd the footprint covers a tile corner, so all four edges meeting
    // there must be empty.
    return At(l, k + 1, co.z) == 0 && At(l, k, co.z + 1) == 0 && At(l, k + 1, co.z + 1) == 0 &&
           At(l, k + 1, co.z + 2) == 0;
}

// The parities of y and z alone pick the single edge to test, so no direction is passed. Anchor
// (1, 33, 33) tests edge (0, 17, 33), and (1, 32, 32) tests (0, 16, 33).
bool WallStore::CanSettleStairs(const CoOrds& co) {
    const int l = co.x / 2;
    const int k = co.y / 2;
    if (co.y % 2 != 0) return At(l, k + (co.z % 2), co.z) == 0;
    return At(l, k, co.z + 1) == 0;
}

bool WallStore::CanMoveFloor(const CoOrds& co) {
    const int l = co.x / 2;
    const int m = co.y / 2; // wall column of the tile (tile column + 16)
    // An edge passes when it is empty or when the tile across it has floor; (ny, nz) is a cell of
    // that neighbour. The offsets expect co to be the tile's first cell, with even y and z.
    const auto holds = [&](int wy, int wz, int ny, int nz) {
        return At(l, wy, wz) == 0 || GridStore::GetSid(co.x, ny, nz) == Sid::BASE;
    };
    return holds(m, co.z, co.y, co.z - 2) && holds(m, co.z + 1, co.y - 2, co.z) &&
           holds(m, co.z + 2, co.y, co.z + 2) && holds(m + 1, co.z + 1, co.y + 2, co.z);
}

glm::vec3 WallStore::GetBuildPos(int /*sid*/, const glm::vec3& pos) {
    const CoOrds co = ToStdCo(pos);
    if (CanSettleWall(co)) return pos;
    // Searches square rings outward and takes the first hit, lowest y step first. The rings are
    // square in indices, not in distance: a y step is 2 units, a z step 1.
    for (int r = 1; r <= 5; ++r) {
        for (int j = -r; j <= r; ++j) {     // y step, outer
            for (int i = -r; i <= r; ++i) { // z step, inner
                if (std::abs(i) != r && std::abs(j) != r) continue;
                const CoOrds c = co + CoOrds(0, j, i);
                if (CanSettleWall(c)) return CoToWallPos(c);
            }
        }
    }
    return GridStore::NOT_FOUND;
}

glm::vec3 WallStore::NextWallPos(int layer) {
    if (!mLastWallCo) return GridStore::NO_SUGGESTION;
    const CoOrds w = *mLastWallCo;
    if (w.x != layer || w.y == 0 || w.y == 32 || w.z == 0 || w.z == 64) return GridStore::NO_SUGGESTION;
    // Edges along z have odd indices only, so the next in line is 2 away; along x it is the next
    // column. After (0, 17, 33) the tries are (0, 17, 31), then (0, 17, 35).
    const CoOrds step = (w.z % 2 != 0) ? CoOrds(0, 0, 2) : CoOrds(0, 1, 0);
    // Along z the line goes on toward -z first; along x toward +x first.
    const CoOrds first = (w.z % 2 != 0) ? w - step : w + step;
    const CoOrds second = (w.z % 2 != 0) ? w + step : w - step;
    if (GetWall(first) == 0 && CanSettleWall(first)) return CoToWallPos(first);
    if (GetWall(second) == 0 && CanSettleWall(second)) return CoToWallPos(second);
    return GridStore::NO_SUGGESTION;
}

bool WallStore::Regist(const glm::vec3& pos, int sid) {
    const CoOrds co = ToStdCo(pos);
    if (co.x < 0 || co.x > 7 || co.y < 1 || co.y > 31 || co.z < 1 || co.z > 63) {
        eng::Log::Warning("WallStore : edge " + co.ToString() + " is off the grid !");
        return false;
    }
    if (sid != 0 && !IsWallPiece(sid)) {
        eng::Log::Warning("WallStore : structure " + std::to_string(sid) + " is not a wall piece !");
        return false;
    }
    // Code 0 passes this test and the kind test, so clearing works on an empty edge too. Replacing
    // a piece takes a clear first.
    if (sid != 0 && At(co.x, co.y, co.z) != 0) {
        eng::Log::Warning("WallStore : edge " + co.ToString() + " already holds structure " +
                          std::to_string(At(co.x, co.y, co.z)) + " !");
        return false;
    }
    // Set after the refusals, so a refused call leaves the suggestion alone; clearing an edge does
    // move it.
    mLastWallCo = co;
    mWalls[Index(co.x, co.y, co.z)] = static_cast<std::uint8_t>(sid);
    return true;
}
