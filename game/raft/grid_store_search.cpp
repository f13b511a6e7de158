// The raft's floor plan: placement proposals (ring search, next floor tile) and turning.
#include "game/raft/grid_store.h"

#include "game/core/ids/const.h"
#include "game/core/ids/stct_kinds.h"
#include "game/raft/wall_store.h"

#include <cmath>
#include <cstdlib>

// Proposes places for structures and checks each proposal against the placement rules. GetBuildPos
// snaps the wanted position, picks a step and a cell conversion for the footprint, and lets
// GetNearestBuildPos try the cell itself and then growing square rings around it. NextPos instead
// continues from the last placed piece, reading mLastCo and mPreCo for floor tiles and leaving
// walls to WallStore. ToRotatePos only computes a shifted position for turning and tests nothing.
glm::vec3 GridStore::GetNearestBuildPos(int sid, int factor, const CoOrds& co, Vector3Delegate coToPos) {
    const glm::vec3 forward = GridMath::Forward();
    glm::vec3 p = coToPos(co);
    if (CanSettle(sid, p, forward)) return p;
    if (factor < 1) return NOT_FOUND;
    // A factor of 1 gives 7 rings of single cells, a factor of 2 gives 3 rings reaching 6 cells
    // out. From 5 up only the centre cell is tried.
    const int maxR = 8 / factor - 1;
    for (int r = 1; r <= maxR; ++r) {
        for (int j = -r; j <= r; ++j) {     // z step, outer: smaller z steps win
            for (int i = -r; i <= r; ++i) { // y step, inner
                // Skips the inside of the square, which smaller rings have already tried: at r =
                // 2, (1, 0) is skipped and (2, 0) is tested.
                if (std::abs(i) < r && std::abs(j) < r) continue;
                p = coToPos(co + CoOrds(0, i * factor, j * factor));
                if (CanSettle(sid, p, forward)) return p;
            }
        }
    }
    return NOT_FOUND;
}

glm::vec3 GridStore::GetBuildPos(int sid, const glm::vec3& pos) {
    const glm::vec3 s = ToStdPos(sid, pos, GridMath::Forward());
    glm::vec3 found;
    using foot = StctKind::footprint;
    // Tiles, shipways and stairs search in steps of two to stay on the tile grid; the other
    // searches made here go cell by cell.
    switch (StctKinds::FootprintOf(sid)) {
    case foot::tile:
    case foot::shipway: found = GetNearestBuildPos(sid, 2, ToStdCo2x2(s), CoTo2x2Pos); break;
    case foot::stairs2x3: found = GetNearestBuildPos(sid, 2, ToDefaultStdCo1x2Or2x3(s), CoToDefault1x2Or2x3Pos); break;
    case foot::cell2x2:
    case foot::tree2x2: found = GetNearestBuildPos(sid, 1, ToStdCo2x2(s), CoTo2x2Pos); break;
    case foot::cell1x2:
    case foot::bed2x3: found = GetNearestBuildPos(sid, 1, ToDefaultStdCo1x2Or2x3(s), CoToDefault1x2Or2x3Pos); break;
    case foot::edge: found = WallStore::GetBuildPos(sid, s); break;
    case foot::cell1x1: found = GetNearestBuildPos(sid, 1, ToStdCo1x1(s), CoTo1x1Pos); break;
    }
    // When nothing fits, the snapped position comes back, so a result is no proof that the
    // structure can settle there.
    return found == NOT_FOUND ? s : found;
}

glm::vec3 GridStore::NextPos(int sid, int layer) {
    switch (sid) {
    case Sid::BASE: return NextBasePos(layer);
    case Sid::WINDOW:
    case Sid::WALL:
    case Sid::RAIL: return WallStore::NextWallPos(layer);
    default: return NO_SUGGESTION; // a door never chains
    }
}

// Looks for the missing fourth tile of a 2x2 block of tiles. With the last tile at (30, 30) and
// step (2, 0), floor at (28, 30) and (28, 32) suggests (30, 32); the mirrored corner is tried
// next. mLastCo must be set, which NextBasePos checks.
std::optional<CoOrds> GridStore::NextComPos(int dy, int dz) {
    const CoOrds l = *mLastCo;
    const CoOrds b = l - CoOrds(0, dy, dz);
    if (!IsAvailableCo(b) || !IsBase(b.x, b.y, b.z)) return std::nullopt;
    const CoOrds d1 = l + CoOrds(0, dz - dy, dy - dz);
    const CoOrds c1 = l + CoOrds(0, dz, dy);
    if (IsBase(d1.x, d1.y, d1.z) && GetSid(c1) == 0 && CanSettleFloor(c1)) return c1;
    const CoOrds d2 = l + CoOrds(0, -dz - dy, -dz - dy);
    const CoOrds c2 = l + CoOrds(0, -dz, -dy);
    if (IsBase(d2.x, d2.y, d2.z) && GetSid(c2) == 0 && CanSettleFloor(c2)) return c2;
    return std::nullopt;
}

std::optional<CoOrds> GridStore::NextSimPos(int dy, int dz) {
    const CoOrds c = *mLastCo + CoOrds(0, dy, dz);
    if (IsAvailableCo(c) && GetSid(c) == 0 && CanSettleFloor(c)) return c;
    return std::nullopt;
}

glm::vec3 GridStore::NextBasePos(int layer) {
    if (!mLastCo) return NO_SUGGESTION;
    const CoOrds l = *mLastCo;
    // Floor of layer n lies on level 2n, so a last tile on another layer gives no suggestion. The
    // margin keeps neighbours two cells away between 1 and 61.
    if (l.x != 2 * layer || l.y < 3 || l.y > 59 || l.z < 3 || l.z > 59) return NO_SUGGESTION;

    static constexpr int kSteps[4][2] = {{2, 0}, {0, 2}, {0, -2}, {-2, 0}};
    for (const auto& s : kSteps)
        if (auto c = NextComPos(s[0], s[1])) return CoTo2x2Pos(*c);

    // Straight on from the previous tile, on the same level only (a previous tile on
    // another layer would otherwise send the suggestion to a layer not being edited).
    if (mPreCo && mPreCo->x == l.x) {
        // Repeats the last step: from y 28 to 30 the next is 32.
        const CoOrds c = l + (l - *mPreCo);
        if (IsAvailableCo(c) && GetSid(c) == 0 && CanSettleFloor(c)) return CoTo2x2Pos(c);
    }

    // The last resort is a free side of the last tile, in the order of kSteps.
    for (const auto& s : kSteps)
        if (auto c = NextSimPos(s[0], s[1])) return CoTo2x2Pos(*c);
    return NO_SUGGESTION;
}

glm::vec3 GridStore::ToRotatePos(int sid, const glm::vec3& pos, const glm::vec3& dir) {
    using facing = GridMath::facing;
    using foot = StctKind::footprint;
    switch (StctKinds::FootprintOf(sid)) {
    case foot::cell1x2:
    case foot::bed2x3:
        switch (GridMath::ToFacing(dir)) {
        case facing::forward: return pos + glm::vec3(0.5f, 0.0f, 0.5f);
        case facing::back: return pos + glm::vec3(-0.5f, 0.0f, -0.5f);
        case facing::right: return pos + glm::vec3(0.5f, 0.0f, -0.5f);
        case facing::left: return pos + glm::vec3(-0.5f, 0.0f, 0.5f);
        default: return pos;
        }
    case foot::stairs2x3: {
        // Finds the tile's base point whatever the position within it: x 5.3 gives 4.5. Flooring,
        // unlike truncation, also holds below zero, where -0.3 gives -1.5.
        const glm::vec3 centre(std::floor(pos.x * 0.5f) * 2.0f + 0.5f, std::floor(pos.y / Const::GRID_HT) * Const::GRID_HT,
                               std::floor(pos.z * 0.5f) * 2.0f + 0.5f);
        return BaseToStairs(centre, dir);
    }
    default: return pos;
    }
}
