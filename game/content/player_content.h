// Makes the raft scene's castaway walkable: the character controller, PlayerMove with its
// arms and their clips (its drowning wired to the raft controller), and the colliders the
// castaway stands on (the starting boat's tiles and the sea bed it swims over) where the
// scene does not have them yet.
#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class PlayerContent {
public:
    static constexpr float HEIGHT = 1.4f;         // capsule height; the transform is its centre
    static constexpr float RADIUS = 0.3f;
    static constexpr float SEA_BED_TOP = -1.25f;  // swimming, the eyes stay just above the sea
    static constexpr float TILE_THICKNESS = 0.28f;

    // `player` is the castaway (its position becomes the capsule's centre, lifted to stand
    // on the raft when it was given at the feet), `camera` the first-person camera under it
    // with the "Arms" model ("Arms/ArmL", "Arms/ArmR"), `raft` the starting boat's tiles
    // (none: no boat colliders). Safe to call once per scene build; a missing player or
    // camera is logged and nothing is added.
    static void Equip(eng::World& world, eng::GameObject* player, eng::GameObject* camera, eng::GameObject* raft);

    // Box colliders on the floor tiles under `raft` that have none; the sea bed "SeaBed"
    // on the water layer unless it exists. Returns the number of tiles given one.
    static int AddBoatColliders(eng::World& world, eng::GameObject* raft);
};
