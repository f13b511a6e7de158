// The raft's floor plan: lifecycle, cell access, snapping and registration.
#include "game/raft/grid_store.h"

#include "engine/core/log.h"
#include "game/core/ids/const.h"
#include "game/core/ids/stct_kinds.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"
#include "game/raft/wall_store.h"

#include <algorithm>
#include <cmath>
#include <string>

// One flat array addressed through Index; 0 marks an empty cell. GetSid and Set do the bounds
// checks, so cells should be reached through them.
std::array<std::uint8_t, GridStore::CELLS> GridStore::mGrids{};
std::optional<CoOrds> GridStore::mLastCo;
std::optional<CoOrds> GridStore::mPreCo;
float GridStore::mRightBorder = 0.0f;

static_assert(GridStore::LEVELS == Const::GRID_LAYER_NUM && GridStore::LINES == Const::GRID_LINE_NUM);

namespace {

using facing = GridMath::facing;
using foot = StctKind::footprint;

// Column and row of world x = 0 and z = 0.
constexpr int kOrigin = Const::GRID_LINE_NUM / 2;

std::string Num(int v) { return std::to_string(v); }

} // namespace

// ---- Lifecycle -------------------------------------------------------------------

void GridStore::Init() {
    // Every raft-scene start registers all saved structures again right after this,
    // so the grids start from the bare boat: a structure met on its own cells is then
    // always a second claim and can be refused.
    ReInit();
    WallStore::Reload();
    StairsStore::Init();
    NetStore::Init();
}

// The boat is written with Set because RegistStct refuses its code. Indices 30..35 are world
// -2..3, so its tiles centre on -1.5, 0.5 and 2.5, the same lattice ToStdBasePos snaps to.
void GridStore::ReInit() {
    mGrids.fill(0);
    // The starting boat: 6 x 6 cells, three by three floor tiles around the origin.
    for (int y = 30; y <= 35; ++y)
        for (int z = 30; z <= 35; ++z) Set(0, y, z, static_cast<std::uint8_t>(Sid::BOAT));
    mLastCo.reset();
    mPreCo.reset();
}

void GridStore::Reload() {
    ReInit();
    WallStore::Reload();
    StairsStore::Init();
    NetStore::Init();
}

// ---- Layer and cell access -------------------------------------------------------

int GridStore::GetLayer(float y) {
    const float layer = std::floor(y / Const::GRID_HT);
    if (!(layer > 0.0f)) return 0; // below the sea surface, or NaN
    // Tested before the cast so that infinite or huge heights never reach it. Layer 7 is the top
    // one because each layer takes two of the 16 levels.
    if (layer >= 7.0f) return 7;
    return static_cast<int>(layer);
}

// Since cells outside read as 0, an empty reading does not prove that a cell exists; RegistStct
// therefore tests RectInGrid before it looks for clashes.
std::uint8_t GridStore::GetSid(int x, int y, int z) {
    return InGrid(x, y, z) ? mGrids[static_cast<std::size_t>(Index(x, y, z))] : 0;
}

void GridStore::Set(int x, int y, int z, std::uint8_t v) {
    if (InGrid(x, y, z)) mGrids[static_cast<std::size_t>(Index(x, y, z))] = v;
}

bool GridStore::IsAvailableCo(const CoOrds& co) {
    return co.x >= 0 && co.x <= 15 && co.y >= 4 && co.y <= 59 && co.z >= 4 && co.z <= 59;
}

// ---- Standard positions ----------------------------------------------------------

glm::vec3 GridStore::ToStdPos1x1(const glm::vec3& pos) {
    // The height drops to the floor of its layer while x and z go to the nearest cell centre: with
    // a layer height of 2.5, (1.4, 4.0, -2.6) becomes (1, 2.5, -3).
    return {GridMath::Round(pos.x), std::floor(pos.y / Const::GRID_HT) * Const::GRID_HT, GridMath::Round(pos.z)};
}

glm::vec3 GridStore::ToStdBasePos(const glm::vec3& pos) {
    // Halving before rounding makes tiles start on even world columns only, so neighbours meet
    // without overlap. For x = 3.2, Round(1.6) is 2, giving 4.5, the middle of columns 4 and 5.
    return {GridMath::Round(pos.x * 0.5f) * 2.0f + 0.5f, std::floor(pos.y / Const::GRID_HT) * Const::GRID_HT,
            GridMath::Round(pos.z * 0.5f) * 2.0f + 0.5f};
}

glm::vec3 GridStore::ToStdPos2x2(const glm::vec3& pos) { return ToStdPos1x1(pos) + glm::vec3(0.5f, 0.0f, 0.5f); }

glm::vec3 GridStore::ToStdPos1x2(const glm::vec3& pos, const glm::vec3& dir) {
    const glm::vec3 p = ToStdPos1x1(pos);
    // The second cell lies on the side (dir.z, -dir.x), so the piece turns around its anchor cell
    // and the centre moves half a cell that way. ToStdCo2x3 takes the same half cell off again.
    switch (GridMath::ToFacing(dir)) {
    case facing::forward: return p + glm::vec3(0.5f, 0.0f, 0.0f);
    case facing::back: return p + glm::vec3(-0.5f, 0.0f, 0.0f);
    case facing::right: return p + glm::vec3(0.0f, 0.0f, -0.5f);
    case facing::left: return p + glm::vec3(0.0f, 0.0f, 0.5f);
    default: return p;
    }
}

glm::vec3 GridStore::ToStdPos2x3(const glm::vec3& pos, const glm::vec3& dir) {
    const glm::vec3 p = ToStdPos1x1(pos);
    // Unlike the 1 x 2 case, opposite facings share one offset, so a half turn keeps the piece on
    // the same six cells.
    switch (GridMath::ToFacing(dir)) {
    case facing::forward:
    case facing::back: return p + glm::vec3(0.5f, 0.0f, 0.0f);
    case facing::right:
    case facing::left: return p + glm::vec3(0.0f, 0.0f, 0.5f);
    default: return p;
    }
}

// Stairs cover their base tile plus one row ahead, so the centre moves half a cell forward. From a
// tile at z = 0.5 facing +z it becomes 1.0, and Rect2x3 then spans world rows 0..2.
glm::vec3 GridStore::BaseToStairs(const glm::vec3& pos, const glm::vec3& dir) {
    switch (GridMath::ToFacing(dir)) {
    case facing::forward: return pos + glm::vec3(0.0f, 0.0f, 0.5f);
    case facing::back: return pos + glm::vec3(0.0f, 0.0f, -0.5f);
    case facing::right: return pos + glm::vec3(0.5f, 0.0f, 0.0f);
    case facing::left: return pos + glm::vec3(-0.5f, 0.0f, 0.0f);
    default: return pos;
    }
}

// The result is what RegistStct expects as its position: each footprint's half-cell offset here is
// undone there by the matching ToStdCo function.
glm::vec3 GridStore::ToStdPos(int sid, const glm::vec3& pos, const glm::vec3& dir) {
    switch (StctKinds::FootprintOf(sid)) {
    case foot::tile:
    case foot::shipway: return ToStdBasePos(pos);
    case foot::stairs2x3: return BaseToStairs(ToStdBasePos(pos), dir);
    case foot::edge: return WallStore::ToStdWallPos(pos);
    case foot::cell1x2: return ToStdPos1x2(pos, dir);
    case foot::cell2x2:
    case foot::tree2x2: return ToStdPos2x2(pos);
    case foot::bed2x3: return ToStdPos2x3(pos, dir);
    case foot::cell1x1: break;
    }
    return ToStdPos1x1(pos);
}

// ---- Coordinates -----------------------------------------------------------------

CoOrds GridStore::ToStdCo1x1(const glm::vec3& pos) {
    // The level is always even, the floor level of the layer; footprints that stand on the floor
    // add 1 later. Position (1, 2.5, -3) gives (2, 33, 29).
    return {2 * GridMath::FloorToInt(pos.y / Const::GRID_HT), GridMath::RoundToInt(pos.x) + kOrigin,
            GridMath::RoundToInt(pos.z) + kOrigin};
}

// The half cell must come off before rounding, because halves go to the even neighbour: 0.5 would
// give 0 but 1.5 would give 2, so the first cell would be right only for every other block.
CoOrds GridStore::ToStdCo2x2(const glm::vec3& pos) { return ToStdCo1x1(pos - glm::vec3(0.5f, 0.0f, 0.5f)); }

CoOrds GridStore::ToDefaultStdCo1x2Or2x3(const glm::vec3& pos) { return ToStdCo1x1(pos - glm::vec3(0.5f, 0.0f, 0.0f)); }

// Also serves 1 x 2 pieces. For 2 x 3 pieces opposite facings yield different anchors for one
// position, which Rect2x3 evens out by extending the other way.
CoOrds GridStore::ToStdCo2x3(const glm::vec3& pos, const glm::vec3& dir) {
    switch (GridMath::ToFacing(dir)) {
    case facing::forward: return ToStdCo1x1(pos - glm::vec3(0.5f, 0.0f, 0.0f));
    case facing::back: return ToStdCo1x1(pos + glm::vec3(0.5f, 0.0f, 0.0f));
    case facing::right: return ToStdCo1x1(pos + glm::vec3(0.0f, 0.0f, 0.5f));
    case facing::left: return ToStdCo1x1(pos - glm::vec3(0.0f, 0.0f, 0.5f));
    default: return ToStdCo1x1(pos);
    }
}

glm::vec3 GridStore::CoTo1x1Pos(const CoOrds& co) {
    // Integer division folds both levels of a layer into one height: levels 2 and 3 both give 2.5.
    return {static_cast<float>(co.y - kOrigin), static_cast<float>(co.x / 2) * Const::GRID_HT,
            static_cast<float>(co.z - kOrigin)};
}

glm::vec3 GridStore::CoTo2x2Pos(const CoOrds& co) { return CoTo1x1Pos(co) + glm::vec3(0.5f, 0.0f, 0.5f); }

glm::vec3 GridStore::CoToDefault1x2Or2x3Pos(const CoOrds& co) { return CoTo1x1Pos(co) + glm::vec3(0.5f, 0.0f, 0.0f); }

// ---- Footprint blocks ------------------------------------------------------------

bool GridStore::RectInGrid(const Rect& r) { return InGrid(r.level, r.y0, r.z0) && InGrid(r.level, r.y1, r.z1); }

bool GridStore::RectAll(const Rect& r, std::uint8_t v) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z)
            if (GetSid(r.level, y, z) != v) return false;
    return true;
}

// Facings that extend towards lower indices put the far cell first, keeping y0 <= y1 and z0 <= z1
// as the upward loops over a block need.
std::optional<GridStore::Rect> GridStore::Rect1x2(const CoOrds& co, GridMath::facing f) {
    const int s = co.x + 1;
    switch (f) {
    case facing::forward: return Rect{s, co.y, co.y + 1, co.z, co.z};
    case facing::back: return Rect{s, co.y - 1, co.y, co.z, co.z};
    case facing::right: return Rect{s, co.y, co.y, co.z - 1, co.z};
    case facing::left: return Rect{s, co.y, co.y, co.z, co.z + 1};
    default: return std::nullopt;
    }
}

// The anchor is one of the two middle cells, not a corner. With the anchor at column 32, row 32,
// forward covers columns 32..33 and rows 31..33.
std::optional<GridStore::Rect> GridStore::Rect2x3(const CoOrds& co, GridMath::facing f) {
    const int s = co.x + 1;
    switch (f) {
    case facing::forward: return Rect{s, co.y, co.y + 1, co.z - 1, co.z + 1};
    case facing::back: return Rect{s, co.y - 1, co.y, co.z - 1, co.z + 1};
    case facing::right: return Rect{s, co.y - 1, co.y + 1, co.z - 1, co.z};
    case facing::left: return Rect{s, co.y - 1, co.y + 1, co.z, co.z + 1};
    default: return std::nullopt;
    }
}

// ---- Registration ----------------------------------------------------------------

bool GridStore::IsKnownSid(int sid) { return StctKinds::IsKnown(sid); }

bool GridStore::RegistStct(int sid, const glm::vec3& pos, int face, bool isSettle) {
    // Saved faces run clockwise from +z, an order that differs from the enum's, so a face number
    // must go through this table and not be cast: 1 is right here but back in the enum.
    static constexpr facing kFaces[] = {facing::forward, facing::right, facing::back, facing::left};
    if (face < 0 || face > 3) {
        eng::Log::Warning("GridStore : face " + Num(face) + " of structure " + Num(sid) + " is not 0..3 !");
        return false;
    }
    return RegistStct(sid, pos, GridMath::ToDir(kFaces[face]), isSettle);
}

bool GridStore::RegistStct(int sid, const glm::vec3& pos, const glm::vec3& dir, bool isSettle) {
    if (!IsKnownSid(sid)) {
        eng::Log::Warning("GridStore : structure " + Num(sid) + " doesn't exist !");
        return false;
    }
    const std::uint8_t value = isSettle ? static_cast<std::uint8_t>(sid) : 0;
    const foot kind = StctKinds::FootprintOf(sid);

    if (kind == foot::edge) {
        if (!isSettle) {
            // Regist is handed only 0 when clearing, so the check that the edge holds this very
            // kind has to happen here. An edge that is already empty passes.
            const int held = WallStore::GetWall(WallStore::ToStdCo(pos));
            if (held != 0 && held != sid) {
                eng::Log::Warning("GridStore : edge at " + WallStore::ToStdCo(pos).ToString() +
                                  " doesn't hold structure " + Num(sid) + " !");
                return false;
            }
        }
        return WallStore::Regist(pos, value);
    }

    CoOrds anchor;
    CoOrds availCo; // the coordinate the placement rule requires to be available
    Rect r{};
    bool facingOk = true;
    switch (kind) {
    case foot::tile:
        anchor = availCo = ToStdCo2x2(pos);
        // Tiles lie on the even floor level itself, whereas the pieces standing on them use the
        // odd level above, so both can share a column and row.
        r = Rect2x2(anchor, anchor.x);
        break;
    case foot::shipway:
        anchor = ToStdCo2x2(pos);
        // The anchor is the first cell of the middle tile of a 6 x 6 block, so the availability
        // test is moved to the block's lowest corner: anchor 32 covers 30..35 and tests 30.
        availCo = anchor - CoOrds(0, 2, 2);
        r = {anchor.x, anchor.y - 2, anchor.y + 3, anchor.z - 2, anchor.z + 3};
        break;
    case foot::cell1x2:
    case foot::stairs2x3:
    case foot::bed2x3: {
        anchor = availCo = ToStdCo2x3(pos, dir);
        const facing f = GridMath::ToFacing(dir);
        const auto fr = kind == foot::cell1x2 ? Rect1x2(anchor, f) : Rect2x3(anchor, f);
        facingOk = fr.has_value();
        if (fr) r = *fr;
        break;
    }
    case foot::cell2x2:
    case foot::tree2x2:
        anchor = availCo = ToStdCo2x2(pos);
        r = Rect2x2(anchor, anchor.x + 1);
        break;
    case foot::edge: // in the wall grid, above
    case foot::cell1x1:
        anchor = availCo = ToStdCo1x1(pos);
        r = {anchor.x + 1, anchor.y, anchor.y, anchor.z, anchor.z};
        break;
    }

    // Must come before r is used: without a valid facing r is still all zeros, which names a real
    // cell of level 0.
    if (!facingOk) {
        eng::Log::Warning("GridStore : structure " + Num(sid) + " faces no axis direction !");
        return false;
    }
    // Both tests are needed. A shipway whose corner is at 59 is available, yet its block would
    // reach 64, past the last index 63.
    if (!IsAvailableCo(availCo) || !RectInGrid(r)) {
        eng::Log::Warning("GridStore : structure " + Num(sid) + " at " + anchor.ToString() + " is off the grid !");
        return false;
    }
    // The whole block is checked before anything is written, so a refusal leaves the grid and the
    // last coordinates as they were.
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int z = r.z0; z <= r.z1; ++z) {
            const std::uint8_t held = GetSid(r.level, y, z);
            // Settling refuses even the same kind, so registering a structure twice fails the
            // second time. Clearing accepts empty cells, so clearing twice succeeds.
            const bool clash = isSettle ? held != 0 : (held != 0 && held != sid);
            if (clash) {
                eng::Log::Warning("GridStore : structure " + Num(sid) + " at " + anchor.ToString() + " meets structure " +
                                  Num(held) + " at " + CoOrds(r.level, y, z).ToString() + " !");
                return false;
            }
        }
    }

    // Runs for clearing as well as settling, and the old value must be shifted to mPreCo before it
    // is overwritten. Other footprints leave the pair alone.
    if (kind == foot::tile) {
        mPreCo = mLastCo;
        mLastCo = anchor;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z) Set(r.level, y, z, value);
    return true;
}
