// The sea creatures as an editor would set them up: the shark (body, tail and jaw that its
// clips "swim", "attack", "bite" and "goback" move, the body collider it is struck on, the
// trigger volume at its snout, the life-bar point) and the octopus (mantle and eight arms
// for "up", "idle", "attack", "attack_02" and "die", its body collider, the trigger volume
// round its body, the life-bar point); and the raft controller's references to them.
#pragma once

class GameManager;

class CreatureContent {
public:
    static constexpr const char* SHARK = "Monster/Shark";
    static constexpr const char* OCTOPUS = "Monster/Octopus";

    // Registers both templates (once).
    static void Register();
    // The raft controller's creature templates.
    static void Equip(GameManager& gm);
};
