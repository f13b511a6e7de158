// Structure templates and the structure loader's spawn and numbering hooks.
#include "game/content/structure_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/weak_ref.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/floor_chunks.h"
#include "game/content/structure_models.h"
#include "game/core/ids/const.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/core/flow/structure_loader.h"
#include "game/core/ids/tag.h"
#include "game/crafting/plots/plantation.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/inventory/chest.h"
#include "game/raft/door_ctrl.h"
#include "game/ocean/debris/net.h"
#include "game/raft/stct_ctrl.h"


namespace {

// The kind of an item id; none when the item is not a structure.
const StctKind* KindOf(int iid) {
    // The id has to survive the round trip: it is turned into a sid and that sid back into an item
    // id. An item id that lands on a known sid without being the one the sid maps back to is
    // rejected here, and every public lookup by item id inherits that check.
    const int sid = Sid::ToSid(iid);
    const StctKind* k = StctKinds::Find(sid);
    return k && Sid::ToIid(sid) == iid ? k : nullptr;
}

// Adds a new collider on each call, so several boxes can build up on one object. The box is
// returned so that the net can turn its own into a trigger.
eng::BoxCollider* AddBox(eng::GameObject* go, const glm::vec3& centre, const glm::vec3& size) {
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    return box;
}

// One box around the whole model: standing furniture and stations.
void AddBoundsBox(eng::GameObject* go, const eng::Mesh& mesh) {
    AddBox(go, mesh.bounds.center(), mesh.bounds.max - mesh.bounds.min);
}

// The door: the frame's two side boards and the lintel on the root; the leaf a child
// object "Door" hinged at the opening's -x post, so that the doorway is open when the
// leaf swings.
void BuildDoor(eng::World& world, eng::GameObject* root, const char* tag) {
    const float w = StructureModels::WALL_THICKNESS + 0.06f;
    const float half = StructureModels::DOOR_LEAF_WIDTH * 0.5f, top = StructureModels::DOOR_LEAF_HEIGHT;
    // A side board fills what the leaf leaves of half the 2-unit tile. For instance, a leaf 1.0
    // wide gives half = 0.5 and boards 0.5 wide, centred at x = -0.75 and 0.75.
    const float side = 1.0f - half;
    for (float s : {-1.0f, 1.0f}) AddBox(root, {s * (1.0f - side * 0.5f), StructureModels::WALL_HEIGHT * 0.5f, 0},
                                         {side, StructureModels::WALL_HEIGHT, w});
    AddBox(root, {0, (top + StructureModels::WALL_HEIGHT) * 0.5f, 0}, {2.0f * half, StructureModels::WALL_HEIGHT - top, w});

    eng::GameObject* leaf = world.CreateObject("Door", root);
    // The leaf's collider sits on this child and not on the root, so the child needs the tag and
    // layer itself.
    leaf->SetTag(tag);
    leaf->SetLayer(Const::BASE_LAYER);
    // The leaf's origin is its hinge line, not its middle: turning the child about y swings it
    // around the post. Its box is therefore shifted by +half to cover local x from 0 to the full
    // leaf width.
    leaf->transform().SetLocalPosition({-half, 0.0f, 0.0f});
    leaf->AddComponent<eng::MeshRenderer>(StructureModels::DoorLeafMesh(), StructureModels::Building2Mtrl());
    AddBox(leaf, {half, top * 0.5f, 0}, {StructureModels::DOOR_LEAF_WIDTH, top, 0.08f});
    root->AddComponent<DoorCtrl>()->Door = leaf;
}

// Kinds with their own case get hand-set boxes measured from y = 0, the level they stand on. A
// floor box centred at -0.14 and 0.28 high runs from -0.28 to 0, so its top is flush with the feet
// of walls and furniture.
void AddColliders(eng::World& world, eng::GameObject* root, int sid, const eng::Mesh& mesh, const char* tag) {
    switch (sid) {
    case Sid::BASE: AddBox(root, {0, -0.14f, 0}, {2.0f, 0.28f, 2.0f}); break;
    case Sid::ITEM_NET: AddBox(root, {0, -0.08f, 0}, {2.0f, 0.16f, 2.0f}); break;
    case Sid::SHIPWAY: AddBox(root, {0, -0.05f, 0}, {6.0f, 0.3f, 6.0f}); break;
    case Sid::WALL:
    case Sid::WINDOW:
        // A window gets the same full box as a wall, so its opening is solid too.
        AddBox(root, {0, StructureModels::WALL_HEIGHT * 0.5f, 0},
               {2.0f, StructureModels::WALL_HEIGHT, StructureModels::WALL_THICKNESS});
        break;
    case Sid::RAIL: AddBox(root, {0, StructureModels::RAIL_HEIGHT * 0.5f, 0}, {2.0f, StructureModels::RAIL_HEIGHT, 0.14f}); break;
    case Sid::DOOR: BuildDoor(world, root, tag); break;
    case Sid::STAIRS: root->AddComponent<eng::MeshCollider>()->SetMesh(StructureModels::StairsRamp()); break;
    // A new kind lands here and gets one box from its model's bounds. It needs a case of its own
    // when such a box would close a gap that must stay passable.
    default: AddBoundsBox(root, mesh); break;
    }
}

eng::GameObject* BuildStructure(eng::World& world, const StctKind& kind) {
    const int sid = kind.sid;
    const char* tag = kind.opens ? Tag::STCT_OPEN : Tag::STCT;
    eng::GameObject* root = world.CreateObject(kind.name);
    root->SetTag(tag);
    root->SetLayer(Const::BASE_LAYER);
    // Only the item id is fixed in the template. The number belongs to a single copy and comes
    // later through the setNo hook.
    root->AddComponent<StctCtrl>()->Iid = Sid::ToIid(sid);
    // Used for the bounds of the default collider. It is dereferenced below for every kind, so
    // MeshOf must give a mesh for each sid in StctKinds.
    const eng::MeshPtr mesh = StructureModels::MeshOf(sid);
    // Near and distance models, one shared pair per kind (copies draw instanced).
    StructureModels::Dress(*root->AddComponent<eng::MeshRenderer>(), sid);
    AddColliders(world, root, sid, *mesh, tag);
    if (kind.chest) root->AddComponent<Chest>();
    if (kind.queue) root->AddComponent<ComposeQueue>();
    if (kind.plot) root->AddComponent<Plantation>();
    // The net has two boxes: the solid one from y = -0.16 to 0 and this trigger from -0.45 to
    // 0.05, which reaches further down into the water without blocking anything.
    if (sid == Sid::ITEM_NET) {
        // The volume drifting debris is caught in (the held pieces become its children).
        AddBox(root, {0, -0.2f, 0}, {2.0f, 0.5f, 2.0f})->SetTrigger(true);
        root->AddComponent<Net>();
    }
    return root;
}

} // namespace

// The builders hold a reference to their kind, so the entries of StctKinds::All() must stay in
// place as long as the templates are registered.
void StructureTemplates::Register() {
    StctCtrl::InstallIdentity();
    for (const StctKind& kind : StctKinds::All())
        eng::Templates::Register(TemplateName(Sid::ToIid(kind.sid)),
                                 [&kind](eng::World& w) { return BuildStructure(w, kind); });
}

const std::vector<int>& StructureTemplates::Iids() {
    static const std::vector<int> iids = [] {
        std::vector<int> out;
        for (const StctKind& k : StctKinds::All()) out.push_back(Sid::ToIid(k.sid));
        return out;
    }();
    return iids;
}

// Register and Spawn both take the name from here, which keeps the registered and the requested
// names equal. Spawn relies on the empty result to recognise a foreign id.
std::string StructureTemplates::TemplateName(int iid) {
    const StctKind* k = KindOf(iid);
    return k ? std::string("Stct/") + k->name : std::string();
}

bool StructureTemplates::Opens(int iid) {
    const StctKind* k = KindOf(iid);
    return k && k->opens;
}

// The id is tested before the root, so the second warning can name the template. Register must
// have run first, as the copy is requested by template name.
eng::GameObject* StructureTemplates::Spawn(eng::GameObject* root, int iid) {
    const std::string name = TemplateName(iid);
    if (name.empty()) {
        eng::Log::Warning("StructureTemplates : item " + std::to_string(iid) + " is not a structure");
        return nullptr;
    }
    if (root == nullptr) {
        eng::Log::Warning("StructureTemplates : no structure root for " + name);
        return nullptr;
    }
    return eng::GOTools::AddChild(root, name);
}

void StructureTemplates::InstallLoader(eng::GameObject* assetsRoot) {
    // The check keeps a second call with the same root from adding another FloorChunks.
    if (assetsRoot && !assetsRoot->GetComponent<FloorChunks>()) assetsRoot->AddComponent<FloorChunks>();
    StructureLoader::Hooks& hooks = StructureLoader::GetHooks();
    // The hook can outlast the root, hence the weak reference. Once the root is gone, get() yields
    // null and Spawn answers with its warning and nullptr.
    hooks.spawn = [root = eng::WeakRef<eng::GameObject>(assetsRoot)](int iid) { return Spawn(root.get(), iid); };
    hooks.setNo = [](eng::GameObject& obj, int no) {
        if (StctCtrl* ctrl = obj.GetComponent<StctCtrl>())
            ctrl->SetNo(no);
        else
            eng::Log::Warning("StructureTemplates : " + obj.name() + " has no StctCtrl for number " + std::to_string(no));
    };
}
