// What build mode treats differently by structure kind (wall pieces, chaining, turning,
// snapping under the finger), the facing helpers it shares with its console, and the
// reason a placement is refused, in words a player understands.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace eng {
class GameObject;
}

class BuildRules {
public:
    // Window, door, wall and rail: they stand on tile edges and only turn half-way round.
    static bool IsWallPiece(int sid);
    // Floors, walls, windows and rails: after one is settled the next comes into hand.
    static bool Chains(int sid);
    // Chest, stairs, bed, cooking pot and table move to keep their footprint when turned.
    static bool MovesWhenTurned(int sid);
    // Kinds whose snapping is shifted half a cell so that the tile under the finger is taken.
    static bool SnapsFromCorner(int sid);

    // The structure an object belongs to: itself or the nearest parent carrying StctCtrl
    // (a door's leaf belongs to its door); none when there is none.
    static eng::GameObject* StructureOf(eng::GameObject* obj);

    // The facing of a saved face code (0 +z, 1 +x, 2 -z, 3 -x); other codes give +z.
    static glm::vec3 FacingOf(int face);
    // The nearest of the four facings to a direction.
    static glm::vec3 Snap(const glm::vec3& dir);

    // Why structure sid may not stand at pos facing dir, for the console; empty when it may.
    static std::string WhyNot(int sid, const glm::vec3& pos, const glm::vec3& dir);
};
