// The raft's floor plan: outline queries (borders, water point, octopus tile, edge runs).
#include "game/raft/grid_store.h"

#include "engine/core/log.h"
#include "game/raft/co_ords_comparer.h"

#include <algorithm>

// Answers questions about the outline of the raft by reading grid cells through GetSid and IsBase.
// The border overload that takes a direction turns it into a unit step from cell (32, 32) and
// hands over to the walking overload, whose result UpdateRightBorder stores with a margin. The
// water and octopus queries search outward cell by cell and return world positions. GetLeft and
// GetRight share EdgeRuns, which turns the outer floor tiles of one side into lists of positions.
int GridStore::GetBorder(const glm::vec3& dir) {
    using facing = GridMath::facing;
    switch (GridMath::ToFacing(dir)) {
    case facing::right: return GetBorder(CoOrds(0, 32, 32), 1, 0);
    case facing::left: return GetBorder(CoOrds(0, 32, 32), -1, 0);
    case facing::forward: return GetBorder(CoOrds(0, 32, 32), 0, 1);
    case facing::back: return GetBorder(CoOrds(0, 32, 32), 0, -1);
    default:
        eng::Log::Warning("GridStore : a border is asked for a direction off the axes !");
        return 0;
    }
}

// Walks from start until it meets an empty cell, then scans the whole line it stopped on. An
// occupied cell elsewhere on that line means the raft reaches further there, so the walk resumes
// from it. The result is the first empty line relative to 32: with y 32 to 35 filled and nothing
// at 36, a step of vx = 1 returns 4. The level in start.x is not used; level 0 is read.
int GridStore::GetBorder(const CoOrds& start, int vx, int vz) {
    if (vx == 0 && vz == 0) {
        eng::Log::Warning("GridStore : a border is asked for no direction !");
        return 0;
    }
    // Each restart moves at least one line on, and cells beyond the grid are empty,
    // so the walk ends within the grid's width.
    int y = start.y;
    int z = start.z;
    for (;;) {
        while (GetSid(0, y, z) != 0) {
            y += vx;
            z += vz;
        }
        bool occupied = false;
        for (int k = 0; k < LINES && !occupied; ++k) {
            if (vx != 0 && GetSid(0, y, k) != 0) {
                z = k;
                occupied = true;
            } else if (vx == 0 && GetSid(0, k, z) != 0) {
                y = k;
                occupied = true;
            }
        }
        if (!occupied) return vx != 0 ? y - 32 : z - 32;
    }
}

void GridStore::UpdateRightBorder(float dst) {
    mRightBorder = static_cast<float>(GetBorder(GridMath::Right())) + dst;
}

// Scans y upward along z = 32 and returns the first occupied cell's position; an empty line gives
// the fixed point.
glm::vec3 GridStore::GetWaterPos() {
    for (int y = 0; y < LINES; ++y)
        if (GetSid(0, y, 32) != 0) return CoTo1x1Pos(CoOrds(0, y, 32));
    return {32.0f, 0.0f, 0.0f};
}

// An empty cell under the player gives back the player's own x and z, not a tile centre; the later
// candidates are tile centres.
glm::vec3 GridStore::GetOctopusPos(const glm::vec3& playerPos) {
    const glm::vec3 t = ToStdBasePos(playerPos);
    const CoOrds co = ToStdCo2x2(glm::vec3(t.x, 0.0f, t.z));
    if (GetSid(co) == 0) return {t.x, 0.0f, t.z};

    // Steps of two keep candidates aligned with the 2x2 tiles; the four nearest come before the
    // four at distance 4.
    static constexpr int kNear[8][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {4, 0}, {-4, 0}, {0, 4}, {0, -4}};
    for (const auto& d : kNear) {
        const CoOrds c = co + CoOrds(0, d[0], d[1]);
        if (GetSid(c) == 0) return CoTo2x2Pos(c);
    }
    // Beyond the grid every cell is empty, so this walk ends.
    CoOrds c = co + CoOrds(0, 6, 0);
    while (GetSid(c) != 0) c.y += 2;
    return CoTo2x2Pos(c);
}

std::vector<GridStore::Run> GridStore::GetLeft() { return EdgeRuns(true); }

std::vector<GridStore::Run> GridStore::GetRight() { return EdgeRuns(false); }

std::vector<GridStore::Run> GridStore::EdgeRuns(bool isLeft) {
    // The first floor tile of each even row, seen from the side.
    std::vector<CoOrds> edge;
    for (int y = 0; y < LINES; y += 2) {
        for (int k = 0; k < LINES / 2; ++k) {
            // Both directions visit even cells: z rises from 0 for the left side and falls from
            // LINES - 2 for the right, so the first hit is the outermost tile.
            const int z = isLeft ? 2 * k : LINES - 2 - 2 * k;
            if (IsBase(0, y, z)) {
                edge.emplace_back(0, y, z);
                break;
            }
        }
    }

    std::vector<Run> runs;
    const auto toRun = [](const std::vector<CoOrds>& cos) {
        Run run;
        run.reserve(cos.size());
        for (const CoOrds& c : cos) run.push_back(CoTo2x2Pos(c));
        return run;
    };

    // Straight runs: entries in row order sharing the same z.
    const std::size_t count = edge.size();
    if (count >= 3) {
        std::size_t s = 0;
        while (s + 2 < count) {
            std::size_t t = s + 1;
            while (t < count && edge[t].z == edge[s].z) ++t;
            // For z values 30, 30, 30, 28 the group is entries 0 to 2; s then becomes 3 and the
            // loop ends, as fewer than three entries remain.
            if (t - s >= 3) runs.push_back(toRun({edge.begin() + static_cast<std::ptrdiff_t>(s),
                                                  edge.begin() + static_cast<std::ptrdiff_t>(t)}));
            s = t;
        }
    }
    if (!runs.empty()) return runs;

    // No straight run: grow runs along the rows from the outermost tiles inward.
    std::sort(edge.begin(), edge.end(), CoOrdsComparer(isLeft));
    std::size_t idx = 0;
    while (idx < edge.size()) {
        const CoOrds e = edge[idx];
        std::vector<CoOrds> run{e};
        int stop = 0;
        for (int y = e.y + 2; y <= 63; y += 2) {
            if (!IsBase(0, y, e.z)) {
                stop = y;
                break;
            }
            run.emplace_back(0, y, e.z);
        }
        for (int y = e.y - 2; y >= 0; y -= 2) {
            if (!IsBase(0, y, e.z)) break;
            run.emplace_back(0, y, e.z);
        }
        ++idx;
        if (run.size() >= 3) {
            runs.push_back(toRun(run));
            // Another run is sought only if the next edge tile has the same z and lies past the
            // gap: with floor at y 10 to 14, stop is 16, and a tile at 18 qualifies.
            if (idx < edge.size() && edge[idx].z == e.z && edge[idx].y > stop) continue;
            break;
        }
    }
    return runs;
}
