// Island models, built from the mesh kit's pieces with vertex colours.
#include "game/content/island_models.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/vessel_models.h"
#include "game/core/ids/tag.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// Builds the meshes of the island's trees, boulders, plants, beasts and pickaxe from simple
// coloured solids and registers a template for each. Register makes all these meshes at once; the
// template lambdas hold them by shared pointer, so objects of one kind share a mesh, and all of
// them share one material. Trees also get a coarser mesh for when they look small, which has to
// keep the outline of the full one. The boats have no mesh here: their templates build a vessel
// template and add a tag and a collider.
constexpr glm::vec4 kBark{0.48f, 0.33f, 0.20f, 1}, kBarkDark{0.36f, 0.25f, 0.15f, 1};
constexpr glm::vec4 kLeaf{0.24f, 0.55f, 0.22f, 1}, kLeafDark{0.17f, 0.42f, 0.18f, 1}, kLeafLight{0.38f, 0.64f, 0.26f, 1};
constexpr glm::vec4 kStone{0.55f, 0.54f, 0.52f, 1}, kStoneDark{0.42f, 0.41f, 0.40f, 1};
constexpr glm::vec4 kRust{0.66f, 0.36f, 0.20f, 1}, kCoal{0.12f, 0.12f, 0.13f, 1};
constexpr glm::vec4 kSoil{0.40f, 0.27f, 0.16f, 1}, kCarrot{0.93f, 0.50f, 0.12f, 1}, kNut{0.45f, 0.30f, 0.14f, 1};
constexpr glm::vec4 kWolf{0.52f, 0.52f, 0.55f, 1}, kWolfLight{0.70f, 0.70f, 0.72f, 1};
constexpr glm::vec4 kBear{0.36f, 0.24f, 0.15f, 1}, kBearDark{0.26f, 0.17f, 0.10f, 1};
constexpr glm::vec4 kEye{0.08f, 0.06f, 0.05f, 1}, kHandle{0.55f, 0.38f, 0.22f, 1}, kIronTool{0.50f, 0.53f, 0.58f, 1};

// One material for everything here, as the colours are in the vertices; changing it affects all
// the island's models.
eng::MaterialPtr Lit() {
    static const auto m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Island";
        return s;
    }();
    return m;
}

// Angles are in degrees. A vertex is scaled first, then turned about z, x and y in that order, and
// moved last. Thus {28, yaw, 0} first tips a part by 28 degrees and then swings it round the
// vertical.
glm::mat4 At(const glm::vec3& p, const glm::vec3& euler = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(euler.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(euler.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(euler.z), glm::vec3(0, 0, 1));
    return glm::scale(m, scale);
}

// Each ring is 0.85 tall but starts 0.8 above the one before, and the overlap hides the cracks
// that the growing lean would open. The fifth starts at (0.24, 3.2), is 0.11 in radius and leans
// 12 degrees, so it ends close to the crown's centre.
eng::MeshPtr Palm(bool nuts) {
    auto m = std::make_shared<eng::Mesh>();
    // A slightly leaning trunk of five rings.
    for (int i = 0; i < 5; ++i)
        m->Append(*eng::MeshKit::Cylinder(0.17f - 0.015f * i, 0.85f, 7, i % 2 ? kBark : kBarkDark),
                  At({0.06f * i, 0.8f * i, 0.0f}, {0, 0, -3.0f * i}));
    const glm::vec3 top{0.3f, 4.0f, 0.0f};
    for (int k = 0; k < 7; ++k) {
        const float yaw = k * 360.0f / 7.0f;
        // The shift by 0.95 moves the centred box outwards, so a leaf begins 0.05 behind the
        // crown's centre and reaches 1.95 beyond it. The tilt of 28 degrees drops its outer end by
        // about 0.92.
        m->Append(*eng::MeshKit::Box({0.5f, 0.06f, 2.0f}, k % 2 ? kLeaf : kLeafDark),
                  At(top, {28.0f, yaw, 0}) * glm::translate(glm::mat4(1), {0, 0, 0.95f}));
    }
    // A step of 1.57 is about a quarter turn, which spaces the four nuts evenly just below the
    // crown.
    if (nuts)
        for (int k = 0; k < 4; ++k)
            m->Append(*eng::MeshKit::Sphere(0.14f, 4, 6, kNut),
                      At(top + glm::vec3(0.2f * std::cos(k * 1.57f), -0.2f, 0.2f * std::sin(k * 1.57f))));
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr Broadleaf() {
    auto m = std::make_shared<eng::Mesh>();
    m->Append(*eng::MeshKit::Cylinder(0.22f, 2.4f, 7, kBarkDark));
    // Flattened to 0.85, the main ball reaches down to about 1.9, so the trunk's top at 2.4 is
    // hidden inside the leaves.
    m->Append(*eng::MeshKit::Sphere(1.3f, 5, 8, kLeafDark), At({0, 3.0f, 0}, {}, {1, 0.85f, 1}));
    m->Append(*eng::MeshKit::Sphere(0.9f, 4, 7, kLeaf), At({0.6f, 3.6f, 0.3f}));
    m->Append(*eng::MeshKit::Sphere(0.8f, 4, 7, kLeafLight), At({-0.5f, 3.4f, -0.4f}));
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr Boulder(const glm::vec4& spot) {
    auto m = std::make_shared<eng::Mesh>();
    m->Append(*eng::MeshKit::Sphere(0.8f, 4, 7, kStone), At({0, 0.35f, 0}, {0, 20, 0}, {1.2f, 0.75f, 1.0f}));
    m->Append(*eng::MeshKit::Sphere(0.5f, 3, 6, kStoneDark), At({0.55f, 0.25f, 0.3f}, {0, 50, 0}, {1, 0.7f, 1}));
    // Passing kStone itself asks for a plain rock without patches. The exact comparison works
    // because the caller hands over the same constant; a slightly different grey would get
    // patches.
    if (spot != kStone)
        for (int k = 0; k < 5; ++k)
            m->Append(*eng::MeshKit::Box({0.22f, 0.14f, 0.2f}, spot),
                      At({0.6f * std::cos(k * 1.3f), 0.35f + 0.15f * (k % 2), 0.5f * std::sin(k * 1.3f)}, {20, k * 40.0f, 10}));
    m->RecalculateBounds();
    return m;
}

// Distance models: the same outlines and colours in fewer faces, for trees that look small (drawn while their bounds cover less than kFarScreenSize of the view's height).
constexpr float kFarScreenSize = 0.12f;

// A leaf of `size` (x across, z along) and `thickness`: a box without its two small ends,
// which never show at a distance.
eng::MeshPtr LeafSlab(glm::vec2 size, float thickness, const glm::vec4& colour) {
    auto m = std::make_shared<eng::Mesh>();
    const float w = size.x * 0.5f, l = size.y * 0.5f, y = thickness * 0.5f;
    // In all four faces the corners run counter-clockwise as seen from outside, so their normals
    // point outwards. Swapping two corners would turn a face inside out.
    m->AddFlatQuad({-w, y, -l}, {-w, y, l}, {w, y, l}, {w, y, -l}, colour);
    m->AddFlatQuad({-w, -y, -l}, {w, -y, -l}, {w, -y, l}, {-w, -y, l}, colour);
    m->AddFlatQuad({w, -y, -l}, {w, y, -l}, {w, y, l}, {w, -y, l}, colour);
    m->AddFlatQuad({-w, -y, -l}, {-w, -y, l}, {-w, y, l}, {-w, y, -l}, colour);
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr PalmFar(bool nuts) {
    auto m = std::make_shared<eng::Mesh>();
    // The five leaning rings as two: the lower dark, the upper light, up to the crown.
    m->Append(*eng::MeshKit::Cylinder(0.165f, 1.65f, 6, kBarkDark), At({0.0f, 0.0f, 0.0f}, {0, 0, -1.5f}));
    // The upper piece starts at 1.6, just below the lower one's top, and leans 7 degrees. It ends
    // near (0.42, 4.03), where the fifth ring of Palm ends too.
    m->Append(*eng::MeshKit::Cylinder(0.135f, 2.45f, 6, kBark), At({0.12f, 1.6f, 0.0f}, {0, 0, -7.0f}));
    // Crown centre, leaf angles and leaf size repeat those of Palm; if they differed, the crown
    // would visibly jump when the meshes are swapped.
    const glm::vec3 top{0.3f, 4.0f, 0.0f};
    for (int k = 0; k < 7; ++k) {
        const float yaw = k * 360.0f / 7.0f;
        m->Append(*LeafSlab({0.5f, 2.0f}, 0.06f, k % 2 ? kLeaf : kLeafDark),
                  At(top, {28.0f, yaw, 0}) * glm::translate(glm::mat4(1), {0, 0, 0.95f}));
    }
    if (nuts)
        for (int k = 0; k < 4; ++k)
            m->Append(*eng::MeshKit::Box(glm::vec3(0.24f), kNut),
                      At(top + glm::vec3(0.2f * std::cos(k * 1.57f), -0.2f, 0.2f * std::sin(k * 1.57f)), {0, 45, 0}));
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr BroadleafFar() {
    auto m = std::make_shared<eng::Mesh>();
    // Sizes and positions are those of Broadleaf with fewer segments, so an edit to one belongs in
    // the other as well.
    m->Append(*eng::MeshKit::Cylinder(0.22f, 2.4f, 5, kBarkDark));
    m->Append(*eng::MeshKit::Sphere(1.3f, 3, 6, kLeafDark), At({0, 3.0f, 0}, {}, {1, 0.85f, 1}));
    m->Append(*eng::MeshKit::Sphere(0.9f, 3, 5, kLeaf), At({0.6f, 3.6f, 0.3f}));
    m->Append(*eng::MeshKit::Sphere(0.8f, 3, 5, kLeafLight), At({-0.5f, 3.4f, -0.4f}));
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr SoilPile() {
    auto m = std::make_shared<eng::Mesh>();
    m->Append(*eng::MeshKit::Cone(0.55f, 0.35f, 9, kSoil));
    m->Append(*eng::MeshKit::Cone(0.3f, 0.25f, 7, kBarkDark), At({0.25f, 0, 0.15f}));
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr CarrotPlant() {
    auto m = std::make_shared<eng::Mesh>();
    // Turned upside down, the cone has its wide end at 0.1 and its tip at -0.04, so the root
    // appears stuck in the ground.
    m->Append(*eng::MeshKit::Cone(0.09f, 0.14f, 6, kCarrot), At({0, 0.1f, 0}, {180, 0, 0}));
    // Five leaves 72 degrees apart, each leaning 18 degrees outwards.
    for (int k = 0; k < 5; ++k)
        m->Append(*eng::MeshKit::Box({0.05f, 0.45f, 0.12f}, k % 2 ? kLeaf : kLeafLight),
                  At({0, 0.3f, 0}, {18, k * 72.0f, 0}) * glm::translate(glm::mat4(1), {0, 0, 0.05f}));
    m->RecalculateBounds();
    return m;
}

// A beast on four legs, +z forward: body, head with eyes and ears, legs, tail.
eng::MeshPtr Beast(float s, const glm::vec4& fur, const glm::vec4& dark, bool wolf) {
    // Sizes and positions are both multiplied by s, so a larger beast keeps its proportions and
    // its feet stay at y 0: the legs are 0.42 tall and centred at 0.21.
    auto m = std::make_shared<eng::Mesh>();
    m->Append(*eng::MeshKit::Box(glm::vec3(0.5f, 0.45f, 1.1f) * s, fur), At(glm::vec3(0, 0.62f, 0) * s));
    m->Append(*eng::MeshKit::Box(glm::vec3(0.38f, 0.34f, 0.36f) * s, fur), At(glm::vec3(0, 0.82f, 0.68f) * s));
    // Both snouts begin inside the head, whose front is at 0.86; the wolf's reaches 1.1 and the
    // bear's 0.99, before scaling.
    m->Append(*eng::MeshKit::Box(glm::vec3(0.2f, 0.16f, wolf ? 0.3f : 0.18f) * s, dark),
              At(glm::vec3(0, 0.74f, wolf ? 0.95f : 0.9f) * s));
    for (float x : {-0.1f, 0.1f}) {
        m->Append(*eng::MeshKit::Box(glm::vec3(0.05f, 0.05f, 0.02f) * s, kEye), At(glm::vec3(x, 0.88f, 0.865f) * s));
        m->Append(*eng::MeshKit::Box(glm::vec3(0.09f, wolf ? 0.16f : 0.1f, 0.06f) * s, dark),
                  At(glm::vec3(x * 1.3f, 1.02f, 0.62f) * s));
    }
    for (float x : {-0.17f, 0.17f})
        for (float z : {-0.4f, 0.4f})
            m->Append(*eng::MeshKit::Box(glm::vec3(0.13f, 0.42f, 0.13f) * s, dark), At(glm::vec3(x, 0.21f, z) * s));
    // The tilt lowers the tail's rear end, while its front end still reaches into the body, which
    // stops at -0.55.
    if (wolf) m->Append(*eng::MeshKit::Box(glm::vec3(0.1f, 0.1f, 0.45f) * s, kWolfLight), At(glm::vec3(0, 0.72f, -0.72f) * s, {-25, 0, 0}));
    m->RecalculateBounds();
    return m;
}

eng::MeshPtr Pickaxe() {
    auto m = std::make_shared<eng::Mesh>();
    // The handle lies along +z, from -0.09 to 0.33, and the head crosses it near the front end,
    // with its two points up and down.
    m->Append(*eng::MeshKit::Box({0.025f, 0.03f, 0.42f}, kHandle), At({0, 0, 0.12f}));
    m->Append(*eng::MeshKit::Box({0.03f, 0.3f, 0.04f}, kIronTool), At({0, 0.0f, 0.32f}, {0, 0, 0}));
    m->Append(*eng::MeshKit::Cone(0.025f, 0.08f, 5, kIronTool), At({0, 0.15f, 0.32f}));
    m->Append(*eng::MeshKit::Cone(0.025f, 0.08f, 5, kIronTool), At({0, -0.15f, 0.32f}, {180, 0, 0}));
    m->RecalculateBounds();
    return m;
}

// Registers one thing that can be gathered. The lambda keeps name and tag as bare pointers, so
// they must outlive the registration, as string literals do. A null far mesh means the full one is
// drawn at any distance.
void Resource(const char* name, eng::MeshPtr mesh, eng::MeshPtr far, const char* tag, glm::vec3 size,
              glm::vec3 centre) {
    eng::Templates::Register(name, [name, mesh, far, tag, size, centre](eng::World& w) {
        eng::GameObject* g = w.CreateObject(name);
        g->SetTag(tag);
        auto* r = g->AddComponent<eng::MeshRenderer>(mesh, Lit());
        if (far) {
            r->lodMesh = far;
            r->lodScreenSize = kFarScreenSize;
        }
        auto* box = g->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetCenter(centre);
        return g;
    });
}

// The s given here has to equal the one the mesh was built with, or the box and the bar's point no
// longer fit the body. For the bear, 1.6 gives a box of 0.96 by 1.44 by 2.24.
void BeastTemplate(const char* name, eng::MeshPtr mesh, float s) {
    eng::Templates::Register(name, [mesh, s, name](eng::World& w) {
        eng::GameObject* g = w.CreateObject(name);
        g->SetTag(Tag::MONSTER);
        g->AddComponent<eng::MeshRenderer>(mesh, Lit());
        auto* box = g->AddComponent<eng::BoxCollider>();
        box->SetSize(glm::vec3(0.6f, 0.9f, 1.4f) * s);
        box->SetCenter(glm::vec3(0, 0.55f, 0.1f) * s);
        box->SetTrigger(true); // struck by rays, walked through by the castaway
        eng::GameObject* bar = w.CreateObject("LifeBarPoint", g);
        // This empty child marks a spot above the ears, which end at 1.1 times s or lower; for the
        // bear it is at 2.08.
        bar->transform().SetLocalPosition(glm::vec3(0, 1.3f, 0) * s);
        return g;
    });
}

} // namespace

// The order is by level, counted from 1, so level 1 is at index 0. The list is static, and the
// reference stays valid.
const std::vector<std::string>& IslandModels::Boats() {
    static const std::vector<std::string> names = {"Island/Boat1", "Island/Boat2", "Island/Boat3"};
    return names;
}

void IslandModels::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // The box covers the trunk but not the crown, so one can walk under the leaves. Its centre is
    // moved by 0.1 to follow the lean.
    Resource(TREE, Palm(false), PalmFar(false), Tag::TREE, {0.5f, 4.0f, 0.5f}, {0.1f, 2.0f, 0});
    Resource(TREE_RICH, Broadleaf(), BroadleafFar(), Tag::TREE, {0.6f, 4.0f, 0.6f}, {0, 2.0f, 0});
    Resource(TREE_RICHEST, Palm(true), PalmFar(true), Tag::TREE, {0.5f, 4.0f, 0.5f}, {0.1f, 2.0f, 0});
    // The three boulders differ in the colour of their patches and in their tag; shape and box are
    // the same.
    Resource(ROCK, Boulder(kStone), nullptr, Tag::ORE, {1.7f, 1.0f, 1.5f}, {0.1f, 0.4f, 0.05f});
    Resource(IRON, Boulder(kRust), nullptr, Tag::IRON, {1.7f, 1.0f, 1.5f}, {0.1f, 0.4f, 0.05f});
    Resource(COAL, Boulder(kCoal), nullptr, Tag::COAL, {1.7f, 1.0f, 1.5f}, {0.1f, 0.4f, 0.05f});
    Resource(SOIL, SoilPile(), nullptr, Tag::SOIL, {1.0f, 0.5f, 1.0f}, {0, 0.2f, 0});
    Resource(CARROT, CarrotPlant(), nullptr, Tag::CARROT, {0.5f, 0.6f, 0.5f}, {0, 0.3f, 0});
    BeastTemplate(WOLF, Beast(1.0f, kWolf, kStoneDark, true), 1.0f);
    BeastTemplate(BEAR, Beast(1.6f, kBear, kBearDark, false), 1.6f);
    const eng::MeshPtr pick = Pickaxe();
    eng::Templates::Register(PICKAXE, [pick](eng::World& w) {
        eng::GameObject* g = w.CreateObject(PICKAXE);
        g->AddComponent<eng::MeshRenderer>(pick, Lit());
        return g;
    });
    for (int level = 1; level <= 3; ++level) {
        const std::string name = Boats()[static_cast<std::size_t>(level - 1)];
        // Both names are copied out of their lists by level. The lambda takes its own copy of the
        // vessel's name, because this one is gone after the loop's pass.
        const std::string vessel = VesselModels::Templates()[static_cast<std::size_t>(level - 1)];
        eng::Templates::Register(name, [vessel](eng::World& w) {
            // The vessel's template is looked up when a boat is built, so it may be registered
            // later than this one. If the build gives null, that is passed on to the caller.
            eng::GameObject* g = eng::Templates::Build(w, vessel);
            if (!g) return g;
            g->SetTag(Tag::BOAT);
            auto* box = g->AddComponent<eng::BoxCollider>();
            // The same box serves all three levels and reaches from 0.2 below the boat's origin to
            // 1.4 above it.
            box->SetSize({3.0f, 1.6f, 5.0f});
            box->SetCenter({0.0f, 0.6f, 0.0f});
            return g;
        });
    }
}
