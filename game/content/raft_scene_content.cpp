// Raft scene models, lighting and the look-only "raft-view" scene.
#include "game/content/raft_scene_content.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/content/quality_levels.h"
#include "game/core/ids/const.h"
#include "game/core/player/cam_adjustor.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
// These colours go straight into the meshes built below. WoodMaterial and SkinMaterial set nothing
// but a name, so a change of tint belongs here and not in the materials.
constexpr glm::vec4 kWood{0.62f, 0.44f, 0.26f, 1.0f};
constexpr glm::vec4 kWoodDark{0.45f, 0.30f, 0.17f, 1.0f};
constexpr glm::vec4 kRope{0.78f, 0.70f, 0.50f, 1.0f};
constexpr glm::vec4 kSkin{0.93f, 0.72f, 0.56f, 1.0f};
constexpr glm::vec4 kSleeve{0.25f, 0.42f, 0.62f, 1.0f};

// BuildSun and ApplyDayNight both read the day colour, so a new sun already matches the day state
// that ApplyDayNight sets.
constexpr glm::vec3 kDaySunColor{1.0f, 0.9725f, 0.8431f};
constexpr glm::vec3 kNightSunColor{0.2431f, 0.3647f, 0.6118f};
// The sea's water by day, and by night darker than the night sky's horizon (which the
// water turns into far out and in the fog).
constexpr glm::vec3 kDaySeaDeep{0.04f, 0.30f, 0.42f};
constexpr glm::vec3 kDaySeaShallow{0.12f, 0.52f, 0.60f};
constexpr glm::vec3 kNightSeaDeep{0.005f, 0.15f, 0.21f};
constexpr glm::vec3 kNightSeaShallow{0.02f, 0.21f, 0.27f};

// With cell 32 at the origin, tiles of 2 cells put their centres at -1.5, 0.5 and 2.5 grid
// lengths. The boat's middle is therefore at 0.5, not 0, which is why the sea, the seabed and both
// cameras use x = 0.5.
const int kFirstCell = 30; // the starting boat's tiles start at cells 30, 32 and 34

eng::MeshRenderer* AddRenderer(eng::GameObject* go, eng::MeshPtr mesh, eng::MaterialPtr mat) {
    return go->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
}
} // namespace

// The origin is the middle grid line by integer division. With the origin at cell 32, cell 30
// gives -2 grid lengths and cell 35 gives 3. The result is a cell's centre, so the cell reaches
// half a grid length to either side of it.
glm::vec3 RaftSceneContent::CellCentre(int x, int z) {
    const int origin = Const::GRID_LINE_NUM / 2;
    return {static_cast<float>(x - origin) * Const::GRID_LEN, 0.0f, static_cast<float>(z - origin) * Const::GRID_LEN};
}

// Built on the first call and shared from then on: each caller gets the same material, so changing
// a field changes it for everyone who holds it.
eng::MaterialPtr RaftSceneContent::DaySky() {
    static const auto m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Day";
        s->shader = eng::Material::shading::sky;
        s->skyTop = {0.30f, 0.56f, 0.88f};
        // ApplyDayNight copies the horizon colour of the chosen sky into the fog, so editing it
        // here or in NightSky moves the fog colour too.
        s->skyHorizon = {0.72f, 0.85f, 0.94f};
        s->skyBottom = {0.40f, 0.60f, 0.70f};
        s->sunGlow = 1.0f;
        return s;
    }();
    return m;
}

eng::MaterialPtr RaftSceneContent::NightSky() {
    static const auto m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Night";
        s->shader = eng::Material::shading::sky;
        s->skyTop = {0.01f, 0.02f, 0.06f};
        s->skyHorizon = {0.10f, 0.13f, 0.22f};
        s->skyBottom = {0.03f, 0.04f, 0.07f};
        s->sunGlow = 0.6f;
        return s;
    }();
    return m;
}

// Three shared materials, one for each grade, differ in name and wave height. They start with day
// colours, and ApplyDayNight later rewrites those in place, so a sea built after nightfall comes
// out dark as well. Grades above 2 get the finest surface, and anything below 1, negatives
// included, gets the lowest.
eng::MaterialPtr RaftSceneContent::SeaMaterial(int grade) {
    auto make = [](const char* name, float waves) {
        auto s = std::make_shared<eng::Material>();
        s->name = name;
        s->shader = eng::Material::shading::sea;
        s->seaDeep = kDaySeaDeep;
        s->seaShallow = kDaySeaShallow;
        s->waveHeight = waves;
        return s;
    };
    static const eng::MaterialPtr perfect = make("Sea", 0.10f), medium = make("SeaMedium", 0.07f),
                                  low = make("SeaLow", 0.03f);
    return grade >= 2 ? perfect : grade == 1 ? medium : low;
}

// Used for the floor tiles and also for the sandy seabed, which can share it because the sand
// colour sits in the mesh.
eng::MaterialPtr RaftSceneContent::WoodMaterial() {
    static const auto m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Wood";
        return s;
    }();
    return m;
}

eng::MaterialPtr RaftSceneContent::SkinMaterial() {
    static const auto m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Arms";
        return s;
    }();
    return m;
}

// The pieces stack downwards from the walking surface: planks from 0 to -0.14, beams from -0.14 to
// -0.28. That total equals FLOOR_FAR_DEPTH and PlayerContent::TILE_THICKNESS, so a change of
// thickness here has to be made in both of those too.
eng::MeshPtr RaftSceneContent::FloorTileMesh() {
    // Three bevelled planks across two beams, tied at the ends; top at y = 0.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        const float side = 2.0f * Const::GRID_LEN;
        for (int i = 0; i < 3; ++i) {
            // Plank centres fall at -side/3, 0 and side/3. Each plank is 0.05 narrower than its
            // third, which leaves a visible gap between neighbours.
            float x = -side / 3.0f + static_cast<float>(i) * side / 3.0f;
            glm::vec4 c = (i == 1) ? kWood : glm::vec4(glm::vec3(kWood) * 0.93f, 1.0f);
            auto plank = eng::MeshKit::BevelledPlank({side / 3.0f - 0.05f, 0.14f, side - 0.04f}, 0.04f, c);
            m->Append(*plank, glm::translate(glm::mat4(1.0f), glm::vec3(x, -0.07f, 0.0f)));
        }
        for (float z : {-0.6f, 0.6f}) {
            auto beam = eng::MeshKit::Box({side - 0.1f, 0.14f, 0.18f}, kWoodDark);
            m->Append(*beam, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -0.21f, z)));
            // The rope is 0.03 thick around y = 0.005, so it runs from -0.01 to 0.02: sunk a
            // little into the planks and standing just proud of them.
            auto rope = eng::MeshKit::Box({side - 0.02f, 0.03f, 0.08f}, kRope);
            m->Append(*rope, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.005f, z)));
        }
        // The bounds are worked out after the last piece is appended, so that they enclose all of
        // them.
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

// Repeats the near tile's plank colours, the outer two at 93 percent brightness with alpha kept at
// 1. If the two differ, a tile changes colour as it switches to its far mesh.
glm::vec4 RaftSceneContent::FloorFarPlankColor(int plank) {
    return plank == 1 ? kWood : glm::vec4(glm::vec3(kWood) * 0.93f, 1.0f);
}

// The side quads of FloorTileFarMesh name kWoodDark directly, so keep the two the same.
glm::vec4 RaftSceneContent::FloorFarSideColor() { return kWoodDark; }

eng::MeshPtr RaftSceneContent::FloorTileFarMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        const float side = 2.0f * Const::GRID_LEN, h = side * 0.5f, y0 = 0.0f, y1 = -FLOOR_FAR_DEPTH;
        for (int i = 0; i < 3; ++i) {
            // The strips meet edge to edge, from -h to h, with no gaps like those between the near
            // planks.
            float x0 = -h + static_cast<float>(i) * side / 3.0f, x1 = x0 + side / 3.0f;
            // The corner order sets the facing: the first edge runs along +x and the second along
            // -z, whose cross product is +y. The four side quads below follow the same rule and
            // face outwards. There is no underside.
            m->AddFlatQuad({x0, y0, h}, {x1, y0, h}, {x1, y0, -h}, {x0, y0, -h}, FloorFarPlankColor(i));
        }
        m->AddFlatQuad({-h, y1, h}, {h, y1, h}, {h, y0, h}, {-h, y0, h}, kWoodDark);
        m->AddFlatQuad({h, y1, h}, {h, y1, -h}, {h, y0, -h}, {h, y0, h}, kWoodDark);
        m->AddFlatQuad({h, y1, -h}, {-h, y1, -h}, {-h, y0, -h}, {h, y0, -h}, kWoodDark);
        m->AddFlatQuad({-h, y1, -h}, {-h, y1, h}, {-h, y0, h}, {-h, y0, -h}, kWoodDark);
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

eng::GameObject* RaftSceneContent::BuildFloorTile(eng::World& world, int cellX, int cellZ, eng::GameObject* parent) {
    eng::GameObject* tile = world.CreateObject("Floor", parent);
    // The tile spans cells x..x+1 and z..z+1: its centre is half a cell past the first.
    glm::vec3 c = CellCentre(cellX, cellZ) + glm::vec3(0.5f, 0.0f, 0.5f) * Const::GRID_LEN;
    tile->transform().SetPosition(c);
    tile->SetLayer(Const::BASE_LAYER);
    auto* r = AddRenderer(tile, FloorTileMesh(), WoodMaterial());
    // The renderer holds both meshes and changes over at the given share of the view's height.
    // Both have their top at y = 0, so the deck does not jump.
    r->lodMesh = FloorTileFarMesh();
    r->lodScreenSize = FLOOR_FAR_SCREEN_SIZE;
    return tile;
}

// The tiles are direct children of "Raft", and PlayerContent::AddBoatColliders relies on that: it
// gives each child without a collider a tile-sized box. Anything else parented here would get one
// as well.
eng::GameObject* RaftSceneContent::BuildStartRaft(eng::World& world) {
    eng::GameObject* raft = world.CreateObject("Raft");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) BuildFloorTile(world, kFirstCell + 2 * i, kFirstCell + 2 * j, raft);
    return raft;
}

// QualityLevels::Apply finds this object by the name "Sea" to swap its mesh and material, so the
// name must stay.
eng::GameObject* RaftSceneContent::BuildSea(eng::World& world, int grade) {
    eng::GameObject* sea = world.CreateObject("Sea");
    sea->SetLayer(Const::LAYER_WATER);
    sea->transform().SetPosition({0.5f, Const::SEA_LEVEL, 0.5f});
    // The default of -1 has to be resolved before the next line, because SeaMesh and SeaMaterial
    // would both treat it as the lowest grade.
    if (grade < 0) grade = QualityLevels::Current();
    auto* r = AddRenderer(sea, QualityLevels::SeaMesh(grade), SeaMaterial(grade));
    r->alwaysVisible = true;
    return sea;
}

// Each template fixes its own grade and ignores the current one. The object is still called "Sea",
// whichever template built it.
void RaftSceneContent::RegisterSeaTemplates() {
    eng::Templates::Register(SEA_PERFECT, [](eng::World& w) { return BuildSea(w, 2); });
    eng::Templates::Register(SEA_MEDIUM, [](eng::World& w) { return BuildSea(w, 1); });
    eng::Templates::Register(SEA_LOW, [](eng::World& w) { return BuildSea(w, 0); });
}

// This is only the visible sand. The collider is the separate "SeaBed" made by PlayerContent. The
// box is 0.2 thick around -1.36, so its top at -1.26 lies 0.01 below SEA_BED_TOP.
eng::GameObject* RaftSceneContent::BuildSeabed(eng::World& world) {
    eng::GameObject* bed = world.CreateObject("Seabed");
    bed->SetLayer(Const::LAYER_WATER);
    bed->transform().SetPosition({0.5f, -1.36f, 0.5f}); // just under the swimmer's floor
    static const eng::MeshPtr sand = eng::MeshKit::Box({120.0f, 0.2f, 120.0f}, {0.76f, 0.68f, 0.48f, 1.0f});
    AddRenderer(bed, sand, WoodMaterial());
    return bed;
}

void RaftSceneContent::BuildSky(eng::World&) { eng::RenderSettings::Get().skybox = DaySky(); }

eng::GameObject* RaftSceneContent::BuildSun(eng::World& world) {
    eng::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({55.0f, 35.0f, 0.0f});
    auto* light = sun->AddComponent<eng::Light>();
    light->intensity = 0.6f;
    light->color = kDaySunColor;
    // Later lighting changes reach the sun through this reference, so the render settings must be
    // reset before this runs, not after.
    eng::RenderSettings::Get().sun = light;
    return sun;
}

eng::GameObject* RaftSceneContent::BuildCamera(eng::World& world) {
    eng::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    // Cell (32, 31) puts the camera in the middle column, one grid length behind the origin, over
    // the boat's first row of tiles.
    cam->transform().SetPosition(CellCentre(32, 31) + glm::vec3(0.5f, 1.6f, 0.0f));
    cam->transform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
    auto* c = cam->AddComponent<eng::Camera>();
    c->fieldOfView = 60.0f;
    c->nearClip = 0.05f;
    c->farClip = 2000.0f;
    cam->AddComponent<CamAdjustor>(); // the view keeps its width on screens of other shapes
    return cam;
}

// PlayerContent::Equip looks up "Arms/ArmL" and "Arms/ArmR" under the camera to attach the arm
// clips, so these names and this nesting must hold.
eng::GameObject* RaftSceneContent::BuildArms(eng::World& world, eng::GameObject* camera) {
    eng::GameObject* arms = world.CreateObject("Arms", camera);
    arms->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    static const eng::MeshPtr sleeve = eng::MeshKit::Cylinder(0.045f, 0.42f, 8, kSleeve);
    static const eng::MeshPtr hand = eng::MeshKit::BevelledPlank({0.08f, 0.045f, 0.11f}, 0.012f, kSkin);
    // The sign mirrors one arm into the other: the left sits at x = -0.30 and turns +12 degrees,
    // the right at 0.30 and -12.
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* arm = world.CreateObject(side < 0 ? "ArmL" : "ArmR", arms);
        arm->transform().SetLocalPosition({0.30f * side, -0.34f, 0.22f});
        // Sleeves point forward (+z) and a little inward and up.
        arm->transform().SetLocalEulerAngles({75.0f, -12.0f * side, 0.0f});
        AddRenderer(arm, sleeve, SkinMaterial());
        eng::GameObject* h = world.CreateObject("Hand", arm);
        // The hand sits at 0.46 along the sleeve's axis, just beyond its length of 0.42. The turn
        // of -75 degrees cancels the arm's tilt, so the hand lies level.
        h->transform().SetLocalPosition({0.0f, 0.46f, 0.0f});
        h->transform().SetLocalEulerAngles({-75.0f, 0.0f, 0.0f});
        AddRenderer(h, hand, SkinMaterial());
    }
    // Done last, once both arms and hands exist, so that the layer reaches them all.
    arms->SetLayerRecursively(ARMS_LAYER);
    return arms;
}

eng::GameObject* RaftSceneContent::BuildStartCamera(eng::World& world) {
    eng::GameObject* cam = world.CreateObject("StartCamera");
    cam->transform().SetPosition({0.5f, 2.6f, -13.0f});
    cam->transform().SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
    auto* c = cam->AddComponent<eng::Camera>();
    c->fieldOfView = 50.0f;
    c->depth = 1;
    // Clears the arms' bit alone, so the start camera draws everything else but not the
    // first-person arms.
    c->cullingMask &= ~(1u << ARMS_LAYER);
    cam->AddComponent<CamAdjustor>();
    return cam;
}

// Sets the complete state each time, so it can be called repeatedly and in either direction.
// Without a sun the light is skipped, while sky, ambient, fog and water still change.
void RaftSceneContent::ApplyDayNight(eng::World& world, bool night, bool fogCapable) {
    eng::RenderSettings& rs = eng::RenderSettings::Get();
    eng::Light* sun = rs.sun.get();
    if (!sun)
        if (eng::GameObject* go = world.Find("Sun")) sun = go->GetComponent<eng::Light>();
    if (sun) {
        sun->intensity = night ? 0.5f : 0.6f;
        sun->color = night ? kNightSunColor : kDaySunColor;
    }
    // The sky is chosen before the fog colour, which is read from it below.
    rs.skybox = night ? NightSky() : DaySky();
    rs.ambient = glm::vec3(night ? 0.4f : 0.6f);
    // Day has no fog at all. By night the device decides, but colour and density are filled in
    // regardless.
    rs.fog = night && fogCapable;
    // The fog is the horizon's colour, so the far sea melts into the sky without a band.
    rs.fogColor = rs.skybox->skyHorizon;
    rs.fogDensity = 0.01f;
    // Every grade's sea, whichever one the scene put down.
    for (int grade = 0; grade <= QualityLevels::TOP; ++grade) {
        // These are the shared materials themselves, so seas already in the world change at once,
        // without being looked up.
        const eng::MaterialPtr sea = SeaMaterial(grade);
        sea->seaDeep = night ? kNightSeaDeep : kDaySeaDeep;
        sea->seaShallow = night ? kNightSeaShallow : kDaySeaShallow;
    }
}

// The scene is built in two steps, lighting first. Within the first step the reset comes before
// BuildSun, which stores its light in the settings. The day call also turns the shared sea
// materials back to day if an earlier scene left them at night.
void RaftSceneContent::Register() {
    eng::SceneManager::Register(VIEW_SCENE, [](eng::SceneBuild& build) {
        build.Step([] {
            eng::World& w = eng::World::Current();
            eng::RenderSettings::Reset();
            BuildSun(w);
            BuildSky(w);
            ApplyDayNight(w, false);
        });
        build.Step([] {
            eng::World& w = eng::World::Current();
            BuildSea(w);
            BuildStartRaft(w);
            eng::GameObject* cam = BuildCamera(w);
            BuildArms(w, cam);
            BuildStartCamera(w);
            // One camera draws at a time: the start camera covers the whole view.
            cam->GetComponent<eng::Camera>()->SetEnabled(false);
        });
    });
    eng::Console::Register("night", "night on|off", "switches the raft scene's lighting to night or day", "s",
                           [](const eng::ConsoleArgs& a) {
                               const std::string& v = a.Str(0);
                               if (v != "on" && v != "off") return eng::ConsoleResult::Fail("say on or off");
                               if (!eng::World::HasCurrent()) return eng::ConsoleResult::Fail("no world");
                               // Leaves fogCapable at its default of true, so night from the
                               // console brings fog.
                               ApplyDayNight(eng::World::Current(), v == "on");
                               return eng::ConsoleResult::Ok(v == "on" ? "night" : "day");
                           });
    eng::Console::Register("view", "view start|fp", "shows the raft from the start camera or first person", "s",
                           [](const eng::ConsoleArgs& a) {
                               const std::string& v = a.Str(0);
                               if (v != "start" && v != "fp") return eng::ConsoleResult::Fail("say start or fp");
                               eng::GameObject* start = eng::World::Current().Find("StartCamera");
                               if (!start) return eng::ConsoleResult::Fail("no start camera in this scene");
                               // The start camera is switched as a whole object, but for first
                               // person only the Camera component is, so the object and the arms
                               // under it stay active. A missing "Main Camera" is passed over and
                               // the command still succeeds.
                               start->SetActive(v == "start");
                               if (eng::GameObject* fp = eng::World::Current().Find("Main Camera"))
                                   if (auto* c = fp->GetComponent<eng::Camera>()) c->SetEnabled(v == "fp");
                               return eng::ConsoleResult::Ok();
                           });
}
