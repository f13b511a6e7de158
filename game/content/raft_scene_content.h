// Models and lighting of the raft scene: the first-person camera with the castaway's
// arms, the start camera, the sun, the day and night skies, the sea and the starting
// 3x3 raft, as plain builders the raft scene's logic reuses. Also registers the
// look-only scene "raft-view" and the console command `night on|off`.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <glm/glm.hpp>

namespace eng {
class GameObject;
class World;
} // namespace eng

class RaftSceneContent {
public:
    static constexpr const char* VIEW_SCENE = "raft-view";
    // Layer of the first-person view model (the arms); only the first-person camera sees it.
    static constexpr int ARMS_LAYER = 9;

    // Registers the "raft-view" scene and the `night` and `view` console commands.
    static void Register();

    // First-person camera "Main Camera" (tag "MainCamera") standing on the raft; its field of
    // view follows the screen's shape (CamAdjustor).
    static eng::GameObject* BuildCamera(eng::World& world);
    // The castaway's two arms under the camera, in the lower corners of the view.
    static eng::GameObject* BuildArms(eng::World& world, eng::GameObject* camera);
    // "StartCamera": looks at the raft from behind and above it, over the sea; its field of
    // view follows the screen's shape (CamAdjustor).
    static eng::GameObject* BuildStartCamera(eng::World& world);
    // "Sun": the directional light, set to day.
    static eng::GameObject* BuildSun(eng::World& world);
    // Sets the sky material of the render settings to the day sky.
    static void BuildSky(eng::World& world);
    // "Sea": the animated surface out to the horizon, centred on the raft, for a quality
    // grade (-1: the grade applied last): 2 fine rings and full waves, 1 coarser with
    // lower waves, 0 a few rings, nearly flat.
    static eng::GameObject* BuildSea(eng::World& world, int grade = -1);
    // The three surfaces as templates "Sea/Perfect", "Sea/Medium", "Sea/Low" (scene
    // components place them), and "Seabed": the sandy floor under the swimming castaway.
    static constexpr const char* SEA_PERFECT = "Sea/Perfect";
    static constexpr const char* SEA_MEDIUM = "Sea/Medium";
    static constexpr const char* SEA_LOW = "Sea/Low";
    static void RegisterSeaTemplates();
    static eng::GameObject* BuildSeabed(eng::World& world);
    // "Raft": the nine floor tiles of the starting boat, cells (30..35, 30..35).
    static eng::GameObject* BuildStartRaft(eng::World& world);
    // One floor tile whose first cell is (cellX, cellZ) (tiles are 2x2 cells).
    static eng::GameObject* BuildFloorTile(eng::World& world, int cellX, int cellZ, eng::GameObject* parent);

    // Lighting of day or night: sun intensity and colour, sky material, the sea's water
    // (darker than the horizon at night) and, at night on capable devices, exponential
    // fog of the sky's horizon colour. The sun is the render settings' or the world's
    // object "Sun".
    static void ApplyDayNight(eng::World& world, bool night, bool fogCapable = true);

    static eng::MaterialPtr DaySky();
    static eng::MaterialPtr NightSky();
    static eng::MaterialPtr SeaMaterial(int grade = 2);
    static eng::MaterialPtr WoodMaterial();
    static eng::MaterialPtr SkinMaterial();
    static eng::MeshPtr FloorTileMesh();
    // The same tile for the distance: flat planks without bevels or beams, drawn once the
    // tile covers less than FLOOR_FAR_SCREEN_SIZE of the view's height (about 20 m ahead
    // in first person, where a bevel is under a pixel; the start camera, some 17 m from
    // the farthest tile of the starting boat, sees the boat whole at every quality grade).
    static eng::MeshPtr FloorTileFarMesh();
    static constexpr float FLOOR_FAR_SCREEN_SIZE = 0.12f;
    // The far tile's look, shared with the merged far floor (FloorChunks): three planks
    // across x (the middle one lighter) on top at y = 0, side boards FLOOR_FAR_DEPTH deep.
    static glm::vec4 FloorFarPlankColor(int plank);
    static glm::vec4 FloorFarSideColor();
    static constexpr float FLOOR_FAR_DEPTH = 0.28f;

    // World centre of grid cell (x, z); cell (32, 32) is the world origin.
    static glm::vec3 CellCentre(int x, int z);
};
