// The island scenes ("Island_01", "Island_03", "Island_04", "Island_05"), the island HUD
// scene "UI", and the shortcuts "island-01" … "island-06" that sail straight to an island
// (for screenshots). Each island: its ground, the sea around it, the sun and sky, the
// castaway at the landing, the boat, the resources from its position files, the beasts'
// spawn points and navigation mesh (cached under the data folder), and the controller.
#pragma once

#include <string>

class IslandScenes {
public:
    static void Register();
    // Builds island scene `scene` into the current world (the scene's build step).
    static void Build(const std::string& scene);
    static void BuildUI();
};
