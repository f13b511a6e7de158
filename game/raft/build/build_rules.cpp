// Per-kind build-mode rules, facings and refusal reasons.
#include "game/raft/build/build_rules.h"

#include "engine/core/game_object.h"
#include "game/core/ids/sid.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/raft/wall_store.h"

#include <cmath>

bool BuildRules::IsWallPiece(int sid) {
    return sid == Sid::WINDOW || sid == Sid::DOOR || sid == Sid::WALL || sid == Sid::RAIL;
}

bool BuildRules::Chains(int sid) { return sid == Sid::BASE || sid == Sid::WINDOW || sid == Sid::WALL || sid == Sid::RAIL; }

bool BuildRules::MovesWhenTurned(int sid) {
    return sid == Sid::CHEST || sid == Sid::STAIRS || sid == Sid::BED || sid == Sid::POT || sid == Sid::TABLE;
}

bool BuildRules::SnapsFromCorner(int sid) {
    switch (sid) {
    case Sid::BASE:
    case Sid::WINDOW:
    case Sid::DOOR:
    case Sid::WALL:
    case Sid::STAIRS:
    case Sid::FURNACE:
    case Sid::BED:
    case Sid::PURIFIER:
    case Sid::RAIL:
    case Sid::TREE_CROPPLOT:
    case Sid::SHIPWAY:
    case Sid::ITEM_NET: return true;
    default: return false;
    }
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
    if (sid == Sid::BASE || sid == Sid::ITEM_NET || sid == Sid::SHIPWAY) {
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
