// A beast's hit zone: strokes that land on it go to the beast.
#pragma once

#include "engine/core/weak_ref.h"
#include "game/core/tools/monster_ctrl.h"

class MTrigger : public MonsterCtrl {
public:
    eng::WeakRef<MonsterCtrl> ScriptMonster;
    void UnderAttack(int atk) override {
        if (MonsterCtrl* m = ScriptMonster.get()) m->UnderAttack(atk);
    }
};
