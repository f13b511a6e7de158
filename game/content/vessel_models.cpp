// Vessel models of the three raft levels.
#include "game/content/vessel_models.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
// Builds three vessel meshes out of simple coloured shapes and offers them by raft level and as
// templates. A Builder gathers the pieces of one vessel into a single mesh, and Done sets the
// bounds and hands it over. MeshOf makes all three on its first call and keeps them. The templates
// fetch their mesh from there when they are built, so copies share it. One plain material serves
// all levels because the colours are given to the pieces.
constexpr glm::vec4 kWood{0.62f, 0.44f, 0.26f, 1.0f};
constexpr glm::vec4 kWoodLight{0.74f, 0.56f, 0.35f, 1.0f};
constexpr glm::vec4 kWoodDark{0.45f, 0.30f, 0.17f, 1.0f};
constexpr glm::vec4 kRope{0.80f, 0.72f, 0.52f, 1.0f};
constexpr glm::vec4 kCloth{0.93f, 0.91f, 0.85f, 1.0f};
constexpr glm::vec4 kHull{0.40f, 0.26f, 0.15f, 1.0f};
constexpr glm::vec4 kPaint{0.80f, 0.24f, 0.18f, 1.0f};

// Positions are in vessel space, and boxes are placed by their centre. Done returns the mesh
// itself, not a copy: a piece added afterwards would change the returned mesh and leave its bounds
// stale.
class Builder {
public:
    Builder() : mMesh(std::make_shared<eng::Mesh>()) {}
    void Box(const glm::vec3& c, const glm::vec3& size, const glm::vec4& col) { Add(eng::MeshKit::Box(size, col), c); }
    void Plank(const glm::vec3& c, const glm::vec3& size, const glm::vec4& col) {
        Add(eng::MeshKit::BevelledPlank(size, 0.04f, col), c);
    }
    // The cylinder rises from its own origin, so `base` is the foot of the mast and the top lies
    // at base.y + h.
    void Mast(const glm::vec3& base, float r, float h) { Add(eng::MeshKit::Cylinder(r, h, 8, kWoodDark), base); }
    void LogZ(const glm::vec3& c, float r, float len, const glm::vec4& col) {
        const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(1, 0, 0));
        // Read from right to left: the log is moved down by half its length to centre it, turned
        // so that its y axis points along z, then moved to c. A length of 5.6 thus covers z from
        // -2.8 to 2.8 around c.
        mMesh->Append(*eng::MeshKit::Cylinder(r, len, 8, col),
                      glm::translate(glm::mat4(1), c) * turn * glm::translate(glm::mat4(1), {0, -len * 0.5f, 0}));
    }
    // A hull: its side outline (counter-clockwise; z along the length, y up) extruded across x.
    void Hull(const std::vector<glm::vec2>& side, float width, const glm::vec4& col) {
        // The turn by -90 degrees about y sends the outline's x to z and the extrusion's z to -x.
        // A width of 2.0 then lies at x from -2 to 0, and the shift by half the width brings it to
        // -1 to 1.
        auto hull = eng::MeshKit::Extrusion(side, width, col);
        // The outline's (x, y) is (z, y) of the vessel; the extrusion runs along x.
        const glm::mat4 m = glm::translate(glm::mat4(1), {width * 0.5f, 0, 0}) *
                            glm::rotate(glm::mat4(1), glm::radians(-90.0f), glm::vec3(0, 1, 0));
        mMesh->Append(*hull, m);
    }
    // A sail across x: a thin box, or a triangle as a thin extrusion.
    void Sail(const glm::vec3& c, float w, float h, const glm::vec4& col) { Box(c, {w, h, 0.04f}, col); }
    void SailTriangle(const std::vector<glm::vec2>& outline, float x, const glm::vec4& col) {
        auto sail = eng::MeshKit::Extrusion(outline, 0.04f, col);
        mMesh->Append(*sail, glm::translate(glm::mat4(1), {x - 0.02f, 0, 0}) *
                                 glm::rotate(glm::mat4(1), glm::radians(-90.0f), glm::vec3(0, 1, 0)));
    }
    eng::MeshPtr Done() {
        mMesh->RecalculateBounds();
        return mMesh;
    }

private:
    void Add(const eng::MeshPtr& piece, const glm::vec3& at) { mMesh->Append(*piece, glm::translate(glm::mat4(1), at)); }
    eng::MeshPtr mMesh;
};

eng::MeshPtr MakeRaft() {
    // Logs lashed side by side, a deck of planks, a square sail on one mast and an oar.
    Builder b;
    // Centres run from x = -1.5 to 1.5 in steps of 0.6. With a diameter of 0.56 this leaves gaps
    // of 0.04 between the logs.
    for (int i = 0; i < 6; ++i) b.LogZ({-1.5f + 0.6f * static_cast<float>(i), 0.05f, 0}, 0.28f, 5.6f, kWoodDark);
    // Planks 0.62 deep every 0.7 leave gaps of 0.08 and end at z = 2.76, just inside the logs'
    // 2.8. Their top is at y = 0.43, where the mast starts.
    for (int i = 0; i < 8; ++i) b.Plank({0, 0.38f, -2.45f + 0.7f * static_cast<float>(i)}, {3.6f, 0.1f, 0.62f}, kWood);
    for (float z : {-2.2f, 0.0f, 2.2f}) b.Box({0, 0.3f, z}, {3.7f, 0.08f, 0.12f}, kRope);
    b.Mast({0, 0.43f, 0.3f}, 0.09f, 4.2f);
    // The mast's front is at z = 0.3 + 0.09 = 0.39 and the sail's back at 0.40, so the cloth hangs
    // just clear of it. Its top edge, 2.9 + 1.2 = 4.1, meets the middle of the yard.
    b.Sail({0, 2.9f, 0.42f}, 2.6f, 2.4f, kCloth);
    b.Box({0, 4.1f, 0.4f}, {2.9f, 0.08f, 0.08f}, kWoodDark);
    b.Box({1.9f, 0.6f, -2.6f}, {0.08f, 0.08f, 2.2f}, kWoodLight);
    b.Box({1.9f, 0.6f, -3.7f}, {0.05f, 0.3f, 0.5f}, kWoodLight);
    return b.Done();
}

eng::MeshPtr MakeBoat() {
    // A plank boat with a rudder, one mast and a triangular sail.
    Builder b;
    b.Hull({{-2.8f, -0.3f}, {2.6f, -0.3f}, {3.6f, 1.1f}, {-3.2f, 0.9f}}, 2.0f, kHull);
    // The stripe is 0.04 wider than the hull, so it stands out 0.02 on each side and its faces do
    // not coincide with the hull's.
    b.Box({0, 0.92f, 0.2f}, {2.04f, 0.1f, 6.2f}, kPaint);
    for (int i = 0; i < 3; ++i) b.Plank({0, 0.75f, -1.8f + 1.5f * static_cast<float>(i)}, {1.9f, 0.1f, 0.4f}, kWoodLight);
    b.Mast({0, 0.8f, 0.8f}, 0.08f, 5.0f);
    b.SailTriangle({{0.9f, 1.3f}, {0.9f, 5.6f}, {-2.4f, 1.3f}}, 0.0f, kCloth);
    b.Box({0, 0.5f, -3.3f}, {0.08f, 1.0f, 0.5f}, kWoodDark);
    return b.Done();
}

eng::MeshPtr MakeShip() {
    // A longer, deeper hull with a raised stern cabin and two masts under square sails.
    Builder b;
    b.Hull({{-5.0f, -0.6f}, {4.8f, -0.6f}, {6.4f, 1.9f}, {-5.8f, 1.8f}}, 3.4f, kHull);
    b.Box({0, 1.82f, 0.3f}, {3.44f, 0.12f, 11.6f}, kPaint);
    b.Box({0, 2.4f, -4.1f}, {3.0f, 1.2f, 2.6f}, kWood);
    b.Box({0, 3.06f, -4.1f}, {3.2f, 0.12f, 2.8f}, kWoodDark);
    for (float z : {-1.0f, 2.6f}) {
        b.Mast({0, 1.8f, z}, 0.12f, 7.0f);
        // The offset of 0.15 clears the mast's radius of 0.12 plus half the cloth's 0.04. The
        // lower sail spans y 3.9 to 6.5 and the upper one 6.8 to 8.4, below the mast top at 8.8.
        b.Sail({0, 5.2f, z + 0.15f}, 3.4f, 2.6f, kCloth);
        b.Sail({0, 7.6f, z + 0.15f}, 2.6f, 1.6f, kCloth);
    }
    b.Box({0, 2.4f, 5.9f}, {0.12f, 0.12f, 2.0f}, kWoodDark); // bowsprit
    return b.Done();
}
} // namespace

const std::vector<std::string>& VesselModels::Templates() {
    static const std::vector<std::string> names = {"Vessel/Raft", "Vessel/Boat", "Vessel/Ship"};
    return names;
}

eng::MeshPtr VesselModels::MeshOf(int level) {
    // The first call builds all three, whatever level is asked for. Later calls return the same
    // meshes, so a change to one shows on every vessel using it.
    static const eng::MeshPtr raft = MakeRaft(), boat = MakeBoat(), ship = MakeShip();
    switch (level) {
    case 1: return raft;
    case 2: return boat;
    case 3: return ship;
    default: return nullptr;
    }
}

void VesselModels::Register() {
    for (int level = 1; level <= 3; ++level) {
        const std::string& name = Templates()[static_cast<std::size_t>(level - 1)];
        // Level and name are captured by value because the builder can run after this loop has
        // ended.
        eng::Templates::Register(name, [level, name](eng::World& w) {
            // Keeps the part after the slash: "Vessel/Raft" becomes "Raft".
            eng::GameObject* go = w.CreateObject(name.substr(name.find('/') + 1));
            go->SetTag("Boat");
            // The three registrations share this one lambda body, so the material is created once
            // for all levels.
            static const eng::MaterialPtr shared = [] {
                auto m = std::make_shared<eng::Material>();
                m->name = "Vessel";
                return m;
            }();
            go->AddComponent<eng::MeshRenderer>(MeshOf(level), shared);
            return go;
        });
    }
}
