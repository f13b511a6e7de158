// The raft controller's debris operations: the pool at start-up and the hand pick-up.
#include "game/core/flow/game_manager.h"

#include "engine/core/game_object.h"
#include "game/core/ids/anim.h"
#include "game/core/player/player_move.h"
#include "game/ocean/debris/pickup_res.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_pool.h"

// Fills the debris pool from the template list and handles the pick-up press, which plays the
// castaway's clip and then goes to the reach volume.
void GameManager::InitResPool() {
    std::vector<ResPool::Pfb> templates;
    for (const PfbResEntry& e : PfbRes) templates.push_back({e.name, e.iid});
    ResPool::Init(std::move(templates), ResPoolTrans.get());
    ResCtrl::SetDriftMaterial(DriftMtrl);
}

void GameManager::PickUp() {
    PlayerMove* pm = PlayerTrans ? PlayerTrans->GetComponent<PlayerMove>() : nullptr;
    // Presses during the clip are dropped; without a PlayerMove each one goes straight through.
    if (pm && pm->IsPlaying(Anim::PICKUP)) return;
    if (pm) pm->PlayAnim(Anim::PICKUP);
    if (PickupRes* reach = PRScript.get()) reach->PickUp();
}
