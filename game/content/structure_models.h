// Low-poly models of the raft's structures and the six shared materials they are drawn
// with, one mesh per kind, so that every copy of a kind shares its mesh and material and
// the renderer draws all of them in one instanced batch.
#pragma once

#include "engine/physics/mesh_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>
#include <string>

namespace eng {
class MeshRenderer;
}

// Model frame, for every kind: the origin is the structure's standard position (the
// centre of its footprint, at the height of the floor it stands on), +z is its facing,
// the footprint's width runs along x. Floor tiles, nets and the shipway have their top
// at y = 0; a wall piece stands on its tile edge and runs along x. Meshes are made once
// and live for the program; callers must not change them.
class StructureModels {
public:
    // The shared materials (build mode puts them back after a preview tint); each kind
    // names its own (StctKind::material).
    static eng::MaterialPtr NamedMtrl(const std::string& name);
    static eng::MaterialPtr Building1Mtrl();
    static eng::MaterialPtr Building2Mtrl();
    static eng::MaterialPtr Survival1Mtrl();
    static eng::MaterialPtr Survival2Mtrl();
    static eng::MaterialPtr Survival3Mtrl();
    static eng::MaterialPtr ShipwayMtrl();
    // The material of a structure code; none for a code that is not a structure.
    static eng::MaterialPtr MaterialOf(int sid);

    // The model of a structure code (a door's frame without its leaf); none for a code
    // that is not a structure.
    static eng::MeshPtr MeshOf(int sid);
    // Whether the code has model builders (every structure kind has).
    static bool HasModel(int sid);
    // The same model in a few whole boxes, for the distance (same outline, colours and
    // bounds within a few centimetres); none for a code without one.
    static eng::MeshPtr FarMeshOf(int sid);
    // The floor tile seen from afar.
    static eng::MeshPtr FloorFarMesh();
    // A structure draws its far mesh once it covers less than this share of the view's
    // height (a chest some 8 m ahead in first person, a wall 20 m: their bevels are then
    // under a pixel); the floor tile's is RaftSceneContent's.
    static constexpr float FAR_SCREEN_SIZE = 0.14f;
    static float FarScreenSizeOf(int sid);
    // Gives a renderer the mesh, material and far mesh of a structure code.
    static void Dress(eng::MeshRenderer& r, int sid);
    // The door's swinging leaf, hinged at its own origin and reaching +x by DOOR_LEAF_WIDTH.
    static eng::MeshPtr DoorLeafMesh();
    static constexpr float DOOR_LEAF_WIDTH = 1.16f;
    static constexpr float DOOR_LEAF_HEIGHT = 2.02f;
    // The walking surface of the stairs: a ramp from the floor at +z up to the next
    // layer's floor at -z.
    static std::shared_ptr<const eng::MeshData> StairsRamp();

    // Heights shared by the templates' colliders.
    static constexpr float WALL_HEIGHT = 2.5f;
    static constexpr float WALL_THICKNESS = 0.14f;
    static constexpr float RAIL_HEIGHT = 1.05f;
};
