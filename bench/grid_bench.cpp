// Raft grid costs: one placement test per footprint kind and the full-ring placement search.
#include "engine/core/log.h"
#include "game/core/ids/sid.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"
#include "game/raft/wall_store.h"

#include <benchmark/benchmark.h>

namespace {

const glm::vec3 kForward = GridMath::Forward();

glm::vec3 TileAt(int y, int z, int layer = 0) {
    return {static_cast<float>(y - 32) + 0.5f, 2.5f * static_cast<float>(layer), static_cast<float>(z - 32) + 0.5f};
}

// A grown raft: floor tiles over columns 20..43 and rows 20..43 around the boat,
// a second storey over part of it and a few walls; the shipway's block and its lining
// are left so that the shipway rule runs to its end.
void BuildRaft() {
    eng::Log::SetQuiet(true);
    GridStore::Reload();
    for (int y = 20; y <= 42; y += 2)
        for (int z = 20; z <= 42; z += 2)
            if (GridStore::GetSid(0, y, z) == 0) GridStore::RegistStct(Sid::BASE, TileAt(y, z), kForward, true);
    for (int y = 20; y <= 28; y += 2)
        for (int z = 20; z <= 28; z += 2) GridStore::RegistStct(Sid::BASE, TileAt(y, z, 1), kForward, true);
    for (int z = 20; z <= 42; z += 2) GridStore::RegistStct(Sid::WALL, {12.5f, 0.0f, static_cast<float>(z - 32) + 0.5f}, kForward, true);
}

struct Case {
    int sid;
    glm::vec3 pos;
    glm::vec3 dir;
};

void BM_CanSettle(benchmark::State& state, Case c) {
    BuildRaft();
    for (auto _ : state) benchmark::DoNotOptimize(GridStore::CanSettle(c.sid, c.pos, c.dir));
    state.SetLabel(GridStore::CanSettle(c.sid, c.pos, c.dir) ? "placeable" : "refused");
}

// Every footprint kind at a position where its whole rule is evaluated.
BENCHMARK_CAPTURE(BM_CanSettle, Floor, Case{Sid::BASE, TileAt(44, 30), kForward});
BENCHMARK_CAPTURE(BM_CanSettle, FloorUpper, Case{Sid::BASE, TileAt(30, 20, 1), kForward});
BENCHMARK_CAPTURE(BM_CanSettle, ItemNet, Case{Sid::ITEM_NET, TileAt(44, 30), kForward});
BENCHMARK_CAPTURE(BM_CanSettle, ShipwayRefusedAllSides, Case{Sid::SHIPWAY, TileAt(46, 46), kForward});
BENCHMARK_CAPTURE(BM_CanSettle, ShipwayPlaceable, Case{Sid::SHIPWAY, TileAt(46, 32), kForward});
BENCHMARK_CAPTURE(BM_CanSettle, Wall, Case{Sid::WALL, {8.5f, 0.0f, 0.5f}, kForward});
BENCHMARK_CAPTURE(BM_CanSettle, Chair1x1, Case{Sid::CHAIR, {9.0f, 0.0f, 1.0f}, kForward});
BENCHMARK_CAPTURE(BM_CanSettle, Chest1x2, Case{Sid::CHEST, {5.5f, 0.0f, 1.0f}, kForward});
BENCHMARK_CAPTURE(BM_CanSettle, Furnace2x2, Case{Sid::FURNACE, {5.5f, 0.0f, 5.5f}, kForward});
BENCHMARK_CAPTURE(BM_CanSettle, TreePlot, Case{Sid::TREE_CROPPLOT, {5.5f, 0.0f, 5.5f}, kForward});
BENCHMARK_CAPTURE(BM_CanSettle, Stairs2x3, Case{Sid::STAIRS, {4.5f, 0.0f, 5.0f}, kForward});
BENCHMARK_CAPTURE(BM_CanSettle, Bed2x3, Case{Sid::BED, {5.0f, 0.0f, 5.5f}, GridMath::Right()});

// The ring search with nothing placeable anywhere near: every candidate is tested
// (225 with step 1, 49 with step 2) before the snapped position is returned.
void BM_GetBuildPosFullRing(benchmark::State& state, int sid) {
    BuildRaft();
    // Fill the standing level over the whole raft so no standing structure fits.
    for (int y = 20; y <= 43; ++y)
        for (int z = 20; z <= 43; ++z)
            if (GridStore::GetSid(1, y, z) == 0 && GridStore::GetSid(0, y, z) == Sid::BASE)
                GridStore::RegistStct(Sid::PILLAR, GridStore::CoTo1x1Pos(CoOrds(0, y, z)), kForward, true);
    const glm::vec3 aim(0.2f, 0.0f, -0.3f);
    for (auto _ : state) benchmark::DoNotOptimize(GridStore::GetBuildPos(sid, aim));
}
BENCHMARK_CAPTURE(BM_GetBuildPosFullRing, Chair225, Sid::CHAIR);
BENCHMARK_CAPTURE(BM_GetBuildPosFullRing, Chest225, Sid::CHEST);
BENCHMARK_CAPTURE(BM_GetBuildPosFullRing, Furnace225, Sid::FURNACE);
BENCHMARK_CAPTURE(BM_GetBuildPosFullRing, Bed225, Sid::BED);

void BM_GetBuildPosFloorInWater(benchmark::State& state) {
    BuildRaft();
    const glm::vec3 aim(-26.0f, 0.0f, 25.0f); // far corner: no floor placeable within three tiles
    for (auto _ : state) benchmark::DoNotOptimize(GridStore::GetBuildPos(Sid::BASE, aim));
}
BENCHMARK(BM_GetBuildPosFloorInWater);

void BM_WallBuildPosFullSearch(benchmark::State& state) {
    BuildRaft();
    const glm::vec3 aim = WallStore::ToStdWallPos({-26.0f, 0.0f, 25.0f});
    for (auto _ : state) benchmark::DoNotOptimize(GridStore::GetBuildPos(Sid::WALL, aim));
}
BENCHMARK(BM_WallBuildPosFullSearch);

void BM_EdgeRuns(benchmark::State& state) {
    BuildRaft();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GridStore::GetLeft());
        benchmark::DoNotOptimize(GridStore::GetRight());
    }
}
BENCHMARK(BM_EdgeRuns);

} // namespace
