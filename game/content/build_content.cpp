// Build mode's scene pieces and templates.
#include "game/content/build_content.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/ray.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/raft_scene_content.h"
#include "game/content/structure_templates.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/const.h"
#include "game/raft/build/build_cam_ctrl.h"
#include "game/raft/build/build_mode.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {
// Makes the objects build mode needs in the raft scene and wires them to it. Register files the
// camera and border piece builders under the same two names that Equip writes into BuildMode, so
// both sides must keep using the shared constants. Meshes and materials are built on first use and
// then shared, so a change to one shows on every object that uses it. The aim surface and the halo
// are created directly in the given world, and the halo reaches BuildMode as an argument of Equip.
constexpr glm::vec4 kLog{0.50f, 0.34f, 0.19f, 1.0f};
constexpr glm::vec4 kRope{0.80f, 0.72f, 0.52f, 1.0f};

eng::MaterialPtr BorderMaterial() {
    static const auto m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "ExtraStct";
        return s;
    }();
    return m;
}

eng::GameObject* BuildCam(eng::World& w) {
    eng::GameObject* go = w.CreateObject("BuildCam");
    auto* cam = go->AddComponent<eng::Camera>();
    cam->fieldOfView = 60.0f;
    cam->nearClip = 0.1f;
    cam->farClip = 2000.0f;
    cam->cullingMask = BuildContent::BuildCamMask();
    go->AddComponent<BuildCamCtrl>();
    return go;
}

eng::GameObject* BorderPiece(eng::World& w) {
    eng::GameObject* go = w.CreateObject("ExtraStct");
    go->AddComponent<eng::MeshRenderer>(BuildContent::BorderMesh(), BorderMaterial());
    return go;
}
} // namespace

std::uint32_t BuildContent::BuildCamMask() {
    return eng::LayerBit(0) | eng::LayerBit(Const::LAYER_WATER) | eng::LayerBit(Const::LAYER_UNDONE);
}

eng::MeshPtr BuildContent::BorderMesh() {
    // A float log along the tile's outer edge, lashed at both ends, its top a little
    // under the planks.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // The matrices below apply from right to left: the 2-unit cylinder is shifted back by half
        // its length, laid along z, then moved into place. The log's top ends at -0.24 + 0.17 =
        // -0.07 and its inner side at x = -1.16 + 0.17 = -0.99.
        const glm::mat4 alongZ = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(1, 0, 0));
        auto log = eng::MeshKit::Cylinder(0.17f, 2.0f, 8, kLog);
        m->Append(*log, glm::translate(glm::mat4(1), {-1.16f, -0.24f, 0.0f}) * alongZ *
                            glm::translate(glm::mat4(1), {0.0f, -1.0f, 0.0f}));
        // The band is 0.015 wider in radius than the log, so the rope stands out from the wood
        // instead of sharing its surface.
        auto band = eng::MeshKit::Cylinder(0.185f, 0.08f, 8, kRope);
        for (float z : {-0.7f, 0.7f})
            m->Append(*band, glm::translate(glm::mat4(1), {-1.16f, -0.24f, z}) * alongZ *
                                 glm::translate(glm::mat4(1), {0.0f, -0.04f, 0.0f}));
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

eng::MeshPtr BuildContent::HaloMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        const int n = 32;
        const float outer = 0.1f, inner = 0.078f;
        for (int i = 0; i < n; ++i) {
            // Each step covers 1/32 of a turn, about 0.196 radians. The last one ends at a full
            // turn, where the first began, which closes the ring.
            const float a0 = 6.2831853f * static_cast<float>(i) / n, a1 = 6.2831853f * static_cast<float>(i + 1) / n;
            const glm::vec3 o0(std::cos(a0) * outer, 0, std::sin(a0) * outer), o1(std::cos(a1) * outer, 0, std::sin(a1) * outer);
            const glm::vec3 i0(std::cos(a0) * inner, 0, std::sin(a0) * inner), i1(std::cos(a1) * inner, 0, std::sin(a1) * inner);
            m->AddFlatQuad(i0, i1, o1, o0, glm::vec4(1.0f));
        }
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

eng::MaterialPtr BuildContent::HaloMaterial() {
    static const auto m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Halo";
        s->shader = eng::Material::shading::unlit;
        s->color = {1.0f, 0.88f, 0.35f, 0.75f};
        s->transparent = true;
        s->doubleSided = true;
        return s;
    }();
    return m;
}

void BuildContent::Register() {
    eng::Templates::Register(BUILD_CAM, BuildCam);
    eng::Templates::Register(EXTRA_STCT, BorderPiece);
}

eng::GameObject* BuildContent::BuildAimSurface(eng::World& world) {
    eng::GameObject* go = world.CreateObject("BuildMask");
    go->SetLayer(Const::LAYER_BUILD_MASK);
    auto* box = go->AddComponent<eng::BoxCollider>();
    // The square is centred on the origin, so the extra 40 lets it reach 20 units past BORDER on
    // each side.
    const float side = 2.0f * Const::BORDER + 40.0f;
    box->SetSize({side, 0.02f, side});
    box->SetCenter({0.0f, -0.01f, 0.0f}); // its top is the plane y = 0
    return go;
}

eng::GameObject* BuildContent::BuildHalo(eng::World& world) {
    eng::GameObject* go = world.CreateObject("Halo");
    auto* r = go->AddComponent<eng::MeshRenderer>(HaloMesh(), HaloMaterial());
    (void)r;
    go->SetActive(false);
    return go;
}

BuildMode* BuildContent::Equip(eng::GameObject* host, eng::GameObject* assets, eng::GameObject* player,
                               eng::GameObject* camera, eng::GameObject* halo) {
    if (!host) return nullptr;
    BuildMode* bm = host->AddComponent<BuildMode>();
    // Adding the component can end with the host destroyed, so this is checked before bm is
    // touched. Callers must expect null here as well as for a missing host.
    if (host->destroyed()) return nullptr;
    // These fields are filled in after AddComponent returns, so code that BuildMode runs while
    // being added can't rely on them yet.
    bm->PfbBuildCam = BUILD_CAM;
    bm->pfbExtraStct = EXTRA_STCT;
    bm->AssetsTrans = assets;
    bm->PlayerTrans = player;
    bm->MainCamTrans = camera;
    bm->HaloGO = halo;
    // The stored function can outlive the assets object, so it captures a weak reference and asks
    // for the object again at each spawn.
    bm->PfbStcts = [root = eng::WeakRef<eng::GameObject>(assets)](int iid) {
        return StructureTemplates::Spawn(root.get(), iid);
    };
    // The manager is looked up at each award; with no instance the XP is dropped.
    bm->AwardXP = [](float xp) {
        if (GameManager* gm = GameManager::Instance()) gm->AddXP(xp);
    };
    return bm;
}
