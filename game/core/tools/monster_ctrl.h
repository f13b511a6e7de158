// What the castaway can strike: the shark, the octopus, the island beasts and their hit
// zones derive from it and take the damage their own way; the base takes none.
#pragma once

#include "engine/core/component.h"

class MonsterCtrl : public eng::Component {
public:
    virtual void UnderAttack(int atk) { (void)atk; }
};
