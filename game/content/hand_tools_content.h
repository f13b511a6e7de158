// What the castaway holds and throws, as an editor would set it up: the hand point on the
// right arm, the hook gun with its charge clip "acc", its muzzle "End" and the resting
// hook, the thrown hook, the rope, the tool models (hammer, spear, axe, rod with its tip,
// cup), the filled cup and the fish, the float and the fishing line, and the splash, wake,
// ripple, blood and wood-chip effects.
#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng
class GameManager;

class HandToolsContent {
public:
    static constexpr const char* HOOK = "Tools/Hook";
    static constexpr const char* HAMMER = "Tools/Hammer";
    static constexpr const char* SPEAR = "Tools/Spear";
    static constexpr const char* AXE = "Tools/Axe";
    static constexpr const char* ROD = "Tools/Rod";
    static constexpr const char* CUP = "Tools/Cup";
    static constexpr const char* SEA_WATER = "Food/SeaWater";
    static constexpr const char* FISH = "Food/Fish";
    static constexpr const char* FLOAT = "Float";
    static constexpr const char* FISH_LINE = "FishLine";
    static constexpr const char* SPLASH = "Fx/Splash";
    static constexpr const char* WAKE = "Fx/Wake";
    static constexpr const char* RIPPLE = "Fx/Ripple";
    static constexpr const char* BLOOD = "Fx/Blood";
    static constexpr const char* CHIPS = "Fx/Chips";
    static constexpr const char* SPARKS = "Fx/Sparks"; // the pickaxe on a rock

    // Registers every template above (once).
    static void Register();
    // The hand point, the hook gun and the rope on the castaway whose first-person camera
    // carries the arms ("Arms/ArmR/Hand"), and the raft controller's references to them
    // and to the templates.
    static void Equip(eng::World& world, GameManager& gm, eng::GameObject* camera);
};
