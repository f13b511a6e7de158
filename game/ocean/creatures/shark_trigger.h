// The shark's trigger volume: hands its contacts and the blows it takes to the shark.
#pragma once

#include "engine/core/weak_ref.h"
#include "game/core/tools/monster_ctrl.h"

class SharkCtrl;

class SharkTrigger : public MonsterCtrl {
public:
    eng::WeakRef<SharkCtrl> ScriptShark;

    void OnTriggerEnter(eng::GameObject& other) override;
    void UnderAttack(int atk) override;
};
