// Debris models and the stream's set-up.
#include "game/content/debris_content.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/guide_arrow.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/tag.h"
#include "game/core/player/player_move.h"
#include "game/ocean/debris/game_params.h"
#include "game/ocean/debris/pickup_res.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_spawn.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr glm::vec4 kWood{0.62f, 0.44f, 0.26f, 1.0f};
constexpr glm::vec4 kWoodDark{0.42f, 0.28f, 0.16f, 1.0f};
constexpr glm::vec4 kStraw{0.86f, 0.76f, 0.46f, 1.0f};
constexpr glm::vec4 kStrawDark{0.72f, 0.60f, 0.33f, 1.0f};
constexpr glm::vec4 kMetal{0.58f, 0.60f, 0.63f, 1.0f};
constexpr glm::vec4 kRust{0.56f, 0.34f, 0.20f, 1.0f};
constexpr glm::vec4 kStone{0.52f, 0.52f, 0.50f, 1.0f};
constexpr glm::vec4 kCoal{0.13f, 0.13f, 0.14f, 1.0f};
constexpr glm::vec4 kBlue{0.18f, 0.36f, 0.72f, 1.0f};
constexpr glm::vec4 kGold{0.93f, 0.76f, 0.22f, 1.0f};
constexpr glm::vec4 kMarker{1.0f, 0.86f, 0.15f, 1.0f};

glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
// Turns the part about its own upright axis first and then moves it to p.
glm::mat4 At(const glm::vec3& p, float yawDeg) {
    return glm::rotate(At(p), glm::radians(yawDeg), glm::vec3(0, 1, 0));
}

// Needed after the last Append: BuildPiece sizes and centres a piece's collider from these bounds.
eng::MeshPtr Finish(const std::shared_ptr<eng::Mesh>& m) {
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr PlankMesh() {
    // A single ready-made shape with nothing appended, hence no Finish; BuildPiece reads the
    // bounds that come with it.
    static const eng::MeshPtr mesh = eng::MeshKit::BevelledPlank({1.1f, 0.07f, 0.24f}, 0.02f, kWood);
    return mesh;
}

eng::MeshPtr RagMesh() {
    // A bundle of straw and cloth: three flat layers crossing.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Box({0.56f, 0.04f, 0.34f}, kStraw), At({0, 0, 0}, 10.0f));
        // Each layer sinks 0.005 into the one below it (the first ends at 0.02, this one starts at
        // 0.015), so no gap shows between them.
        m->Append(*eng::MeshKit::Box({0.50f, 0.04f, 0.26f}, kStrawDark), At({0.02f, 0.035f, 0}, -35.0f));
        m->Append(*eng::MeshKit::Box({0.40f, 0.03f, 0.20f}, kStraw), At({-0.03f, 0.065f, 0.02f}, 60.0f));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr ScrapMesh() {
    // A bent plate and a rusty can lying on it.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Box({0.46f, 0.03f, 0.30f}, kMetal), At({0, 0, 0}, 15.0f));
        // The bent end: the same 15 degree yaw as the plate, then a tilt of 30 about its own z
        // axis, which raises the outer edge.
        m->Append(*eng::MeshKit::Box({0.22f, 0.03f, 0.30f}, kMetal),
                  glm::rotate(At({0.27f, 0.05f, 0.06f}, 15.0f), glm::radians(30.0f), glm::vec3(0, 0, 1)));
        // Lays the can on its side. The cylinder grows from its base along +y, so the shift of
        // -0.1 on the next line centres its 0.2 length on this point. With radius 0.07 at height
        // 0.08 it just touches the plate, whose top is at 0.015.
        const glm::mat4 can = glm::rotate(At({-0.05f, 0.08f, -0.02f}, 70.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
        m->Append(*eng::MeshKit::Cylinder(0.07f, 0.2f, 8, kRust), glm::translate(can, glm::vec3(0, -0.1f, 0)));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr StoneMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Sphere(0.17f, 4, 6, kStone), glm::scale(glm::mat4(1.0f), glm::vec3(1.2f, 0.7f, 1.0f)));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr CoalMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Sphere(0.13f, 3, 5, kCoal), glm::scale(glm::mat4(1.0f), glm::vec3(1.1f, 0.8f, 0.9f)));
        m->Append(*eng::MeshKit::Sphere(0.08f, 3, 5, kCoal), At({0.13f, 0.0f, 0.05f}));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr CrateMesh() {
    // Slatted sides with a darker frame along the edges.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // Edge length, half of it, and the thickness of the frame bars. A bar centred at h - e / 2
        // = 0.25 has its outer face at 0.28, flush with the crate's outline.
        const float s = 0.56f, h = s * 0.5f, e = 0.06f;
        // The inner box ends at 0.27, 0.01 behind the frame, so the bars stand out and no faces
        // coincide.
        m->Append(*eng::MeshKit::Box({s - 0.02f, s - 0.02f, s - 0.02f}, kWood));
        // The two signs give four combinations, and each places one bar along every axis: twelve
        // bars for the twelve edges.
        for (float a : {-1.0f, 1.0f})
            for (float b : {-1.0f, 1.0f}) {
                m->Append(*eng::MeshKit::Box({e, s, e}, kWoodDark), At({a * (h - e * 0.5f), 0, b * (h - e * 0.5f)}));
                m->Append(*eng::MeshKit::Box({s, e, e}, kWoodDark), At({0, a * (h - e * 0.5f), b * (h - e * 0.5f)}));
                m->Append(*eng::MeshKit::Box({e, e, s}, kWoodDark), At({a * (h - e * 0.5f), b * (h - e * 0.5f), 0}));
            }
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr SpecialBoxMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Box({0.56f, 0.36f, 0.40f}, kBlue));
        // The gold bands are 0.02 larger than the blue box in the directions they wrap, which
        // lifts them 0.01 off its faces. The lock at z 0.215 stands out a little further still.
        m->Append(*eng::MeshKit::Box({0.58f, 0.06f, 0.42f}, kGold), At({0, 0.12f, 0}));
        for (float x : {-0.2f, 0.2f}) m->Append(*eng::MeshKit::Box({0.06f, 0.38f, 0.42f}, kGold), At({x, 0, 0}));
        m->Append(*eng::MeshKit::Box({0.08f, 0.1f, 0.03f}, kGold), At({0, 0.04f, 0.215f}));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr MarkerMesh() {
    // A cone pointing down at the crate with a short shaft above it, about the pointer's
    // own origin (the marker bobs it about a unit over the crate).
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // The half turn points the cone down: its base stays at 0.05 and the tip reaches -0.27.
        // The shaft rises from the same height to 0.27, so the pointer is balanced about its
        // origin.
        m->Append(*eng::MeshKit::Cone(0.16f, 0.32f, 10, kMarker),
                  glm::rotate(At({0, 0.05f, 0}), glm::radians(180.0f), glm::vec3(1, 0, 0)));
        m->Append(*eng::MeshKit::Cylinder(0.06f, 0.22f, 8, kMarker), At({0, 0.05f, 0}));
        return Finish(m);
    }();
    return mesh;
}

// One row per kind of debris. The mesh is given as a function, so filling the table builds no
// geometry; that happens when the first piece of the kind is made.
struct DebrisKind {
    // Must begin with "Res/", since BuildPiece skips the first four characters to get the object's
    // name.
    const char* name;
    int iid;
    eng::MeshPtr (*mesh)();
};

// The plank first: an item with no model of its own comes as a plank.
const std::vector<DebrisKind>& Kinds() {
    // The table lives until the program ends, which the lambdas in Register depend on: they keep
    // references to its rows. Its order carries over through Templates into the list that Equip
    // gives the game manager.
    static const std::vector<DebrisKind> kinds = {
        {"Res/Plank", Iid::PLANK, PlankMesh}, {"Res/Rag", Iid::THATCH, RagMesh}, {"Res/Scrap", Iid::SCRAP, ScrapMesh},
        {"Res/Stone", Iid::STONE, StoneMesh}, {"Res/Coal", Iid::COAL, CoalMesh}, {"Res/Crate", 0, CrateMesh},
    };
    return kinds;
}

// Makes one floating piece from its table row: a tagged object with the shared mesh, a trigger box
// fitted to it, and the item id written into its ResCtrl.
eng::GameObject* BuildPiece(eng::World& w, const DebrisKind& k) {
    eng::GameObject* g = w.CreateObject(k.name + 4); // without "Res/"
    g->SetTag(Tag::RES);
    const eng::MeshPtr mesh = k.mesh();
    g->AddComponent<eng::MeshRenderer>(mesh, DebrisContent::DriftMaterial());
    auto* box = g->AddComponent<eng::BoxCollider>();
    // At least 0.12 on each axis, so thin pieces remain easy to hit: the plank is 0.07 thick but
    // gets a box 0.12 high.
    box->SetSize(glm::max(mesh->bounds.max - mesh->bounds.min, glm::vec3(0.12f)));
    // Some shapes are lopsided, such as the coal with its side lump, so a box centred on the
    // origin would miss part of them.
    box->SetCenter(mesh->bounds.center());
    box->SetTrigger(true);
    g->AddComponent<ResCtrl>()->Iid = k.iid;
    return g;
}
} // namespace

// The one material of all debris, the special box and the marker. Equip hands the same object to
// the game manager, so a change made through it shows on all of them.
eng::MaterialPtr DebrisContent::DriftMaterial() {
    static const eng::MaterialPtr m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "DriftMtrl";
        return s;
    }();
    return m;
}

// The names and item ids from the table in the same order, without the mesh functions, which stay
// private to this file's code.
const std::vector<std::pair<std::string, int>>& DebrisContent::Templates() {
    static const std::vector<std::pair<std::string, int>> list = [] {
        std::vector<std::pair<std::string, int>> out;
        for (const DebrisKind& k : Kinds()) out.emplace_back(k.name, k.iid);
        return out;
    }();
    return list;
}

void DebrisContent::Register() {
    for (const DebrisKind& k : Kinds())
        eng::Templates::Register(k.name, [&k](eng::World& w) { return BuildPiece(w, k); });
    eng::Templates::Register(SPECIAL_BOX, [](eng::World& w) {
        eng::GameObject* g = w.CreateObject("SpecialBox");
        g->SetTag(Tag::SPECIAL_BOX);
        g->AddComponent<eng::MeshRenderer>(SpecialBoxMesh(), DriftMaterial());
        auto* box = g->AddComponent<eng::BoxCollider>();
        // The outer size of the gold bands, written out by hand; if the model changes, this has to
        // follow.
        box->SetSize({0.58f, 0.38f, 0.42f});
        box->SetTrigger(true);
        return g;
    });
    eng::Templates::Register(GUIDE_MARKER, [](eng::World& w) {
        // It turns and bobs its pointer over the crate.
        eng::GameObject* g = w.CreateObject("GuideMarker");
        // The pointer is a child of its own so that GuideArrow can move it while the marker's root
        // stays where it was put.
        eng::GameObject* pointer = w.CreateObject("Pointer", g);
        pointer->transform().SetLocalPosition({0.0f, GuideArrow::REST_HEIGHT, 0.0f});
        auto* r = pointer->AddComponent<eng::MeshRenderer>(MarkerMesh(), DriftMaterial());
        r->alwaysVisible = true;
        g->AddComponent<GuideArrow>()->arrow = pointer;
        return g;
    });
}

// Either object may be null. Without a spawner no ResSpawn is added and SpawnerTrans becomes null;
// without a player there is no reach sphere and PRScript is left as it was. The pool, the template
// list and the material are set in each case.
void DebrisContent::Equip(eng::World& world, GameManager& gm, eng::GameObject* spawner, eng::GameObject* player) {
    world.CreateObject("GameParams")->AddComponent<GameParams>(); // the stream's values as GameParams declares them
    if (spawner) {
        auto* rs = spawner->AddComponent<ResSpawn>();
        rs->pfbSpecicalBox = SPECIAL_BOX;
        rs->DirftSpeed = 0.5f;
    }
    // Parked pieces wait out of sight under the sea.
    eng::GameObject* pool = world.CreateObject("ResPool");
    pool->transform().SetPosition({0.0f, -50.0f, 0.0f});
    gm.ResPoolTrans = pool;
    // Emptied first, so the list holds each template once however often this runs, with the plank
    // in front.
    gm.PfbRes.clear();
    for (const auto& [name, iid] : Templates()) gm.PfbRes.push_back({name, iid});
    gm.DriftMtrl = DriftMaterial();
    gm.AssetsTrans2 = GUIDE_MARKER;
    gm.SpawnerTrans = spawner;
    if (player) {
        // The reach: a sphere around the eyes a little larger than the reach itself.
        eng::GameObject* reach = world.CreateObject("Reach", player);
        // A child of the player at eye height, so the sphere moves along with the player.
        reach->transform().SetLocalPosition({0.0f, PlayerMove::CAM_HEIGHT, 0.0f});
        auto* sphere = reach->AddComponent<eng::SphereCollider>();
        sphere->SetRadius(2.3f);
        sphere->SetTrigger(true);
        // PickupRes sits on the same object as the trigger sphere, and the game manager keeps a
        // pointer to it.
        gm.PRScript = reach->AddComponent<PickupRes>();
    }
}
