// The structure templates, one per structure kind ("Stct/Floor", "Stct/Wall"...), and
// the structure loader's hooks that copy them under the raft's structure root.
#pragma once

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// Each template is a root object named after its kind, carrying StctCtrl with the kind's
// item id, the tag "Structure" ("Stct_Open" for the ones the player uses), the kind's
// shared model and material, and its colliders on engine layer 11 (Const::BASE_LAYER, the
// lowest building layer). Colliders sit on the root, except the door's leaf, a direct
// child that swings. The chest template also carries its Chest.
class StructureTemplates {
public:
    // Registers every template with eng::Templates and installs the structure identity
    // reader (StctCtrl). Safe to call more than once.
    static void Register();

    // Item ids of every structure kind, in item-id order.
    static const std::vector<int>& Iids();
    // The template name of an item id; empty when the item is not a structure.
    static std::string TemplateName(int iid);
    // Whether the player can use the kind (tag "Stct_Open").
    static bool Opens(int iid);

    // A copy of the template of `iid` under `root` at the root's origin (GOTools::AddChild);
    // none, with a warning, for an item that is not a structure or a missing root.
    static eng::GameObject* Spawn(eng::GameObject* root, int iid);

    // Puts the loader's spawn hook (Spawn under `assetsRoot`, the root of all structures at
    // the world origin) and setNo hook (StctCtrl::SetNo) into StructureLoader's hooks,
    // keeping the others. The root is held weakly: once it is gone, spawning yields none.
    // The root also gets FloorChunks, so the floor tiles spawned under it merge far away.
    static void InstallLoader(eng::GameObject* assetsRoot);
};
