// The building parts' models: wall, window, door (frame and leaf), rail and stairs, each
// beside its distance model.
#pragma once

#include "engine/render/mesh.h"

// Model frame as StructureModels describes it. Each call builds a new mesh; StructureModels
// keeps one per kind. A distance model (Far...) keeps the outline and colours of its
// model in a few whole boxes, without bevels or small details.
class BuildingModels {
public:
    static eng::MeshPtr Wall();
    static eng::MeshPtr FarWall();
    static eng::MeshPtr Window();
    static eng::MeshPtr FarWindow();
    static eng::MeshPtr DoorFrame();
    static eng::MeshPtr FarDoorFrame();
    static eng::MeshPtr DoorLeaf();
    static eng::MeshPtr Rail();
    static eng::MeshPtr FarRail();
    static eng::MeshPtr Stairs();
    static eng::MeshPtr FarStairs();
};
