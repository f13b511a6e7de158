// Per-kind build-mode rules, facings and refusal reasons.
#include "game/raft/build/build_rules.h"

#include "engine/core/game_object.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/raft/wall_store.h"

#include <cmath>

namespace {
using foot = StctKind::footprint;
} // namespace

bool BuildRules::IsWallPiece(int sid) { return StctKinds::FootprintOf(sid) == foot::edge; }

bool BuildRules::Chains(int sid) {
    // The kinds the grid suggests a next place for: the floor tile, and the wall pieces but
    // the door (a doorway is placed on purpose, one at a time).
    const StctKind* k = StctKinds::Find(sid);
    if (!k) return false;
    return k->place == StctKind::rule::floor || (k->foot == foot::edge && !k->opens);
}

bool BuildRules::MovesWhenTurned(int sid) {
    // Footprints longer one way than the other keep their cells when turned.
    const foot f = StctKinds::FootprintOf(sid);
    return StctKinds::IsKnown(sid) && (f == foot::cell1x2 || f == foot::stairs2x3 || f == foot::bed2x3);
}

bool BuildRules::SnapsFromCorner(int sid) {
    // Everything wider than one cell but the two-cell row: its standard position is the
    // corner of a cell, so the aim is moved back half a cell to take the cell under it.
    const foot f = StctKinds::FootprintOf(sid);
    return StctKinds::IsKnown(sid) && f != foot::cell1x1 && f != foot::cell1x2;
}

eng::GameObject* BuildRules::StructureOf(eng::GameObject* obj) {
    for (eng::GameObject* g = obj; g; g = g->parent())
        if (g->GetComponent<StctCtrl>()) return g;
    return nullptr;
}

glm::vec3 BuildRules::FacingOf(int face) {
    switch (face) {
    case 1: return GridMath::Right();
    case 2: return GridMath::Back();
    case 3: return GridMath::Left();
    default: return GridMath::Forward();
    }
}

glm::vec3 BuildRules::Snap(const glm::vec3& dir) {
    if (std::abs(dir.x) > std::abs(dir.z)) return dir.x > 0.0f ? GridMath::Right() : GridMath::Left();
    return dir.z < 0.0f ? GridMath::Back() : GridMath::Forward();
}

std::string BuildRules::WhyNot(int sid, const glm::vec3& pos, const glm::vec3& dir) {
    if (!GridStore::IsKnownSid(sid)) return "not a structure that can be built";
    if (GridStore::CanSettle(sid, pos, dir)) return {};
    if (IsWallPiece(sid)) {
        const CoOrds co = WallStore::ToStdCo(pos);
        if (WallStore::GetWall(co) != 0) return "a wall piece already stands on that edge";
        return "a wall piece needs a floor tile beside its edge (or a wall below it), and no structure across it";
    }
    if (StctKind::OnFloorLevel(StctKinds::FootprintOf(sid))) {
        const CoOrds co = GridStore::ToStdCo2x2(pos);
        if (!GridStore::IsAvailableCo(co)) return "outside the raft's building area";
        if (GridStore::GetSid(co) != 0) return "that tile is already taken";
        if (sid == Sid::ITEM_NET && co.x != 0) return "nets go on the lowest layer only";
        if (sid == Sid::SHIPWAY) return "a shipway needs a free 3x3 tile area lined by three floor tiles on one side";
        return "nothing holds it up: it needs a floor tile beside it (or stairs reaching it), and no stairs, "
               "tree plot or shipway under it";
    }
    const CoOrds co = GridStore::ToStdCo1x1(pos);
    if (!GridStore::IsAvailableCo(co)) return "outside the raft's building area";
    if (GridStore::GetSid(co.x, co.y, co.z) != Sid::BASE) return "it needs floor tiles under it (not the starting boat)";
    return "the spot is taken, it would stand off the floor, or a wall piece cuts through it";
}
