// The raft's floor plan: the placement rules, one per footprint kind.
#include "game/raft/grid_store.h"

#include "game/core/ids/stct_kinds.h"
#include "game/raft/wall_store.h"

namespace {

// Decides whether a structure may stand at a position, without placing it. CanSettle looks up the
// kind's placement rule and calls the matching test, which snaps the position to a cell for its
// footprint and then checks occupancy. Levels come in pairs: a floor tile lies at co.x, what
// stands on it at co.x + 1, and the next layer's floor at co.x + 2. Tests for walls, and the last
// word on larger furniture and stairs, go to WallStore.
bool IsStairs(std::uint8_t v) { return v == Sid::STAIRS; }

} // namespace

// A sid without a kind falls back to the 1x1 rule. The direction matters only to the 1x2 and
// stairs rules.
bool GridStore::CanSettle(int sid, const glm::vec3& pos, const glm::vec3& dir) {
    using rule = StctKind::rule;
    const StctKind* kind = StctKinds::Find(sid);
    switch (kind ? kind->place : rule::cell1x1) {
    case rule::floor: return CanSettleFloor(pos);
    case rule::net: return CanSettleNet(pos);
    case rule::shipway: return CanSettleShipway(pos);
    case rule::wall: return WallStore::CanSettleWall(pos);
    case rule::cell1x2: return CanSettle1x2(pos, dir);
    case rule::cell2x2: return CanSettle2x2(pos);
    case rule::tree: return CanSettleTree(pos);
    case rule::stairs: return CanSettleStairs(pos, dir);
    case rule::cell1x1: break;
    }
    return CanSettle1x1(pos);
}

// Looks at the standing level one below, under all four cells of the tile. Callers check co.x > 0
// first, since layer 0 has nothing beneath it.
bool GridStore::AboveTree(const CoOrds& co) {
    const int s = co.x - 1;
    return GetSid(s, co.y, co.z) == Sid::TREE_CROPPLOT || GetSid(s, co.y + 1, co.z) == Sid::TREE_CROPPLOT ||
           GetSid(s, co.y, co.z + 1) == Sid::TREE_CROPPLOT || GetSid(s, co.y + 1, co.z + 1) == Sid::TREE_CROPPLOT;
}

// Does not test whether co itself is free; callers do that first. The order decides the outcome:
// stairs directly below refuse, stairs leading up to an edge accept even without a neighbouring
// tile, a tree below refuses, and otherwise a neighbour must hold the tile.
bool GridStore::CanSettleFloor(const CoOrds& co) {
    const int y = co.y;
    const int z = co.z;
    if (co.x > 0) {
        // The tile covers y and y + 1, so the cells beyond its edges are uneven: for y = 10 a
        // stair must fill 12 and 14 on one side, or 9 and 7 on the other.
        const int s = co.x - 1; // standing level of the layer below
        if (IsStairs(GetSid(s, y, z)) || IsStairs(GetSid(s, y + 1, z)) || IsStairs(GetSid(s, y, z + 1)) ||
            IsStairs(GetSid(s, y + 1, z + 1)))
            return false;
        // A stair below reaches the tile: first and third cell beyond each edge.
        if ((IsStairs(GetSid(s, y + 2, z)) && IsStairs(GetSid(s, y + 4, z))) ||
            (IsStairs(GetSid(s, y, z - 1)) && IsStairs(GetSid(s, y, z - 3))) ||
            (IsStairs(GetSid(s, y - 1, z)) && IsStairs(GetSid(s, y - 3, z))) ||
            (IsStairs(GetSid(s, y, z + 2)) && IsStairs(GetSid(s, y, z + 4))))
            return true;
        if (AboveTree(co)) return false;
    }
    // The boat holds a floor tile as well as another tile does; a net does not.
    const auto holdsFloor = [&](int ny, int nz) {
        const std::uint8_t v = GetSid(co.x, ny, nz);
        return v == Sid::BASE || v == Sid::BOAT;
    };
    return holdsFloor(y - 2, z) || holdsFloor(y + 2, z) || holdsFloor(y, z - 2) || holdsFloor(y, z + 2);
}

bool GridStore::CanSettleFloor(const glm::vec3& pos) {
    const CoOrds co = ToStdCo2x2(pos);
    if (!IsAvailableCo(co) || GetSid(co) != 0) return false;
    // The tree is tested here too, because the cell overload accepts a tile reached by stairs
    // before it gets to its own tree test. Level co.x - 2 is the floor of the layer below.
    if (co.x > 0 && (GetSid(co.x - 2, co.y, co.z) == Sid::SHIPWAY || AboveTree(co))) return false;
    return CanSettleFloor(co);
}

bool GridStore::CanSettleNet(const glm::vec3& pos) {
    const CoOrds co = ToStdCo2x2(pos);
    // On level 0 the cell overload skips its stair and tree tests, so what remains is a floor tile
    // or the boat next to the net.
    if (!IsAvailableCo(co) || co.x != 0 || GetSid(co) != 0) return false;
    return CanSettleFloor(co);
}

bool GridStore::CanSettleShipway(const glm::vec3& pos) {
    const CoOrds t = ToStdCo2x2(pos);
    if (t.x != 0) return false;
    // The position names the middle tile and c the low corner of a 6x6 block. For t at (30, 30), c
    // is (28, 28), the block spans 28 to 33, and the rows checked for floor lie at y 26 and 34.
    // Level 2 must be clear as well.
    const CoOrds c(0, t.y - 2, t.z - 2);
    if (!IsAvailableCo(c)) return false;
    const Rect block{0, c.y, c.y + 5, c.z, c.z + 5};
    if (!RectEmpty(block) || !RectEmpty({2, c.y, c.y + 5, c.z, c.z + 5})) return false;
    // One whole side lined with three floor tiles (the boat does not count).
    const auto row = [&](int y) { return IsBase(0, y, c.z) && IsBase(0, y, c.z + 2) && IsBase(0, y, c.z + 4); };
    const auto column = [&](int z) { return IsBase(0, c.y, z) && IsBase(0, c.y + 2, z) && IsBase(0, c.y + 4, z); };
    return row(c.y - 2) || row(c.y + 6) || column(c.z - 2) || column(c.z + 6);
}

bool GridStore::CanSettle1x1(const glm::vec3& pos) {
    const CoOrds co = ToStdCo1x1(pos);
    return IsAvailableCo(co) && GetSid(co.x + 1, co.y, co.z) == 0 && IsBase(co.x, co.y, co.z);
}

bool GridStore::StandsOnFloor(const CoOrds& co, const Rect& r) {
    if (!IsAvailableCo(co) || !RectEmpty(r)) return false;
    // The same rectangle one level down must be floor throughout, so one cell hanging over water,
    // a net or the boat refuses.
    return RectAll({r.level - 1, r.y0, r.y1, r.z0, r.z1}, static_cast<std::uint8_t>(Sid::BASE));
}

bool GridStore::CanSettle1x2(const glm::vec3& pos, const glm::vec3& dir) {
    const CoOrds co = ToStdCo2x3(pos, dir);
    const auto r = Rect1x2(co, GridMath::ToFacing(dir));
    return r && StandsOnFloor(co, *r) && WallStore::CanSettle1x2(co, dir);
}

bool GridStore::CanSettle2x2(const CoOrds& co) {
    return StandsOnFloor(co, Rect2x2(co, co.x + 1)) && WallStore::CanSettle2x2(co);
}

bool GridStore::CanSettle2x2(const glm::vec3& pos) { return CanSettle2x2(ToStdCo2x2(pos)); }

bool GridStore::CanSettleTree(const glm::vec3& pos) {
    const CoOrds co = ToStdCo2x2(pos);
    // A tree also needs the next layer's floor level clear above it, the counterpart of AboveTree.
    return CanSettle2x2(co) && RectEmpty(Rect2x2(co, co.x + 2));
}

bool GridStore::CanSettleStairs(const glm::vec3& pos, const glm::vec3& dir) {
    const CoOrds co = ToStdCo2x3(pos, dir);
    const auto r = Rect2x3(co, GridMath::ToFacing(dir));
    return r && StandsOnFloor(co, *r) && WallStore::CanSettleStairs(co);
}

bool GridStore::CanMoveFloor(const glm::vec3& pos) {
    const CoOrds co = ToStdCo2x2(pos);
    // A tile with something standing on it stays put; WallStore is asked only once the level above
    // is empty.
    if (!RectEmpty(Rect2x2(co, co.x + 1))) return false;
    return WallStore::CanMoveFloor(co);
}
