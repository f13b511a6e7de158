// Sound effect names for the sound manager.
#pragma once

// Keeps the effect names as compile-time constants, so a misspelt constant fails to build while a
// misspelt literal would only go wrong at run time. The members are static and need no object.
class Sound {
public:
    // These are plain char pointers: == between two of them compares addresses, so compare the
    // text instead.
    static constexpr const char* THROW_HOOK = "ThrowHook";
    static constexpr const char* HOOK_WATER = "HookWater";
    static constexpr const char* COLLECT_HOOK = "CollectHook";
    static constexpr const char* ATTACK = "Attack";
    static constexpr const char* FOOTSTEP = "Footstep";
    static constexpr const char* CRAFT = "Craft";
    static constexpr const char* SHARK_BITE = "SharkBite";
    static constexpr const char* WOLF_ATTACK = "WolfAttack";
    static constexpr const char* BEAR_ATTACK = "BearAttack";
    static constexpr const char* DRINK = "Drink";
    static constexpr const char* EAT = "Eat";
    static constexpr const char* OCTOPUS_ATTACK = "OctopusAttack";
    static constexpr const char* RAFT = "Raft";
    static constexpr const char* UNDER_ATTACK = "UnderAttack";
    static constexpr const char* ISLAND_FOOTSTEP = "IslandFootstep";
    static constexpr const char* SHOOT = "Shoot";
    static constexpr const char* ACC = "Acc";
};
