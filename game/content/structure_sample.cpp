// The "raft-sample" scene and its raft.
#include "game/content/structure_sample.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_settings.h"
#include "game/content/raft_scene_content.h"
#include "game/content/structure_templates.h"
#include "game/core/save/save_and_load.h"
#include "game/core/ids/sid.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

using Piece = StructureSample::Piece;

// Centre of the floor tile (m, n) of a layer: tiles are two cells, tile (0, 0) the
// starting boat's middle one.
glm::vec3 Tile(int m, int n, int layer = 0) {
    return {2.0f * static_cast<float>(m) + 0.5f, 2.5f * static_cast<float>(layer), 2.0f * static_cast<float>(n) + 0.5f};
}
bool OnBoat(int m, int n) { return std::abs(m) <= 1 && std::abs(n) <= 1; }

// Tiles m0..m1 x n0..n1 in an order in which each one touches one laid before it (or
// the boat, or the tile `first`): by distance in tiles from `first`.
void Floors(std::vector<Piece>& out, int layer, int m0, int m1, int n0, int n1, int fm, int fn) {
    struct T {
        int m, n, d;
    };
    std::vector<T> tiles;
    for (int m = m0; m <= m1; ++m)
        for (int n = n0; n <= n1; ++n) {
            if (layer == 0 && OnBoat(m, n)) continue;
            const int d = layer == 0 ? std::max(std::abs(m) - 1, 0) + std::max(std::abs(n) - 1, 0)
                                     : std::abs(m - fm) + std::abs(n - fn);
            tiles.push_back({m, n, d});
        }
    std::stable_sort(tiles.begin(), tiles.end(), [](const T& a, const T& b) { return a.d < b.d; });
    for (const T& t : tiles) out.push_back({Sid::BASE, Tile(t.m, t.n, layer), 0});
}

// Wall pieces: along x on the +z or -z edge of tile (m, n) (facing +z), or along z on
// its -x or +x edge (facing +x).
Piece EdgeZ(int sid, int m, int n, int layer, float side) {
    return {sid, Tile(m, n, layer) + glm::vec3(0, 0, side), 0};
}
Piece EdgeX(int sid, int m, int n, int layer, float side) {
    return {sid, Tile(m, n, layer) + glm::vec3(side, 0, 0), 1};
}

// Keeps the sample's own store installed while its scene is loaded and puts back the
// store and numbering that were there before when the scene goes.
class SampleStoreGuard : public eng::Component {
public:
    eng::PrefStore* previous = nullptr;
    int previousMaxNo = 0;
    void OnDestroy() override {
        eng::Prefs::Install(previous);
        SaveAndLoad::SetMaxNo(previousMaxNo);
    }
};

} // namespace

std::vector<Piece> StructureSample::Layout() {
    std::vector<Piece> out;
    // Layer 0: the boat widened to 8 x 6 tiles, nets off its +x corners, the shipway
    // lined by the three tiles beside it.
    Floors(out, 0, -4, 3, -3, 2, 0, 0);
    out.push_back({Sid::ITEM_NET, Tile(4, -3), 0});
    out.push_back({Sid::ITEM_NET, Tile(4, 2), 0});
    out.push_back({Sid::SHIPWAY, Tile(5, 0), 0});

    // Layer 0 front row: stations and plots, the chest, pot and table facing the front.
    out.push_back({Sid::WATER_PURIFIER, {-8, 0, -6}, 0});
    out.push_back({Sid::SIMPLE_CROPPLOT, {-7, 0, -6}, 0});
    out.push_back({Sid::COOKING_STATION, {-6, 0, -6}, 0});
    out.push_back({Sid::FURNACE, Tile(-2, -3), 2});
    out.push_back({Sid::PURIFIER, Tile(-1, -3), 0});
    out.push_back({Sid::TREE_CROPPLOT, Tile(0, -3), 0});
    out.push_back({Sid::CHEST, {2.5f, 0, -6}, 2});
    out.push_back({Sid::POT, {4.5f, 0, -6}, 2});
    out.push_back({Sid::TABLE, {6.5f, 0, -6}, 2});
    out.push_back({Sid::CHAIR, {7, 0, -5}, 2});
    out.push_back({Sid::BED, {-7.5f, 0, -3}, 0});
    // The stair up: on tile (2, -1), climbing toward +z onto layer 1's tile (2, 0).
    out.push_back({Sid::STAIRS, Tile(2, -1) + glm::vec3(0, 0, -0.5f), 2});
    out.push_back({Sid::PILLAR, {-6, 0, 0}, 0});
    out.push_back({Sid::PILLAR, {5, 0, 1}, 0});
    // The -x side: a closed wall with two windows and a door.
    const int leftSide[] = {Sid::WALL, Sid::WINDOW, Sid::WALL, Sid::DOOR, Sid::WALL, Sid::WINDOW};
    for (int n = -3; n <= 2; ++n) out.push_back(EdgeX(leftSide[n + 3], -4, n, 0, -1.0f));

    // Layer 1: 6 x 3 tiles over the back half, grown from the stair's landing.
    Floors(out, 1, -3, 2, 0, 2, 2, 0);
    out.push_back({Sid::CHEST, {-3.5f, 2.5f, 2}, 0});
    out.push_back({Sid::TABLE, {0.5f, 2.5f, 3}, 0});
    out.push_back({Sid::CHAIR, {1, 2.5f, 2}, 0});
    out.push_back({Sid::SIMPLE_CROPPLOT, {-6, 2.5f, 4}, 0});
    out.push_back({Sid::SIMPLE_CROPPLOT, {-5, 2.5f, 4}, 0});
    const int back[] = {Sid::WALL, Sid::WINDOW, Sid::WALL, Sid::DOOR, Sid::WINDOW, Sid::WALL};
    for (int m = -3; m <= 2; ++m) out.push_back(EdgeZ(back[m + 3], m, 2, 1, 1.0f));
    for (int m = -3; m <= 1; ++m) out.push_back(EdgeZ(Sid::RAIL, m, 0, 1, -1.0f)); // the landing stays open
    for (int n = 0; n <= 2; ++n) {
        out.push_back(EdgeX(Sid::RAIL, -3, n, 1, -1.0f));
        out.push_back(EdgeX(Sid::RAIL, 2, n, 1, 1.0f));
    }
    return out;
}

void StructureSample::WriteRecords(eng::World& world, const std::vector<Piece>& pieces) {
    eng::GameObject* scratch = world.CreateObject("SampleRecord");
    for (const Piece& p : pieces) {
        const float turn = glm::radians(90.0f * static_cast<float>(p.face));
        scratch->transform().SetPositionAndRotation(p.pos, glm::angleAxis(turn, glm::vec3(0, 1, 0)));
        SaveAndLoad::AddStct(SaveAndLoad::NextStctNo(), p.sid, scratch->transform());
    }
    world.Destroy(scratch);
}

void StructureSample::Register() {
    StructureTemplates::Register();
    eng::SceneManager::Register(SCENE, [](eng::SceneBuild& build) {
        build.Step([] {
            eng::World& w = eng::World::Current();
            eng::RenderSettings::Reset();
            RaftSceneContent::BuildSun(w);
            RaftSceneContent::BuildSky(w);
            RaftSceneContent::ApplyDayNight(w, false);
            RaftSceneContent::BuildSea(w);
            RaftSceneContent::BuildStartRaft(w);
            eng::GameObject* cam = RaftSceneContent::BuildCamera(w);
            cam->transform().SetPosition({0.0f, 9.5f, -14.5f});
            cam->transform().SetLocalEulerAngles({32.0f, 0.0f, 0.0f});
        });
        build.Step([] {
            eng::World& w = eng::World::Current();
            static eng::MemoryPrefStore store;
            store.DeleteAll();
            eng::GameObject* root = w.CreateObject("AssetsTrans");
            auto* guard = root->AddComponent<SampleStoreGuard>();
            guard->previous = &eng::Prefs::Get();
            guard->previousMaxNo = SaveAndLoad::MaxNo();
            eng::Prefs::Install(&store);

            SaveAndLoad::SetMaxNo(0);
            WriteRecords(w, Layout());
            StructureTemplates::InstallLoader(root);
            GridStore::Init();
            SaveAndLoad::Load();
            NetStore::RevertLayer();
        });
    });
}
