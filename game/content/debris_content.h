// The drifting debris as an editor would set it up: one model per kind (planks, rag,
// scrap, stone, coal; one crate model for item ids 0..9), the special box, the shared
// drift material, the guide's marker, and the stream's scene values.
#pragma once

#include "engine/render/material.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng
class GameManager;

class DebrisContent {
public:
    static constexpr const char* SPECIAL_BOX = "Res/SpecialBox";
    static constexpr const char* GUIDE_MARKER = "GuideMarker";

    // Registers the debris, special box and marker templates (once).
    static void Register();
    // Template names with the item each stands for, in the pool's search order.
    static const std::vector<std::pair<std::string, int>>& Templates();
    static eng::MaterialPtr DriftMaterial();

    // The spawner with its stream values, the pool's parking place and the castaway's
    // reach volume (under `player`), wired into the raft controller.
    static void Equip(eng::World& world, GameManager& gm, eng::GameObject* spawner, eng::GameObject* player);
};
