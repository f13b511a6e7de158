// Structure models: each kind is a few boxes, planks and cylinders merged into one mesh.
#include "game/content/structure_models.h"

#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/raft_scene_content.h"
#include "game/core/sid.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

// Palette: warm woods, grey stone, dark iron, copper, soil, cloth.
constexpr glm::vec4 kWoodLight{0.74f, 0.56f, 0.35f, 1.0f};
constexpr glm::vec4 kWood{0.62f, 0.44f, 0.26f, 1.0f};
constexpr glm::vec4 kWoodDark{0.45f, 0.30f, 0.17f, 1.0f};
constexpr glm::vec4 kWoodRed{0.55f, 0.30f, 0.20f, 1.0f};
constexpr glm::vec4 kRope{0.80f, 0.72f, 0.52f, 1.0f};
constexpr glm::vec4 kStone{0.58f, 0.57f, 0.54f, 1.0f};
constexpr glm::vec4 kStoneDark{0.42f, 0.41f, 0.40f, 1.0f};
constexpr glm::vec4 kIron{0.30f, 0.31f, 0.34f, 1.0f};
constexpr glm::vec4 kBrass{0.86f, 0.70f, 0.30f, 1.0f};
constexpr glm::vec4 kCopper{0.80f, 0.47f, 0.26f, 1.0f};
constexpr glm::vec4 kSoil{0.34f, 0.23f, 0.14f, 1.0f};
constexpr glm::vec4 kSoilDark{0.26f, 0.17f, 0.10f, 1.0f};
constexpr glm::vec4 kCloth{0.93f, 0.91f, 0.85f, 1.0f};
constexpr glm::vec4 kBlanket{0.28f, 0.47f, 0.70f, 1.0f};
constexpr glm::vec4 kFire{1.00f, 0.56f, 0.16f, 1.0f};
constexpr glm::vec4 kEmber{0.95f, 0.30f, 0.10f, 1.0f};
constexpr glm::vec4 kWater{0.42f, 0.70f, 0.86f, 1.0f};
constexpr glm::vec4 kFloatRed{0.86f, 0.25f, 0.20f, 1.0f};
constexpr glm::vec4 kGlassDark{0.16f, 0.20f, 0.24f, 1.0f};

glm::vec4 Shade(const glm::vec4& c, float f) { return {glm::vec3(c) * f, c.a}; }

// Collects transformed pieces into one mesh.
class Parts {
public:
    Parts() : mMesh(std::make_shared<eng::Mesh>()) {}

    void Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c, const glm::mat4& turn = glm::mat4(1)) {
        Add(eng::MeshKit::Box(size, c), centre, turn);
    }
    // A box without its bottom face, for a piece standing on the floor or on another piece.
    void Block(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c) {
        eng::Mesh m;
        const glm::vec3 h = size * 0.5f;
        const glm::vec3 t0(-h.x, h.y, -h.z), t1(h.x, h.y, -h.z), t2(h.x, h.y, h.z), t3(-h.x, h.y, h.z);
        const glm::vec3 d0(-h.x, -h.y, -h.z), d1(h.x, -h.y, -h.z), d2(h.x, -h.y, h.z), d3(-h.x, -h.y, h.z);
        m.AddFlatQuad(t3, t2, t1, t0, c);
        m.AddFlatQuad(d3, d2, t2, t3, c);
        m.AddFlatQuad(d2, d1, t1, t2, c);
        m.AddFlatQuad(d1, d0, t0, t1, c);
        m.AddFlatQuad(d0, d3, t3, t0, c);
        mMesh->Append(m, glm::translate(glm::mat4(1), centre));
    }
    void Plank(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c, float bevel = 0.03f,
               const glm::mat4& turn = glm::mat4(1)) {
        Add(eng::MeshKit::BevelledPlank(size, bevel, c), centre, turn);
    }
    // Upright from base.y to base.y + h.
    void Cylinder(const glm::vec3& base, float r, float h, const glm::vec4& c, int seg = 10) {
        Add(eng::MeshKit::Cylinder(r, h, seg, c), base, glm::mat4(1));
    }
    void Cone(const glm::vec3& base, float r, float h, const glm::vec4& c, int seg = 8) {
        Add(eng::MeshKit::Cone(r, h, seg, c), base, glm::mat4(1));
    }
    void Sphere(const glm::vec3& centre, float r, const glm::vec4& c, const glm::vec3& scale = glm::vec3(1)) {
        Add(eng::MeshKit::Sphere(r, 5, 8, c), centre, glm::scale(glm::mat4(1), scale));
    }
    // A log lying along x, centred.
    void LogX(const glm::vec3& centre, float r, float len, const glm::vec4& c) {
        const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(-90.0f), glm::vec3(0, 0, 1));
        Add(eng::MeshKit::Cylinder(r, len, 8, c), centre, turn * glm::translate(glm::mat4(1), {0, -len * 0.5f, 0}));
    }
    // A log lying along z, centred.
    void LogZ(const glm::vec3& centre, float r, float len, const glm::vec4& c) {
        const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(1, 0, 0));
        Add(eng::MeshKit::Cylinder(r, len, 8, c), centre, turn * glm::translate(glm::mat4(1), {0, -len * 0.5f, 0}));
    }
    void Add(const eng::MeshPtr& piece, const glm::vec3& at, const glm::mat4& local) {
        mMesh->Append(*piece, glm::translate(glm::mat4(1), at) * local);
    }
    eng::MeshPtr Done() {
        mMesh->RecalculateBounds();
        return mMesh;
    }

private:
    eng::MeshPtr mMesh;
};

glm::mat4 TurnX(float deg) { return glm::rotate(glm::mat4(1), glm::radians(deg), glm::vec3(1, 0, 0)); }
glm::mat4 TurnY(float deg) { return glm::rotate(glm::mat4(1), glm::radians(deg), glm::vec3(0, 1, 0)); }
glm::mat4 TurnZ(float deg) { return glm::rotate(glm::mat4(1), glm::radians(deg), glm::vec3(0, 0, 1)); }

eng::MaterialPtr NamedMaterial(const char* name) {
    auto m = std::make_shared<eng::Material>();
    m->name = name;
    return m;
}

// Five upright boards across the edge, x = -1..1, with battens on the back; the boards
// whose x range meets [hole.x, hole.y] leave out heights hole.z..hole.w.
void WallBoards(Parts& p, const glm::vec4& hole) {
    const float t = StructureModels::WALL_THICKNESS, top = 2.42f;
    for (int i = 0; i < 5; ++i) {
        const float x = -0.8f + 0.4f * static_cast<float>(i);
        const glm::vec4 c = (i % 2 == 0) ? kWood : Shade(kWood, 0.9f);
        const bool cut = x + 0.2f > hole.x && x - 0.2f < hole.y;
        if (!cut) {
            p.Plank({x, top * 0.5f, 0}, {0.38f, top, t}, c, 0.03f);
            continue;
        }
        if (hole.z > 0.0f) p.Plank({x, hole.z * 0.5f, 0}, {0.38f, hole.z, t}, c, 0.03f);
        if (hole.w < top) p.Plank({x, (top + hole.w) * 0.5f, 0}, {0.38f, top - hole.w, t}, c, 0.03f);
    }
    for (float y : {0.35f, 2.05f}) {
        p.Box({0, y, -t * 0.5f - 0.03f}, {1.96f, 0.16f, 0.06f}, kWoodDark);
        p.Box({0, y, t * 0.5f + 0.03f}, {1.96f, 0.16f, 0.06f}, kWoodDark);
    }
    p.Box({0, 2.46f, 0}, {2.0f, 0.08f, t + 0.1f}, kWoodDark);
}

eng::MeshPtr MakeWall() {
    Parts p;
    WallBoards(p, {9, 9, 0, 0});
    return p.Done();
}

eng::MeshPtr MakeWindow() {
    Parts p;
    const float x0 = -0.6f, x1 = 0.6f, y0 = 0.95f, y1 = 1.85f;
    WallBoards(p, {x0, x1, y0, y1});
    const float t = StructureModels::WALL_THICKNESS + 0.04f;
    // Frame, sill and a cross of glazing bars.
    p.Box({0, y0 - 0.03f, 0.04f}, {x1 - x0 + 0.2f, 0.08f, t + 0.12f}, kWoodDark);
    p.Box({0, y1 + 0.03f, 0}, {x1 - x0 + 0.12f, 0.08f, t}, kWoodDark);
    for (float x : {x0 - 0.02f, x1 + 0.02f}) p.Box({x, (y0 + y1) * 0.5f, 0}, {0.08f, y1 - y0, t}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {0.05f, y1 - y0, 0.05f}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {x1 - x0, 0.05f, 0.05f}, kWoodDark);
    // Shutters folded open on the front.
    for (float s : {-1.0f, 1.0f}) p.Plank({s * (x1 + 0.22f), (y0 + y1) * 0.5f, 0.13f}, {0.36f, y1 - y0, 0.05f},
                                          kWoodRed, 0.015f);
    return p.Done();
}

eng::MeshPtr MakeDoorFrame() {
    Parts p;
    const float half = StructureModels::DOOR_LEAF_WIDTH * 0.5f, top = StructureModels::DOOR_LEAF_HEIGHT + 0.02f;
    WallBoards(p, {-half, half, 0.0f, top});
    const float t = StructureModels::WALL_THICKNESS + 0.06f;
    for (float x : {-half - 0.05f, half + 0.05f}) p.Box({x, top * 0.5f, 0}, {0.1f, top, t}, kWoodDark);
    p.Box({0, top + 0.05f, 0}, {2 * half + 0.2f, 0.1f, t}, kWoodDark);
    p.Box({0, 0.02f, 0}, {2 * half, 0.04f, t}, kWoodDark); // threshold
    return p.Done();
}

eng::MeshPtr MakeDoorLeaf() {
    Parts p;
    const float w = StructureModels::DOOR_LEAF_WIDTH - 0.02f, h = StructureModels::DOOR_LEAF_HEIGHT - 0.02f;
    for (int i = 0; i < 4; ++i) {
        const float bw = w / 4.0f;
        p.Plank({0.01f + bw * (static_cast<float>(i) + 0.5f), h * 0.5f + 0.02f, 0}, {bw - 0.02f, h, 0.07f},
                (i % 2 == 0) ? kWoodRed : Shade(kWoodRed, 0.9f), 0.02f);
    }
    // Ledges and the brace on the front, a ring handle on both sides.
    for (float y : {0.3f, 1.75f}) p.Box({0.01f + w * 0.5f, y, 0.06f}, {w - 0.08f, 0.14f, 0.05f}, kWoodDark);
    const float diag = std::sqrt((w - 0.2f) * (w - 0.2f) + 1.45f * 1.45f);
    p.Box({0.01f + w * 0.5f, 1.025f, 0.06f}, {diag, 0.12f, 0.045f}, kWoodDark,
          TurnZ(glm::degrees(std::atan2(1.45f, w - 0.2f))));
    for (float z : {0.09f, -0.09f}) p.Sphere({w - 0.14f, 1.0f, z}, 0.045f, kIron);
    return p.Done();
}

eng::MeshPtr MakeRail() {
    Parts p;
    const float h = StructureModels::RAIL_HEIGHT;
    for (float x : {-0.92f, 0.0f, 0.92f}) {
        p.Plank({x, h * 0.5f, 0}, {0.12f, h, 0.12f}, kWoodDark, 0.02f);
        p.Cone({x, h, 0}, 0.06f, 0.08f, kWoodDark, 4);
    }
    p.Plank({0, h - 0.08f, 0.0f}, {2.0f, 0.1f, 0.14f}, kWood, 0.03f);
    p.Plank({0, h * 0.5f, 0.07f}, {1.96f, 0.08f, 0.05f}, kWood, 0.015f);
    // Rope lashings at the posts.
    for (float x : {-0.92f, 0.0f, 0.92f}) p.Box({x, h * 0.5f, 0.0f}, {0.15f, 0.06f, 0.15f}, kRope);
    return p.Done();
}

eng::MeshPtr MakeStairs() {
    Parts p;
    // Five steps climbing toward -z: the top tread is flush with the next floor (2.5 up).
    const int steps = 5;
    const float depth = 3.0f / steps, rise = 2.5f / steps;
    for (int i = 0; i < steps; ++i) {
        const float z = 1.5f - depth * (static_cast<float>(i) + 0.5f);
        const float y = rise * static_cast<float>(i + 1);
        p.Plank({0, y - 0.06f, z}, {1.7f, 0.12f, depth - 0.04f}, (i % 2 == 0) ? kWood : Shade(kWood, 0.92f), 0.03f);
        p.Box({0, y - 0.12f - (rise - 0.12f) * 0.5f, z + depth * 0.5f - 0.03f}, {1.66f, rise - 0.12f, 0.04f},
              kWoodDark); // riser
    }
    // Stringers along the slope, and a hand rail on the +x side.
    const float ang = glm::degrees(std::atan2(2.5f, 3.0f));
    for (float x : {-0.9f, 0.9f}) p.Box({x, 1.25f, 0.0f}, {0.12f, 0.24f, 3.6f}, kWoodDark, TurnX(ang));
    const glm::vec2 low{1.35f, 0.125f + 1.05f}, high{-0.1f, 1.333f + 1.05f}; // (z, y) of the post tops
    for (const glm::vec2& top : {low, high}) p.Box({0.9f, top.y - 0.5f, top.x}, {0.08f, 1.0f, 0.08f}, kWoodDark);
    p.Box({0.9f, (low.y + high.y) * 0.5f, (low.x + high.x) * 0.5f}, {0.07f, 0.07f, glm::distance(low, high) + 0.1f},
          kWood, TurnX(glm::degrees(std::atan2(high.y - low.y, low.x - high.x))));
    return p.Done();
}

eng::MeshPtr MakeBed() {
    Parts p;
    // Head at -z: a headboard and the pillow; the blanket over the foot end.
    for (float x : {-0.88f, 0.88f})
        for (float z : {-1.38f, 1.38f}) p.Box({x, 0.15f, z}, {0.12f, 0.3f, 0.12f}, kWoodDark);
    p.Plank({0, 0.3f, 0}, {1.9f, 0.14f, 2.9f}, kWood, 0.04f);
    p.Plank({0, 0.46f, 0.05f}, {1.72f, 0.18f, 2.7f}, kCloth, 0.06f);
    p.Plank({0, 0.57f, 0.42f}, {1.78f, 0.06f, 1.9f}, kBlanket, 0.02f);
    p.Box({0, 0.42f, 1.38f}, {1.78f, 0.14f, 0.04f}, kBlanket);
    for (float x : {-0.42f, 0.42f}) p.Plank({x, 0.6f, -1.05f}, {0.7f, 0.14f, 0.42f}, kCloth, 0.06f);
    p.Plank({0, 0.7f, -1.44f}, {1.9f, 0.9f, 0.1f}, kWoodDark, 0.03f);
    p.Box({0, 0.3f, 1.44f}, {1.9f, 0.3f, 0.08f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr MakeChair() {
    Parts p;
    for (float x : {-0.26f, 0.26f})
        for (float z : {-0.26f, 0.26f}) p.Box({x, 0.22f, z}, {0.07f, 0.44f, 0.07f}, kWoodDark);
    p.Plank({0, 0.47f, 0}, {0.66f, 0.07f, 0.66f}, kWoodLight, 0.02f);
    for (float x : {-0.26f, 0.26f}) p.Box({x, 0.78f, -0.28f}, {0.07f, 0.56f, 0.07f}, kWoodDark);
    for (float y : {0.72f, 0.94f}) p.Plank({0, y, -0.28f}, {0.6f, 0.12f, 0.05f}, kWoodLight, 0.015f);
    return p.Done();
}

eng::MeshPtr MakeTable() {
    Parts p;
    for (float x : {-0.82f, 0.82f})
        for (float z : {-0.34f, 0.34f}) p.Box({x, 0.39f, z}, {0.09f, 0.78f, 0.09f}, kWoodDark);
    for (float z : {-0.34f, 0.34f}) p.Box({0, 0.7f, z}, {1.6f, 0.1f, 0.04f}, kWoodDark);
    for (int i = 0; i < 3; ++i)
        p.Plank({0, 0.82f, -0.3f + 0.3f * static_cast<float>(i)}, {1.9f, 0.06f, 0.29f},
                (i == 1) ? kWoodLight : Shade(kWoodLight, 0.93f), 0.015f);
    // A cup and a plate, so it does not read as a bench.
    p.Cylinder({0.5f, 0.85f, 0.1f}, 0.06f, 0.12f, kCloth, 8);
    p.Cylinder({-0.4f, 0.85f, -0.05f}, 0.16f, 0.02f, kCloth, 10);
    return p.Done();
}

eng::MeshPtr MakePillar() {
    Parts p;
    p.Plank({0, 0.08f, 0}, {0.5f, 0.16f, 0.5f}, kStoneDark, 0.04f);
    p.Plank({0, 1.25f, 0}, {0.32f, 2.2f, 0.32f}, kWood, 0.05f);
    p.Box({0, 2.42f, 0}, {0.5f, 0.16f, 0.5f}, kWoodDark);
    for (float y : {0.6f, 1.9f}) p.Box({0, y, 0}, {0.36f, 0.08f, 0.36f}, kRope);
    return p.Done();
}

eng::MeshPtr MakeChest() {
    Parts p;
    p.Plank({0, 0.32f, 0}, {1.7f, 0.6f, 0.78f}, kWood, 0.03f);
    p.Plank({0, 0.72f, 0}, {1.76f, 0.22f, 0.84f}, kWoodDark, 0.06f);
    for (float x : {-0.55f, 0.55f}) {
        p.Box({x, 0.32f, 0}, {0.08f, 0.62f, 0.82f}, kIron);
        p.Box({x, 0.72f, 0}, {0.08f, 0.24f, 0.88f}, kIron);
    }
    p.Box({0, 0.6f, 0.42f}, {0.16f, 0.2f, 0.06f}, kBrass);
    for (float x : {-0.87f, 0.87f}) p.Box({x, 0.45f, 0}, {0.04f, 0.06f, 0.3f}, kIron); // handles
    return p.Done();
}

// A ring of n stones of radius r around `centre`.
void StoneRing(Parts& p, const glm::vec3& centre, float r, int n, float size) {
    for (int i = 0; i < n; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        p.Plank(centre + glm::vec3(r * std::cos(a), size * 0.35f, r * std::sin(a)), {size, size * 0.7f, size * 0.8f},
                (i % 2 == 0) ? kStone : kStoneDark, size * 0.25f, TurnY(-glm::degrees(a)));
    }
}

eng::MeshPtr MakeWaterPurifier() {
    Parts p;
    // A small fire in a ring of stones, a pot of water hung over it with a cloth on top.
    StoneRing(p, glm::vec3(0.0f), 0.3f, 7, 0.16f);
    p.LogX({0, 0.05f, 0}, 0.04f, 0.4f, kWoodDark);
    p.LogZ({0, 0.09f, 0}, 0.04f, 0.4f, kWoodDark);
    p.Cone({0, 0.08f, 0}, 0.12f, 0.22f, kFire, 6);
    for (float x : {-0.38f, 0.38f}) p.Box({x, 0.4f, 0}, {0.05f, 0.8f, 0.05f}, kWoodDark);
    p.Box({0, 0.78f, 0}, {0.84f, 0.05f, 0.05f}, kWoodDark);
    p.Cylinder({0, 0.3f, 0}, 0.2f, 0.26f, kIron, 10);
    p.Cylinder({0, 0.52f, 0}, 0.17f, 0.03f, kWater, 10);
    p.Cone({0, 0.56f, 0}, 0.24f, 0.12f, kCloth, 10);
    p.Box({0, 0.67f, 0}, {0.03f, 0.2f, 0.03f}, kRope);
    return p.Done();
}

eng::MeshPtr MakeCookingStation() {
    Parts p;
    // A stone hearth with glowing coals and an iron grill, a fish on it.
    p.Plank({0, 0.18f, 0}, {0.86f, 0.36f, 0.86f}, kStone, 0.05f);
    p.Box({0, 0.37f, 0}, {0.66f, 0.04f, 0.66f}, kEmber);
    for (int i = 0; i < 5; ++i) p.Box({-0.28f + 0.14f * static_cast<float>(i), 0.5f, 0}, {0.03f, 0.03f, 0.7f}, kIron);
    for (float z : {-0.33f, 0.33f}) p.Box({0, 0.5f, z}, {0.7f, 0.03f, 0.03f}, kIron);
    for (float x : {-0.33f, 0.33f})
        for (float z : {-0.33f, 0.33f}) p.Box({x, 0.44f, z}, {0.05f, 0.14f, 0.05f}, kIron);
    p.Sphere({0.0f, 0.56f, 0.05f}, 0.1f, Shade(kFire, 0.85f), {2.2f, 0.6f, 0.9f});
    p.Cone({0.26f, 0.5f, 0.05f}, 0.08f, 0.1f, Shade(kFire, 0.85f), 4);
    return p.Done();
}

eng::MeshPtr MakeFurnace() {
    Parts p;
    // A stone block with a glowing mouth at the front and a chimney at the back.
    p.Plank({0, 0.1f, 0}, {1.8f, 0.2f, 1.8f}, kStoneDark, 0.05f);
    p.Plank({0, 0.75f, -0.05f}, {1.5f, 1.1f, 1.4f}, kStone, 0.12f);
    p.Plank({0, 1.38f, -0.05f}, {1.2f, 0.2f, 1.1f}, kStoneDark, 0.08f);
    p.Box({0, 0.62f, 0.66f}, {0.7f, 0.55f, 0.04f}, kGlassDark);
    p.Box({0, 0.46f, 0.68f}, {0.56f, 0.16f, 0.04f}, kFire);
    p.Box({0, 0.95f, 0.7f}, {0.86f, 0.1f, 0.08f}, kStoneDark);
    for (float x : {-0.4f, 0.4f}) p.Box({x, 0.62f, 0.7f}, {0.1f, 0.6f, 0.08f}, kStoneDark);
    p.Cylinder({0.35f, 1.45f, -0.4f}, 0.2f, 0.9f, kStoneDark, 8);
    p.Cylinder({0.35f, 2.33f, -0.4f}, 0.24f, 0.08f, kIron, 8);
    // A stack of ore and coal beside it.
    p.Sphere({-0.7f, 0.28f, 0.68f}, 0.1f, kIron);
    p.Sphere({-0.55f, 0.26f, 0.76f}, 0.08f, kGlassDark);
    return p.Done();
}

eng::MeshPtr MakeCookingPot() {
    Parts p;
    // A long stone hearth: a big pot over the fire on the left, a chopping board on the right.
    p.Plank({0, 0.2f, 0}, {1.86f, 0.4f, 0.86f}, kStone, 0.06f);
    p.Box({-0.45f, 0.41f, 0}, {0.7f, 0.03f, 0.6f}, kEmber);
    p.Cylinder({-0.45f, 0.42f, 0}, 0.34f, 0.42f, kIron, 12);
    p.Cylinder({-0.45f, 0.84f, 0}, 0.37f, 0.04f, Shade(kIron, 1.3f), 12);
    p.Cylinder({-0.45f, 0.8f, 0}, 0.3f, 0.045f, Shade(kFire, 0.8f), 12); // the stew
    p.Box({-0.45f, 1.06f, 0}, {0.04f, 0.5f, 0.04f}, kWoodLight, TurnZ(-20.0f));
    p.Plank({0.48f, 0.43f, 0}, {0.72f, 0.06f, 0.56f}, kWoodLight, 0.02f);
    p.Sphere({0.38f, 0.5f, 0.06f}, 0.07f, kFire);
    p.Sphere({0.6f, 0.5f, -0.1f}, 0.06f, Shade(kFire, 0.8f));
    p.Box({0.6f, 0.47f, 0.16f}, {0.3f, 0.015f, 0.05f}, kIron);
    return p.Done();
}

eng::MeshPtr MakeDistiller() {
    Parts p;
    // A barrel of mash, a copper still on a small fire and the coil running into a bucket.
    const glm::vec3 barrel{-0.45f, 0.0f, -0.35f};
    p.Cylinder(barrel, 0.42f, 1.0f, kWood, 12);
    for (float y : {0.18f, 0.8f}) p.Cylinder(barrel + glm::vec3(0, y, 0), 0.44f, 0.06f, kIron, 12);
    p.Cylinder(barrel + glm::vec3(0, 1.0f, 0), 0.4f, 0.03f, kWoodDark, 12);
    const glm::vec3 still{0.4f, 0.0f, 0.1f};
    StoneRing(p, still, 0.42f, 8, 0.16f);
    p.Add(eng::MeshKit::Box({0.1f, 0.1f, 0.1f}, kFire), still + glm::vec3(0, 0.05f, 0), glm::mat4(1));
    p.Cylinder(still + glm::vec3(0, 0.1f, 0), 0.3f, 0.35f, kStoneDark, 10);
    p.Sphere(still + glm::vec3(0, 0.78f, 0), 0.4f, kCopper);
    p.Cone(still + glm::vec3(0, 1.12f, 0), 0.14f, 0.3f, kCopper, 8);
    p.Box(still + glm::vec3(-0.3f, 1.3f, -0.18f), {0.75f, 0.06f, 0.06f}, kCopper, TurnY(-35.0f) * TurnZ(-12.0f));
    p.Cylinder({-0.45f, 0.0f, 0.55f}, 0.2f, 0.3f, kWoodDark, 8);
    p.Cylinder({-0.45f, 0.28f, 0.55f}, 0.17f, 0.03f, kWater, 8);
    return p.Done();
}

// A planter box of boards with soil and furrows, w x w, boards h high.
void Planter(Parts& p, float w, float h) {
    for (float s : {-1.0f, 1.0f}) {
        p.Plank({s * (w - 0.08f) * 0.5f, h * 0.5f, 0}, {0.08f, h, w}, kWood, 0.02f);
        p.Plank({0, h * 0.5f, s * (w - 0.08f) * 0.5f}, {w - 0.16f, h, 0.08f}, Shade(kWood, 0.9f), 0.02f);
    }
    p.Box({0, h - 0.06f, 0}, {w - 0.16f, 0.04f, w - 0.16f}, kSoil);
    const int rows = w > 1.2f ? 4 : 2;
    for (int i = 0; i < rows; ++i) {
        const float z = (w - 0.3f) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(rows) - 0.5f);
        p.Box({0, h - 0.03f, z}, {w - 0.26f, 0.04f, 0.08f}, kSoilDark);
    }
}

eng::MeshPtr MakeSimpleCropplot() {
    Parts p;
    Planter(p, 0.92f, 0.32f);
    return p.Done();
}

eng::MeshPtr MakeTreeCropplot() {
    Parts p;
    Planter(p, 1.9f, 0.46f);
    for (float x : {-0.86f, 0.86f})
        for (float z : {-0.86f, 0.86f}) p.Box({x, 0.28f, z}, {0.16f, 0.56f, 0.16f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr MakeShipway() {
    Parts p;
    // A slipway on the water: two launch rails on sleepers, posts at the corners and a
    // cradle at the raft end (-x side is where it joins the raft, whatever its facing).
    for (int i = 0; i < 6; ++i)
        p.Plank({0, -0.12f, -2.5f + static_cast<float>(i)}, {5.6f, 0.16f, 0.36f}, kWoodDark, 0.04f);
    for (float x : {-1.3f, 1.3f}) {
        p.Plank({x, 0.04f, 0}, {0.34f, 0.18f, 5.9f}, kWood, 0.06f);
        p.Box({x, 0.14f, 0}, {0.1f, 0.04f, 5.9f}, kIron);
    }
    for (float x : {-2.75f, 2.75f})
        for (float z : {-2.75f, 2.75f}) {
            p.Cylinder({x, -0.6f, z}, 0.16f, 1.5f, kWoodDark, 8);
            p.Box({x, 0.6f, z}, {0.36f, 0.08f, 0.36f}, kRope);
        }
    for (float x : {-2.75f, 2.75f}) p.LogZ({x, 0.7f, 0}, 0.06f, 5.5f, kRope);
    for (float z : {-1.5f, 0.0f, 1.5f}) p.Box({0, 0.2f, z}, {2.3f, 0.12f, 0.2f}, kWood);
    return p.Done();
}

eng::MeshPtr MakeItemNet() {
    Parts p;
    // A floating frame of logs with a rope mesh between them and red floats at the corners.
    for (float s : {-1.0f, 1.0f}) {
        p.LogX({0, -0.06f, s * 0.92f}, 0.08f, 2.0f, kWood);
        p.LogZ({s * 0.92f, -0.02f, 0}, 0.08f, 1.76f, Shade(kWood, 0.9f));
    }
    for (int i = -3; i <= 3; ++i) {
        const float o = 0.23f * static_cast<float>(i);
        p.Box({o, -0.1f, 0}, {0.035f, 0.035f, 1.8f}, kRope);
        p.Box({0, -0.1f, o}, {1.8f, 0.035f, 0.035f}, kRope);
    }
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.92f, 0.92f}) {
            p.Sphere({x * 0.94f, 0.04f, z * 0.94f}, 0.12f, kFloatRed);
            p.Box({x * 0.94f, 0.15f, z * 0.94f}, {0.05f, 0.1f, 0.05f}, kCloth);
        }
    return p.Done();
}

// Distance models: the same outline and colours in a few whole boxes (no bevels, no
// small details), drawn once the structure looks smaller than FAR_SCREEN_SIZE, where a
// bevel is under a pixel.

// The wall's boards as WallBoards lays them, each a plain block, the battens through
// both faces and the cap.
void FarWallBoards(Parts& p, const glm::vec4& hole) {
    const float t = StructureModels::WALL_THICKNESS, top = 2.42f;
    for (int i = 0; i < 5; ++i) {
        const float x = -0.8f + 0.4f * static_cast<float>(i);
        const glm::vec4 c = (i % 2 == 0) ? kWood : Shade(kWood, 0.9f);
        if (!(x + 0.2f > hole.x && x - 0.2f < hole.y)) {
            p.Block({x, top * 0.5f, 0}, {0.38f, top, t}, c);
            continue;
        }
        if (hole.z > 0.0f) p.Block({x, hole.z * 0.5f, 0}, {0.38f, hole.z, t}, c);
        if (hole.w < top) p.Box({x, (top + hole.w) * 0.5f, 0}, {0.38f, top - hole.w, t}, c);
    }
    for (float y : {0.35f, 2.05f}) p.Box({0, y, 0}, {1.96f, 0.16f, t + 0.12f}, kWoodDark);
    p.Block({0, 2.46f, 0}, {2.0f, 0.08f, t + 0.1f}, kWoodDark);
}

eng::MeshPtr MakeFarWall() {
    Parts p;
    FarWallBoards(p, {9, 9, 0, 0});
    return p.Done();
}

eng::MeshPtr MakeFarWindow() {
    Parts p;
    const float x0 = -0.6f, x1 = 0.6f, y0 = 0.95f, y1 = 1.85f;
    FarWallBoards(p, {x0, x1, y0, y1});
    const float t = StructureModels::WALL_THICKNESS + 0.04f;
    p.Box({0, y0 - 0.03f, 0.04f}, {x1 - x0 + 0.2f, 0.08f, t + 0.12f}, kWoodDark);
    p.Box({0, y1 + 0.03f, 0}, {x1 - x0 + 0.12f, 0.08f, t}, kWoodDark);
    for (float x : {x0 - 0.02f, x1 + 0.02f}) p.Box({x, (y0 + y1) * 0.5f, 0}, {0.08f, y1 - y0, t}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {0.05f, y1 - y0, 0.05f}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {x1 - x0, 0.05f, 0.05f}, kWoodDark);
    for (float s : {-1.0f, 1.0f}) p.Box({s * (x1 + 0.22f), (y0 + y1) * 0.5f, 0.13f}, {0.36f, y1 - y0, 0.05f}, kWoodRed);
    return p.Done();
}

eng::MeshPtr MakeFarDoorFrame() {
    Parts p;
    const float half = StructureModels::DOOR_LEAF_WIDTH * 0.5f, top = StructureModels::DOOR_LEAF_HEIGHT + 0.02f;
    FarWallBoards(p, {-half, half, 0.0f, top});
    const float t = StructureModels::WALL_THICKNESS + 0.06f;
    for (float x : {-half - 0.05f, half + 0.05f}) p.Block({x, top * 0.5f, 0}, {0.1f, top, t}, kWoodDark);
    p.Box({0, top + 0.05f, 0}, {2 * half + 0.2f, 0.1f, t}, kWoodDark);
    return p.Done();
}

eng::MeshPtr MakeFarRail() {
    Parts p;
    const float h = StructureModels::RAIL_HEIGHT;
    for (float x : {-0.92f, 0.0f, 0.92f}) p.Block({x, (h + 0.08f) * 0.5f, 0}, {0.12f, h + 0.08f, 0.12f}, kWoodDark);
    p.Box({0, h - 0.08f, 0.0f}, {2.0f, 0.1f, 0.14f}, kWood);
    p.Box({0, h * 0.5f, 0.07f}, {1.96f, 0.08f, 0.05f}, kWood);
    return p.Done();
}

eng::MeshPtr MakeFarStairs() {
    Parts p;
    const int steps = 5;
    const float depth = 3.0f / steps, rise = 2.5f / steps;
    for (int i = 0; i < steps; ++i) {
        const float z = 1.5f - depth * (static_cast<float>(i) + 0.5f);
        const float y = rise * static_cast<float>(i + 1);
        p.Box({0, y - 0.06f, z}, {1.7f, 0.12f, depth - 0.04f}, (i % 2 == 0) ? kWood : Shade(kWood, 0.92f));
        p.Box({0, y - 0.12f - (rise - 0.12f) * 0.5f, z + depth * 0.5f - 0.03f}, {1.66f, rise - 0.12f, 0.04f},
              kWoodDark);
    }
    const float ang = glm::degrees(std::atan2(2.5f, 3.0f));
    for (float x : {-0.9f, 0.9f}) p.Box({x, 1.25f, 0.0f}, {0.12f, 0.24f, 3.6f}, kWoodDark, TurnX(ang));
    return p.Done();
}

eng::MeshPtr MakeFarBed() {
    Parts p;
    p.Block({0, 0.23f, 0}, {1.9f, 0.46f, 2.9f}, kWood);
    p.Block({0, 0.46f, -0.45f}, {1.72f, 0.18f, 1.8f}, kCloth);
    p.Block({0, 0.5f, 0.42f}, {1.78f, 0.2f, 1.9f}, kBlanket);
    p.Block({0, 0.62f, -1.05f}, {1.54f, 0.14f, 0.42f}, kCloth);
    p.Block({0, 0.7f, -1.44f}, {1.9f, 0.9f, 0.1f}, kWoodDark);
    p.Block({0, 0.3f, 1.44f}, {1.9f, 0.3f, 0.08f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr MakeFarChair() {
    Parts p;
    for (float x : {-0.26f, 0.26f})
        for (float z : {-0.26f, 0.26f}) p.Block({x, 0.22f, z}, {0.07f, 0.44f, 0.07f}, kWoodDark);
    p.Block({0, 0.47f, 0}, {0.66f, 0.07f, 0.66f}, kWoodLight);
    p.Block({0, 0.78f, -0.28f}, {0.6f, 0.56f, 0.07f}, kWoodLight);
    return p.Done();
}

eng::MeshPtr MakeFarTable() {
    Parts p;
    for (float x : {-0.82f, 0.82f})
        for (float z : {-0.34f, 0.34f}) p.Block({x, 0.39f, z}, {0.09f, 0.78f, 0.09f}, kWoodDark);
    p.Box({0, 0.82f, 0}, {1.9f, 0.06f, 0.89f}, kWoodLight);
    p.Block({0.5f, 0.91f, 0.1f}, {0.1f, 0.12f, 0.1f}, kCloth);
    p.Block({-0.4f, 0.86f, -0.05f}, {0.3f, 0.02f, 0.3f}, kCloth);
    return p.Done();
}

eng::MeshPtr MakeFarPillar() {
    Parts p;
    p.Block({0, 0.08f, 0}, {0.5f, 0.16f, 0.5f}, kStoneDark);
    p.Block({0, 1.25f, 0}, {0.32f, 2.2f, 0.32f}, kWood);
    p.Block({0, 2.42f, 0}, {0.5f, 0.16f, 0.5f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr MakeFarChest() {
    Parts p;
    p.Block({0, 0.32f, 0}, {1.7f, 0.6f, 0.78f}, kWood);
    p.Block({0, 0.72f, 0}, {1.76f, 0.22f, 0.84f}, kWoodDark);
    for (float x : {-0.55f, 0.55f}) p.Block({x, 0.43f, 0}, {0.08f, 0.84f, 0.88f}, kIron);
    for (float x : {-0.87f, 0.87f}) p.Block({x, 0.45f, 0}, {0.04f, 0.06f, 0.3f}, kIron);
    return p.Done();
}

eng::MeshPtr MakeFarWaterPurifier() {
    Parts p;
    p.Cylinder({0, 0, 0}, 0.36f, 0.12f, kStone, 6);
    for (float x : {-0.38f, 0.38f}) p.Box({x, 0.4f, 0}, {0.05f, 0.8f, 0.05f}, kWoodDark);
    p.Box({0, 0.78f, 0}, {0.84f, 0.05f, 0.05f}, kWoodDark);
    p.Cylinder({0, 0.3f, 0}, 0.2f, 0.26f, kIron, 6);
    p.Cone({0, 0.56f, 0}, 0.24f, 0.12f, kCloth, 6);
    return p.Done();
}

eng::MeshPtr MakeFarCookingStation() {
    Parts p;
    p.Block({0, 0.18f, 0}, {0.86f, 0.36f, 0.86f}, kStone);
    p.Block({0, 0.38f, 0}, {0.66f, 0.04f, 0.66f}, kEmber);
    for (float x : {-0.28f, 0.0f, 0.28f}) p.Block({x, 0.47f, 0}, {0.05f, 0.1f, 0.7f}, kIron);
    p.Block({0.05f, 0.56f, 0.05f}, {0.44f, 0.12f, 0.18f}, Shade(kFire, 0.85f));
    return p.Done();
}

eng::MeshPtr MakeFarFurnace() {
    Parts p;
    p.Block({0, 0.1f, 0}, {1.8f, 0.2f, 1.8f}, kStoneDark);
    p.Block({0, 0.75f, -0.05f}, {1.5f, 1.1f, 1.4f}, kStone);
    p.Block({0, 1.38f, -0.05f}, {1.2f, 0.2f, 1.1f}, kStoneDark);
    p.Block({0, 0.62f, 0.66f}, {0.7f, 0.55f, 0.04f}, kGlassDark);
    p.Block({0, 0.46f, 0.68f}, {0.56f, 0.16f, 0.04f}, kFire);
    p.Cylinder({0.35f, 1.45f, -0.4f}, 0.22f, 0.96f, kStoneDark, 6);
    return p.Done();
}

eng::MeshPtr MakeFarCookingPot() {
    Parts p;
    p.Block({0, 0.2f, 0}, {1.86f, 0.4f, 0.86f}, kStone);
    p.Cylinder({-0.45f, 0.4f, 0}, 0.36f, 0.48f, kIron, 8);
    p.Cylinder({-0.45f, 0.8f, 0}, 0.3f, 0.09f, Shade(kFire, 0.8f), 8);
    p.Block({0.48f, 0.43f, 0}, {0.72f, 0.06f, 0.56f}, kWoodLight);
    p.Box({-0.45f, 1.06f, 0}, {0.04f, 0.5f, 0.04f}, kWoodLight, TurnZ(-20.0f));
    return p.Done();
}

eng::MeshPtr MakeFarDistiller() {
    Parts p;
    const glm::vec3 barrel{-0.45f, 0.0f, -0.35f};
    p.Cylinder(barrel, 0.42f, 1.03f, kWood, 8);
    p.Cylinder(barrel + glm::vec3(0, 0.8f, 0), 0.44f, 0.06f, kIron, 8);
    const glm::vec3 still{0.4f, 0.0f, 0.1f};
    p.Cylinder(still, 0.48f, 0.14f, kStone, 8);
    p.Cylinder(still + glm::vec3(0, 0.1f, 0), 0.3f, 0.35f, kStoneDark, 6);
    p.Add(eng::MeshKit::Sphere(0.4f, 3, 6, kCopper), still + glm::vec3(0, 0.78f, 0), glm::mat4(1));
    p.Cone(still + glm::vec3(0, 1.12f, 0), 0.14f, 0.3f, kCopper, 4);
    p.Cylinder({-0.45f, 0.0f, 0.55f}, 0.2f, 0.3f, kWoodDark, 6);
    return p.Done();
}

// The planter as a box of boards with the soil on top.
void FarPlanter(Parts& p, float w, float h) {
    p.Block({0, (h - 0.06f) * 0.5f, 0}, {w, h - 0.06f, w}, kWood);
    for (float s : {-1.0f, 1.0f}) {
        p.Block({s * (w - 0.08f) * 0.5f, h - 0.03f, 0}, {0.08f, 0.06f, w}, kWood);
        p.Block({0, h - 0.03f, s * (w - 0.08f) * 0.5f}, {w - 0.16f, 0.06f, 0.08f}, Shade(kWood, 0.9f));
    }
    p.Block({0, h - 0.05f, 0}, {w - 0.16f, 0.02f, w - 0.16f}, kSoil);
    const int rows = w > 1.2f ? 4 : 2;
    for (int i = 0; i < rows; ++i) {
        const float z = (w - 0.3f) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(rows) - 0.5f);
        p.Block({0, h - 0.03f, z}, {w - 0.26f, 0.02f, 0.08f}, kSoilDark);
    }
}

eng::MeshPtr MakeFarSimpleCropplot() {
    Parts p;
    FarPlanter(p, 0.92f, 0.32f);
    return p.Done();
}

eng::MeshPtr MakeFarTreeCropplot() {
    Parts p;
    FarPlanter(p, 1.9f, 0.46f);
    for (float x : {-0.86f, 0.86f})
        for (float z : {-0.86f, 0.86f}) p.Block({x, 0.28f, z}, {0.16f, 0.56f, 0.16f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr MakeFarItemNet() {
    Parts p;
    for (float s : {-1.0f, 1.0f}) {
        p.Box({0, -0.06f, s * 0.92f}, {2.0f, 0.15f, 0.15f}, kWood);
        p.Box({s * 0.92f, -0.02f, 0}, {0.15f, 0.15f, 1.76f}, Shade(kWood, 0.9f));
    }
    for (int i = -3; i <= 3; i += 2) {
        const float o = 0.23f * static_cast<float>(i);
        p.Box({o, -0.1f, 0}, {0.05f, 0.035f, 1.8f}, kRope);
        p.Box({0, -0.1f, o}, {1.8f, 0.035f, 0.05f}, kRope);
    }
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.92f, 0.92f}) p.Box({x * 0.94f, 0.04f, z * 0.94f}, {0.22f, 0.22f, 0.22f}, kFloatRed);
    return p.Done();
}

eng::MeshPtr Cached(int sid, const std::function<eng::MeshPtr()>& make) {
    static std::map<int, eng::MeshPtr> cache;
    auto it = cache.find(sid);
    if (it == cache.end()) it = cache.emplace(sid, make()).first;
    return it->second;
}

eng::MeshPtr CachedFar(int sid, const std::function<eng::MeshPtr()>& make) {
    static std::map<int, eng::MeshPtr> cache;
    auto it = cache.find(sid);
    if (it == cache.end()) it = cache.emplace(sid, make()).first;
    return it->second;
}

} // namespace

eng::MaterialPtr StructureModels::Building1Mtrl() {
    static const eng::MaterialPtr m = NamedMaterial("Building1Mtrl");
    return m;
}
eng::MaterialPtr StructureModels::Building2Mtrl() {
    static const eng::MaterialPtr m = NamedMaterial("Building2Mtrl");
    return m;
}
eng::MaterialPtr StructureModels::Survival1Mtrl() {
    static const eng::MaterialPtr m = NamedMaterial("Survival1Mtrl");
    return m;
}
eng::MaterialPtr StructureModels::Survival2Mtrl() {
    static const eng::MaterialPtr m = NamedMaterial("Survival2Mtrl");
    return m;
}
eng::MaterialPtr StructureModels::Survival3Mtrl() {
    static const eng::MaterialPtr m = NamedMaterial("Survival3Mtrl");
    return m;
}
eng::MaterialPtr StructureModels::ShipwayMtrl() {
    static const eng::MaterialPtr m = NamedMaterial("ShipwayMtrl");
    return m;
}

eng::MaterialPtr StructureModels::MaterialOf(int sid) {
    switch (sid) {
    case Sid::BASE:
    case Sid::WINDOW:
    case Sid::WALL:
    case Sid::STAIRS:
    case Sid::ITEM_NET: return Building1Mtrl();
    case Sid::BED:
    case Sid::CHAIR:
    case Sid::TABLE:
    case Sid::PILLAR:
    case Sid::RAIL:
    case Sid::DOOR: return Building2Mtrl();
    case Sid::WATER_PURIFIER:
    case Sid::COOKING_STATION:
    case Sid::SIMPLE_CROPPLOT:
    case Sid::TREE_CROPPLOT: return Survival1Mtrl();
    case Sid::CHEST:
    case Sid::FURNACE:
    case Sid::POT: return Survival2Mtrl();
    case Sid::PURIFIER: return Survival3Mtrl();
    case Sid::SHIPWAY: return ShipwayMtrl();
    default: return nullptr;
    }
}

eng::MeshPtr StructureModels::MeshOf(int sid) {
    switch (sid) {
    case Sid::BASE: return RaftSceneContent::FloorTileMesh();
    case Sid::WINDOW: return Cached(sid, MakeWindow);
    case Sid::DOOR: return Cached(sid, MakeDoorFrame);
    case Sid::WALL: return Cached(sid, MakeWall);
    case Sid::STAIRS: return Cached(sid, MakeStairs);
    case Sid::BED: return Cached(sid, MakeBed);
    case Sid::CHAIR: return Cached(sid, MakeChair);
    case Sid::TABLE: return Cached(sid, MakeTable);
    case Sid::PILLAR: return Cached(sid, MakePillar);
    case Sid::RAIL: return Cached(sid, MakeRail);
    case Sid::CHEST: return Cached(sid, MakeChest);
    case Sid::WATER_PURIFIER: return Cached(sid, MakeWaterPurifier);
    case Sid::COOKING_STATION: return Cached(sid, MakeCookingStation);
    case Sid::FURNACE: return Cached(sid, MakeFurnace);
    case Sid::POT: return Cached(sid, MakeCookingPot);
    case Sid::PURIFIER: return Cached(sid, MakeDistiller);
    case Sid::SIMPLE_CROPPLOT: return Cached(sid, MakeSimpleCropplot);
    case Sid::TREE_CROPPLOT: return Cached(sid, MakeTreeCropplot);
    case Sid::SHIPWAY: return Cached(sid, MakeShipway);
    case Sid::ITEM_NET: return Cached(sid, MakeItemNet);
    default: return nullptr;
    }
}

eng::MeshPtr StructureModels::FarMeshOf(int sid) {
    switch (sid) {
    case Sid::BASE: return RaftSceneContent::FloorTileFarMesh();
    case Sid::WINDOW: return CachedFar(sid, MakeFarWindow);
    case Sid::DOOR: return CachedFar(sid, MakeFarDoorFrame);
    case Sid::WALL: return CachedFar(sid, MakeFarWall);
    case Sid::STAIRS: return CachedFar(sid, MakeFarStairs);
    case Sid::BED: return CachedFar(sid, MakeFarBed);
    case Sid::CHAIR: return CachedFar(sid, MakeFarChair);
    case Sid::TABLE: return CachedFar(sid, MakeFarTable);
    case Sid::PILLAR: return CachedFar(sid, MakeFarPillar);
    case Sid::RAIL: return CachedFar(sid, MakeFarRail);
    case Sid::CHEST: return CachedFar(sid, MakeFarChest);
    case Sid::WATER_PURIFIER: return CachedFar(sid, MakeFarWaterPurifier);
    case Sid::COOKING_STATION: return CachedFar(sid, MakeFarCookingStation);
    case Sid::FURNACE: return CachedFar(sid, MakeFarFurnace);
    case Sid::POT: return CachedFar(sid, MakeFarCookingPot);
    case Sid::PURIFIER: return CachedFar(sid, MakeFarDistiller);
    case Sid::SIMPLE_CROPPLOT: return CachedFar(sid, MakeFarSimpleCropplot);
    case Sid::TREE_CROPPLOT: return CachedFar(sid, MakeFarTreeCropplot);
    case Sid::ITEM_NET: return CachedFar(sid, MakeFarItemNet);
    default: return nullptr; // the shipway: one per raft, always in full
    }
}

eng::MeshPtr StructureModels::FloorFarMesh() { return FarMeshOf(Sid::BASE); }

float StructureModels::FarScreenSizeOf(int sid) {
    return sid == Sid::BASE ? RaftSceneContent::FLOOR_FAR_SCREEN_SIZE : FAR_SCREEN_SIZE;
}

void StructureModels::Dress(eng::MeshRenderer& r, int sid) {
    r.mesh = MeshOf(sid);
    r.material = MaterialOf(sid);
    r.lodMesh = FarMeshOf(sid);
    r.lodScreenSize = FarScreenSizeOf(sid);
}

eng::MeshPtr StructureModels::DoorLeafMesh() {
    static const eng::MeshPtr m = MakeDoorLeaf();
    return m;
}

std::shared_ptr<const eng::MeshData> StructureModels::StairsRamp() {
    static const std::shared_ptr<const eng::MeshData> ramp = [] {
        auto d = std::make_shared<eng::MeshData>();
        d->vertices = {{-1.0f, 0.0f, 1.5f}, {1.0f, 0.0f, 1.5f}, {1.0f, 2.5f, -1.5f}, {-1.0f, 2.5f, -1.5f}};
        d->indices = {0, 1, 2, 0, 2, 3};
        return d;
    }();
    return ramp;
}
