// The furniture's models: bed, chair, table, pillar and chest, each beside its distance model.
#pragma once

#include "engine/render/mesh.h"

// Model frame as StructureModels describes it. Each call builds a new mesh; StructureModels
// keeps one per kind. A distance model (Far...) keeps the outline and colours of its
// model in a few whole boxes, without bevels or small details.
class FurnitureModels {
public:
    static eng::MeshPtr Bed();
    static eng::MeshPtr FarBed();
    static eng::MeshPtr Chair();
    static eng::MeshPtr FarChair();
    static eng::MeshPtr Table();
    static eng::MeshPtr FarTable();
    static eng::MeshPtr Pillar();
    static eng::MeshPtr FarPillar();
    static eng::MeshPtr Chest();
    static eng::MeshPtr FarChest();
};
