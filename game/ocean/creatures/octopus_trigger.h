// The octopus's trigger volume: hands its contacts and the blows it takes to the octopus.
#pragma once

#include "engine/core/weak_ref.h"
#include "game/core/tools/monster_ctrl.h"

class OctopusCtrl;

class OctopusTrigger : public MonsterCtrl {
public:
    eng::WeakRef<OctopusCtrl> ScriptOctopus;

    void OnTriggerEnter(eng::GameObject& other) override;
    void UnderAttack(int atk) override;
};
