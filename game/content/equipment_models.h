// The raft equipment's models: the stations, the crop plots, the shipway and the item net,
// each beside its distance model (the shipway has none: one per raft, always in full).
#pragma once

#include "engine/render/mesh.h"

// Model frame as StructureModels describes it. Each call builds a new mesh; StructureModels
// keeps one per kind. A distance model (Far...) keeps the outline and colours of its
// model in a few whole boxes, without bevels or small details.
class EquipmentModels {
public:
    static eng::MeshPtr WaterPurifier();
    static eng::MeshPtr FarWaterPurifier();
    static eng::MeshPtr CookingStation();
    static eng::MeshPtr FarCookingStation();
    static eng::MeshPtr Furnace();
    static eng::MeshPtr FarFurnace();
    static eng::MeshPtr CookingPot();
    static eng::MeshPtr FarCookingPot();
    static eng::MeshPtr Distiller();
    static eng::MeshPtr FarDistiller();
    static eng::MeshPtr SimpleCropplot();
    static eng::MeshPtr FarSimpleCropplot();
    static eng::MeshPtr TreeCropplot();
    static eng::MeshPtr FarTreeCropplot();
    static eng::MeshPtr Shipway();
    static eng::MeshPtr ItemNet();
    static eng::MeshPtr FarItemNet();
};
