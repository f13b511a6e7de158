// Structure models: each kind's model and distance model from its builders, cached once,
// and the shared materials by the names the structure kinds give.
#include "game/content/structure_models.h"

#include "engine/render/mesh_renderer.h"
#include "game/content/building_models.h"
#include "game/content/equipment_models.h"
#include "game/content/furniture_models.h"
#include "game/content/raft_scene_content.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"

#include <map>
#include <string>

namespace {

// The builders of one kind: its model, its distance model (none: always drawn in full)
// and the share of the view's height below which the latter is drawn.
struct Model {
    int sid;
    // Plain function pointers, so filling the table builds no mesh; a builder runs when its kind
    // is first asked for.
    eng::MeshPtr (*make)();
    eng::MeshPtr (*makeFar)();
    float farScreenSize;
};

constexpr float kFar = StructureModels::FAR_SCREEN_SIZE;

// In the structure kinds' order.
const Model kModels[] = {
    {Sid::CHEST, FurnitureModels::Chest, FurnitureModels::FarChest, kFar},
    {Sid::WATER_PURIFIER, EquipmentModels::WaterPurifier, EquipmentModels::FarWaterPurifier, kFar},
    {Sid::COOKING_STATION, EquipmentModels::CookingStation, EquipmentModels::FarCookingStation, kFar},
    {Sid::FURNACE, EquipmentModels::Furnace, EquipmentModels::FarFurnace, kFar},
    {Sid::POT, EquipmentModels::CookingPot, EquipmentModels::FarCookingPot, kFar},
    {Sid::PURIFIER, EquipmentModels::Distiller, EquipmentModels::FarDistiller, kFar},
    {Sid::SIMPLE_CROPPLOT, EquipmentModels::SimpleCropplot, EquipmentModels::FarSimpleCropplot, kFar},
    {Sid::TREE_CROPPLOT, EquipmentModels::TreeCropplot, EquipmentModels::FarTreeCropplot, kFar},
    {Sid::SHIPWAY, EquipmentModels::Shipway, nullptr, kFar}, // one per raft, always in full
    {Sid::ITEM_NET, EquipmentModels::ItemNet, EquipmentModels::FarItemNet, kFar},
    {Sid::BASE, RaftSceneContent::FloorTileMesh, RaftSceneContent::FloorTileFarMesh,
     RaftSceneContent::FLOOR_FAR_SCREEN_SIZE},
    {Sid::WINDOW, BuildingModels::Window, BuildingModels::FarWindow, kFar},
    {Sid::DOOR, BuildingModels::DoorFrame, BuildingModels::FarDoorFrame, kFar},
    {Sid::WALL, BuildingModels::Wall, BuildingModels::FarWall, kFar},
    {Sid::STAIRS, BuildingModels::Stairs, BuildingModels::FarStairs, kFar},
    {Sid::BED, FurnitureModels::Bed, FurnitureModels::FarBed, kFar},
    {Sid::CHAIR, FurnitureModels::Chair, FurnitureModels::FarChair, kFar},
    {Sid::TABLE, FurnitureModels::Table, FurnitureModels::FarTable, kFar},
    {Sid::PILLAR, FurnitureModels::Pillar, FurnitureModels::FarPillar, kFar},
    {Sid::RAIL, BuildingModels::Rail, BuildingModels::FarRail, kFar},
};

// Linear search over a short table. The first row with the code wins, and the pointer stays valid
// for the whole run because the table is static.
const Model* ModelOf(int sid) {
    for (const Model& m : kModels)
        if (m.sid == sid) return &m;
    return nullptr;
}

// One mesh per kind and builder, made on first use.
eng::MeshPtr Cached(std::map<int, eng::MeshPtr>& cache, int sid, eng::MeshPtr (*make)()) {
    // A missing builder returns before the cache is touched. A null returned by a builder, by
    // contrast, would be stored and not tried again.
    if (!make) return nullptr;
    auto it = cache.find(sid);
    if (it == cache.end()) it = cache.emplace(sid, make()).first;
    return it->second;
}

} // namespace

// Creates the material the first time a name is used, with only its name set here. A misspelt name
// therefore yields a new, separate material instead of an error. The map keeps a reference, so
// later calls return the same object, and a change made through one pointer shows on everything
// that uses it.
eng::MaterialPtr StructureModels::NamedMtrl(const std::string& name) {
    static std::map<std::string, eng::MaterialPtr> materials;
    // The lookup inserts an empty pointer for a new name; assigning through this reference fills
    // the map entry itself.
    eng::MaterialPtr& m = materials[name];
    if (!m) {
        m = std::make_shared<eng::Material>();
        m->name = name;
    }
    return m;
}

eng::MaterialPtr StructureModels::Building1Mtrl() { return NamedMtrl("Building1Mtrl"); }
eng::MaterialPtr StructureModels::Building2Mtrl() { return NamedMtrl("Building2Mtrl"); }
eng::MaterialPtr StructureModels::Survival1Mtrl() { return NamedMtrl("Survival1Mtrl"); }
eng::MaterialPtr StructureModels::Survival2Mtrl() { return NamedMtrl("Survival2Mtrl"); }
eng::MaterialPtr StructureModels::Survival3Mtrl() { return NamedMtrl("Survival3Mtrl"); }
eng::MaterialPtr StructureModels::ShipwayMtrl() { return NamedMtrl("ShipwayMtrl"); }

// Relies on the structure kinds, while the meshes come from the table above. A new kind must be in
// both, or it gets a mesh without a material or the reverse.
eng::MaterialPtr StructureModels::MaterialOf(int sid) {
    const StctKind* kind = StctKinds::Find(sid);
    return kind ? NamedMtrl(kind->material) : nullptr;
}

eng::MeshPtr StructureModels::MeshOf(int sid) {
    static std::map<int, eng::MeshPtr> cache;
    const Model* m = ModelOf(sid);
    return m ? Cached(cache, sid, m->make) : nullptr;
}

// Also null for a known kind whose row has no distance builder, as with the shipway, so null here
// doesn't mean that the code is unknown.
eng::MeshPtr StructureModels::FarMeshOf(int sid) {
    static std::map<int, eng::MeshPtr> cache;
    const Model* m = ModelOf(sid);
    return m ? Cached(cache, sid, m->makeFar) : nullptr;
}

bool StructureModels::HasModel(int sid) { return ModelOf(sid) != nullptr; }

// Goes through the same cache as the floor's own row, so both routes return one mesh object.
eng::MeshPtr StructureModels::FloorFarMesh() { return FarMeshOf(Sid::BASE); }

// An unknown code gets the general share, and so does the shipway, although it has no distance
// model to switch to.
float StructureModels::FarScreenSizeOf(int sid) {
    const Model* m = ModelOf(sid);
    return m ? m->farScreenSize : FAR_SCREEN_SIZE;
}

// Sets all four fields each time, so a renderer dressed again for another kind keeps nothing of
// the old one, not even its distance mesh. A code that neither table knows leaves mesh, material
// and distance mesh null.
void StructureModels::Dress(eng::MeshRenderer& r, int sid) {
    r.mesh = MeshOf(sid);
    r.material = MaterialOf(sid);
    r.lodMesh = FarMeshOf(sid);
    r.lodScreenSize = FarScreenSizeOf(sid);
}

// Kept apart from the cache by code because the leaf has no code of its own: the door's code gives
// only the frame.
eng::MeshPtr StructureModels::DoorLeafMesh() {
    static const eng::MeshPtr m = BuildingModels::DoorLeaf();
    return m;
}

std::shared_ptr<const eng::MeshData> StructureModels::StairsRamp() {
    static const std::shared_ptr<const eng::MeshData> ramp = [] {
        auto d = std::make_shared<eng::MeshData>();
        // The low edge is at z = 1.5 and the high edge at z = -1.5, so the ramp rises 2.5 over 3,
        // about 40 degrees. 2.5 is also the wall height; the two must change together.
        d->vertices = {{-1.0f, 0.0f, 1.5f}, {1.0f, 0.0f, 1.5f}, {1.0f, 2.5f, -1.5f}, {-1.0f, 2.5f, -1.5f}};
        // Both triangles wind the same way, with their normals pointing up and toward +z. Keep
        // that order if the corners change.
        d->indices = {0, 1, 2, 0, 2, 3};
        return d;
    }();
    return ramp;
}
