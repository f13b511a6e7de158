// Castaway equipment and the colliders it walks and swims on.
#include "game/content/player_content.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray.h"
#include "game/content/arm_clips.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/const.h"
#include "game/core/player/player_move.h"

#include <algorithm>

void PlayerContent::Equip(eng::World& world, eng::GameObject* player, eng::GameObject* camera, eng::GameObject* raft) {
    if (!player || !camera) {
        eng::Log::Warning("PlayerContent : no castaway or camera to equip");
        return;
    }
    AddBoatColliders(world, raft);
    auto* cc = player->GetComponent<eng::CharacterController>();
    if (!cc) cc = player->AddComponent<eng::CharacterController>();
    cc->SetHeight(HEIGHT);
    cc->SetRadius(RADIUS);
    cc->SetStepOffset(0.3f);
    cc->SetSkinWidth(0.03f);
    // Structures held in build mode and the build aiming surface are not in the way.
    cc->SetCollisionMask(eng::kAllLayers & ~eng::LayerBit(Const::LAYER_UNDONE) & ~eng::LayerBit(Const::LAYER_BUILD_MASK));
    glm::vec3 p = player->transform().position();
    p.y = std::max(p.y, HEIGHT * 0.5f + 0.02f); // given at the feet: stand on the raft
    player->transform().SetPosition(p);

    camera->transform().SetLocalPosition({0.0f, PlayerMove::CAM_HEIGHT, 0.0f});
    eng::Transform* left = camera->transform().Find("Arms/ArmL");
    eng::Transform* right = camera->transform().Find("Arms/ArmR");
    if (left) ArmClips::AddLeft(&left->gameObject());
    if (right) ArmClips::AddRight(&right->gameObject());

    auto* pm = player->GetComponent<PlayerMove>();
    if (!pm) pm = player->AddComponent<PlayerMove>();
    pm->ArmLeft = left ? &left->gameObject() : nullptr;
    pm->ArmRight = right ? &right->gameObject() : nullptr;
    pm->MainCamera = camera;
    // Ten seconds in the sea drain health through the raft controller.
    pm->Drown.Add([](bool flag) {
        if (GameManager* gm = GameManager::Instance()) gm->Drown(flag);
    });
}

int PlayerContent::AddBoatColliders(eng::World& world, eng::GameObject* raft) {
    // The raft comes by reference: other objects share its name (the sound of the raft).
    int added = 0;
    if (raft) {
        for (eng::Transform* t : raft->transform().children()) {
            eng::GameObject& tile = t->gameObject();
            if (tile.GetComponent<eng::Collider>()) continue;
            auto* box = tile.AddComponent<eng::BoxCollider>();
            // The planks' top is the tile's origin.
            box->SetSize({2.0f * Const::GRID_LEN, TILE_THICKNESS, 2.0f * Const::GRID_LEN});
            box->SetCenter({0.0f, -TILE_THICKNESS * 0.5f, 0.0f});
            ++added;
        }
    }
    if (!world.Find("SeaBed")) {
        eng::GameObject* bed = world.CreateObject("SeaBed");
        bed->SetLayer(Const::LAYER_WATER);
        bed->transform().SetPosition({0.5f, SEA_BED_TOP - 0.5f, 0.5f});
        // Wider than the castaway's square of +-40 units.
        bed->AddComponent<eng::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    }
    return added;
}
