// Rebuilding a saved raft at raft-scene load: 800 floor tiles and 300 other structures
// read from the SQLite preference store, copied from their templates with models and
// colliders, and registered in the grids (GridStore::Init + SaveAndLoad::Load).
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "game/content/structure_templates.h"
#include "game/core/save/save_and_load.h"
#include "game/core/ids/sid.h"
#include "game/core/flow/structure_loader.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"

#include "bench_temp_folder.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {


struct Piece {
    int sid;
    glm::vec3 pos;
    int face;
};

glm::vec3 Tile(int m, int n, int layer) {
    return {2.0f * static_cast<float>(m) + 0.5f, 2.5f * static_cast<float>(layer), 2.0f * static_cast<float>(n) + 0.5f};
}

// 775 tiles fill layer 0 around the boat (28 x 28 tiles less the boat's 9) and 25 more
// make a patch of layer 1; then 300 structures of every standing kind and wall pieces on
// tile edges, each kept only where the grid takes it, so that every record loads.
std::vector<Piece> BigRaft() {
    std::vector<Piece> out;
    GridStore::Reload();
    auto put = [&](const Piece& p) {
        static const glm::vec3 dirs[] = {GridMath::Forward(), GridMath::Right(), GridMath::Back(), GridMath::Left()};
        if (!GridStore::RegistStct(p.sid, p.pos, dirs[p.face], true)) return false;
        out.push_back(p);
        return true;
    };
    for (int m = -14; m <= 13; ++m)
        for (int n = -14; n <= 13; ++n)
            if (std::abs(m) > 1 || std::abs(n) > 1) put({Sid::BASE, Tile(m, n, 0), 0});
    for (int m = 2; m <= 6; ++m)
        for (int n = 2; n <= 6; ++n) put({Sid::BASE, Tile(m, n, 1), 0});

    const int standing[] = {Sid::CHAIR,   Sid::PILLAR,          Sid::CHEST,           Sid::WATER_PURIFIER,
                            Sid::COOKING_STATION, Sid::FURNACE, Sid::POT,             Sid::PURIFIER,
                            Sid::SIMPLE_CROPPLOT, Sid::TABLE,   Sid::BED,             Sid::TREE_CROPPLOT};
    const int walls[] = {Sid::WALL, Sid::WINDOW, Sid::DOOR, Sid::RAIL};
    int placed = 0, k = 0;
    for (int m = -13; m <= 12 && placed < 300; m += 2)
        for (int n = -13; n <= 12 && placed < 300; n += 1) {
            const glm::vec3 c = Tile(m, n, 0);
            const int sid = standing[k++ % std::size(standing)];
            const glm::vec3 pos = GridStore::ToStdPos(sid, c + glm::vec3(-0.5f, 0, -0.5f), GridMath::Forward());
            if (put({sid, pos, 0})) ++placed;
            if (placed < 300 && put({walls[k % std::size(walls)], c + glm::vec3(1.0f, 0, 0), 1})) ++placed;
        }
    GridStore::Reload();
    return out;
}

void BM_RebuildSavedRaft(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    BenchTempFolder folder("saltwake-stct-bench");
    {
        eng::SqlitePrefStore store(folder.Path());
        eng::Prefs::Install(&store);
        StructureTemplates::Register();
        const std::vector<Piece> raft = BigRaft();
        {
            eng::World scratchWorld;
            eng::GameObject* scratch = scratchWorld.CreateObject("Record");
            SaveAndLoad::SetMaxNo(0);
            for (const Piece& p : raft) {
                const float turn = glm::radians(90.0f * static_cast<float>(p.face));
                scratch->transform().SetPositionAndRotation(p.pos, glm::angleAxis(turn, glm::vec3(0, 1, 0)));
                SaveAndLoad::AddStct(SaveAndLoad::NextStctNo(), p.sid, scratch->transform());
            }
        }
        int tiles = 0;
        for (const Piece& p : raft) tiles += p.sid == Sid::BASE ? 1 : 0;

        eng::World world;
        for (auto _ : state) {
            state.PauseTiming();
            world.Clear();
            eng::GameObject* root = world.CreateObject("AssetsTrans");
            StructureTemplates::InstallLoader(root);
            StructureLoader::Install();
            state.ResumeTiming();

            GridStore::Init();
            SaveAndLoad::Load();
            // The first physics step moves every new collider to its structure's place.
            eng::PhysicsWorld::For(world).SyncTransforms();
            benchmark::DoNotOptimize(StructureLoader::LastLoaded());
        }
        if (StructureLoader::LastLoaded() != static_cast<int>(raft.size()))
            state.SkipWithError("not every record was rebuilt");
        state.counters["tiles"] = tiles;
        state.counters["others"] = static_cast<double>(raft.size()) - tiles;
        world.Clear();
        StructureLoader::SetHooks({});
        eng::Prefs::Install(nullptr);
    }
    GridStore::Reload();
}
BENCHMARK(BM_RebuildSavedRaft)->Unit(benchmark::kMillisecond);

} // namespace
