// Fire, glow, goods and crop-stage models, small and low in parts, like the furniture.
#include "game/content/crafting_models.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/model_palette.h"
#include "game/content/model_parts.h"
#include "game/content/structure_models.h"
#include "game/core/ids/tag.h"
#include "game/crafting/queue/compose_queue.h"

#include <functional>
#include <map>

namespace {
using Builder = std::function<void(ModelParts&)>;

constexpr glm::vec4 kCupWhite{0.90f, 0.88f, 0.82f, 1.0f};
constexpr glm::vec4 kSea{0.20f, 0.45f, 0.62f, 1.0f};
constexpr glm::vec4 kRawMeat{0.78f, 0.36f, 0.36f, 1.0f};
constexpr glm::vec4 kCooked{0.55f, 0.33f, 0.16f, 1.0f};
constexpr glm::vec4 kFishSilver{0.62f, 0.68f, 0.72f, 1.0f};
constexpr glm::vec4 kPotato{0.76f, 0.62f, 0.38f, 1.0f};
constexpr glm::vec4 kCarrot{0.93f, 0.49f, 0.13f, 1.0f};
constexpr glm::vec4 kLeaf{0.30f, 0.62f, 0.22f, 1.0f};
constexpr glm::vec4 kLeafDark{0.20f, 0.45f, 0.16f, 1.0f};
constexpr glm::vec4 kOctopus{0.62f, 0.24f, 0.38f, 1.0f};
constexpr glm::vec4 kGlow{1.00f, 0.78f, 0.40f, 1.0f};

void Cup(ModelParts& m, const glm::vec4& water) {
    m.Cylinder({0, 0, 0}, 0.07f, 0.14f, kCupWhite, 12);
    m.Cylinder({0, 0.135f, 0}, 0.06f, 0.01f, water, 12);
}

// Three thin blades crossed at 0, 60 and 120 degrees look like a six-pointed tuft from above; a
// fourth step, at 180, would repeat the first. Centring each box at half of h puts its foot at
// ground level for whatever height is passed.
void Sprout(ModelParts& m, float h, const glm::vec4& leaf) {
    for (int i = 0; i < 3; ++i)
        m.Box({0, h * 0.5f, 0}, {0.03f, h, 0.12f}, leaf, ModelParts::TurnY(60.0f * static_cast<float>(i)));
}

// The trunk height is the only thing that separates the middle stage (0.45) from the ripe one
// (2.4); crown and nuts hang from it and keep their size.
void Palm(ModelParts& m, float trunk) {
    m.Cylinder({0, 0, 0}, 0.09f, trunk, palette::kWoodDark, 8);
    // Each 1.3 long bar runs through the trunk's axis, so six bars in 30 degree steps give twelve
    // frond ends. The tilt acts before the yaw, which raises one end of a bar and lowers the
    // other.
    for (int i = 0; i < 6; ++i)
        m.Box({0, trunk, 0}, {0.08f, 0.03f, 1.3f}, kLeaf,
              ModelParts::TurnY(30.0f * static_cast<float>(i)) * ModelParts::TurnX(10.0f));
    m.Sphere({0.08f, trunk - 0.1f, 0}, 0.08f, palette::kWoodRed);
    m.Sphere({-0.08f, trunk - 0.12f, 0.05f}, 0.08f, palette::kWoodRed);
}

// The key is the item or crop id, from which Register makes the template name, so a new entry here
// is all a new model needs. Two entries with the same key would leave just one in the map, without
// a warning.
const std::map<int, Builder>& Foods() {
    static const std::map<int, Builder> foods = {
        {2000, [](ModelParts& m) { m.Cylinder({0, 0, 0}, 0.16f, 0.04f, kSea, 16); }},          // salt water in the basin
        {2001, [](ModelParts& m) { Cup(m, palette::kWater); }},                                  // drinkable water
        {2002, [](ModelParts& m) { m.Sphere({0, 0.05f, 0}, 0.07f, kCooked, {1.2f, 0.8f, 1.0f}); }}, // baked potato
        {2003, [](ModelParts& m) { m.Sphere({0, 0.04f, 0}, 0.08f, kFishSilver, {2.2f, 0.6f, 0.8f}); }}, // raw fish
        {2004, [](ModelParts& m) { m.Sphere({0, 0.04f, 0}, 0.08f, kCooked, {2.2f, 0.6f, 0.8f}); }},     // grilled fish
        {2005, [](ModelParts& m) { m.Box({0, 0.03f, 0}, {0.2f, 0.06f, 0.12f}, kRawMeat); }},           // raw meat
        {2006, [](ModelParts& m) { m.Box({0, 0.03f, 0}, {0.2f, 0.06f, 0.12f}, kCooked); }},            // cooked meat
        {2011, [](ModelParts& m) { m.Sphere({0, 0.05f, 0}, 0.07f, kPotato, {1.2f, 0.8f, 1.0f}); }},  // raw potato
        {2013, [](ModelParts& m) { m.Cylinder({0, 0, 0}, 0.04f, 0.22f, kOctopus, 8); }},             // octopus foot
        {2014, [](ModelParts& m) { m.Cylinder({0, 0, 0}, 0.04f, 0.22f, kCooked, 8); }},              // grilled foot
        // Crop stages: palm young / middle / ripe, potato and carrot growing / ripe.
        {7000, [](ModelParts& m) { Sprout(m, 0.3f, kLeaf); }},
        {7001, [](ModelParts& m) { Palm(m, 0.45f); }},
        {7002, [](ModelParts& m) { Palm(m, 2.4f); }},
        {7003, [](ModelParts& m) { Sprout(m, 0.12f, kLeafDark); }},
        {7004, [](ModelParts& m) {
             Sprout(m, 0.3f, kLeafDark);
             // Centre at 0.02 and radius 0.06: the potato reaches down to -0.04 and so looks half
             // dug out of the soil.
             m.Sphere({0.1f, 0.02f, 0}, 0.06f, kPotato);
         }},
        {7005, [](ModelParts& m) { Sprout(m, 0.12f, kLeaf); }},
        {7011, [](ModelParts& m) {
             Sprout(m, 0.3f, kLeaf);
             m.Cone({0, -0.02f, 0}, 0.05f, 0.08f, kCarrot);
         }},
    };
    return foods;
}

// The mesh comes in ready-made and the material is the one the structures use, so a spawned copy
// costs an object and a renderer but no new geometry. The colours are part of the mesh.
eng::GameObject* Build(eng::World& w, const std::string& name, const eng::MeshPtr& mesh) {
    eng::GameObject* go = w.CreateObject(name);
    go->AddComponent<eng::MeshRenderer>(mesh, StructureModels::Survival1Mtrl());
    return go;
}

// Runs a recipe once on an empty ModelParts and hands back the finished mesh.
eng::MeshPtr Made(const Builder& b) {
    ModelParts m;
    b(m);
    return m.Done();
}
} // namespace

void CraftingModels::Register() {
    // A second call returns here, before any mesh is built again or any name is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    for (const auto& [fid, builder] : Foods()) {
        const std::string name = ComposeQueue::FoodPfb(fid);
        const eng::MeshPtr mesh = Made(builder);
        // A plain copy, because a lambda cannot portably capture a structured binding before
        // C++20. Name, mesh and id are captured by value since the template outlives this loop.
        const int id = fid;
        eng::Templates::Register(name, [name, mesh, id](eng::World& w) {
            eng::GameObject* go = Build(w, name, mesh);
            // The ripe palm alone is tagged as a tree; the younger stages 7000 and 7001 stay
            // untagged.
            if (id == 7002) go->SetTag(Tag::TREE);
            return go;
        });
    }
    // The empty cup: the same shape as drinkable water (2001), with the disc in the cup's own
    // white.
    const eng::MeshPtr cup = Made([](ModelParts& m) { Cup(m, kCupWhite); });
    eng::Templates::Register(ComposeQueue::ToolPfb(1008), [cup](eng::World& w) { return Build(w, "Tool/1008", cup); });
    const eng::MeshPtr fire = Made([](ModelParts& m) {
        // The second log lies 0.02 higher than the first, so the two cross without sharing a
        // plane.
        m.LogX({0, 0.03f, 0}, 0.03f, 0.22f, palette::kWoodDark);
        m.LogZ({0, 0.05f, 0}, 0.03f, 0.22f, palette::kWoodDark);
        m.Cone({0, 0.05f, 0}, 0.08f, 0.2f, palette::kFire);
        m.Cone({0, 0.05f, 0}, 0.05f, 0.12f, palette::kEmber);
    });
    eng::Templates::Register(ComposeQueue::PFB_FIRE, [fire](eng::World& w) { return Build(w, "Fire", fire); });
    const eng::MeshPtr halo = Made([](ModelParts& m) { m.Cylinder({0, 0, 0}, 0.45f, 0.005f, kGlow, 20); });
    eng::Templates::Register(ComposeQueue::PFB_HALO, [halo](eng::World& w) { return Build(w, "Halo", halo); });
}
