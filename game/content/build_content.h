// What build mode needs in the raft scene: the build camera template ("BuildCam"), the
// border piece ("ExtraStct", a float log along a side tile's outer edge), the highlight
// ring under a usable structure, the aiming surface the build camera's rays hit (engine
// layer 30, a horizontal collider at height 0 over the whole building area), and build
// mode itself on the raft controller's object with those references.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

class BuildMode;

class BuildContent {
public:
    static constexpr const char* BUILD_CAM = "BuildCam";
    static constexpr const char* EXTRA_STCT = "ExtraStct";

    // The templates above; safe to call more than once.
    static void Register();

    // "BuildMask": the aiming surface.
    static eng::GameObject* BuildAimSurface(eng::World& world);
    // "Halo": the highlight ring, switched off until the focus check shows it. Its ring has
    // a radius of 0.1 units: the focus check scales it by 6, 10 or 30.
    static eng::GameObject* BuildHalo(eng::World& world);
    // Build mode on `host` (the raft controller's object), wired to the scene's objects.
    static BuildMode* Equip(eng::GameObject* host, eng::GameObject* assets, eng::GameObject* player,
                            eng::GameObject* camera, eng::GameObject* halo);

    // The border piece's model: it lies outside the tile on the piece's -x side.
    static eng::MeshPtr BorderMesh();
    static eng::MeshPtr HaloMesh();
    static eng::MaterialPtr HaloMaterial();
    // The build camera sees the default layer, the sea and the structure in hand until
    // build mode sets it to the edited layer.
    static std::uint32_t BuildCamMask();
};
