// Island scene set-ups.
#include "game/content/island_scenes.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_cache.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/content/hand_tools_content.h"
#include "game/content/island_models.h"
#include "game/content/arm_clips.h"
#include "game/content/island_terrain.h"
#include "game/islands/arm_right.h"
#include "game/content/raft_scene_content.h"
#include "game/core/flow/start_game.h"
#include "game/core/ids/const.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/scene.h"
#include "game/core/player/new_cam_adjustor.h"
#include "game/core/player/player_motor.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/islands/assets_creater.h"
#include "game/islands/game_model.h"
#include "game/islands/island_ctrl.h"
#include "game/islands/island_model.h"
#include "game/islands/sea_chart.h"
#include "game/islands/sea_floor_ctrl.h"
#include "game/ui/island/island_hud.h"
#include "game/ui/island/ui_model.h"
#include "game/platform/bridge/platform.h"

#include <cmath>
#include <memory>

namespace {

// Set on the player object alone; the hand point further down takes its layer from the hand
// instead.
constexpr int kPlayerLayer = 2; // out of the strokes' and the aim's rays

// Spawn points in world space, one list per kind of beast, handed over whole to IslandModel at the
// end of Build.
struct Spawns {
    std::vector<glm::vec3> wolves, bears;
};

// The beasts' dens, on each island's grass away from the landings (on the ground's height).
Spawns SpawnsOf(const IslandTerrain::Shape& s) {
    // Flat map positions: the first number is world x and the second is world z. The height is
    // left out here, so a den can be moved without knowing the ground there.
    std::vector<glm::vec2> wolves, bears;
    if (s.scene == "Island_01") {
        wolves = {{-6, 6}, {5, 10}, {-10, -3}};
        bears = {{9, 2}};
    } else if (s.scene == "Island_03") {
        wolves = {{-16, 3}, {14, 8}, {-4, 8}};
        bears = {{18, -2}, {-20, -4}};
    } else if (s.scene == "Island_04") {
        wolves = {{-12, -2}, {6, 4}, {-4, 10}};
        bears = {{14, 2}, {-14, -10}};
    } else {
        // This branch takes every scene not named above. Build only gets here with a name
        // IslandTerrain knows, which today leaves Island_05, but a newly added shape would
        // silently get these dens too.
        wolves = {{-6, 6}, {12, -6}, {-16, 4}, {4, -14}};
        bears = {{-14, -12}, {16, 8}, {-2, 18}};
    }
    Spawns out;
    // p.y is the map's second axis, so it goes in as z, while the real y comes from the height
    // function. A den at {-6, 6} becomes (-6, height at x -6 and z 6, 6).
    for (glm::vec2 p : wolves) out.wolves.emplace_back(p.x, IslandTerrain::Height(s, p.x, p.y), p.y);
    for (glm::vec2 p : bears) out.bears.emplace_back(p.x, IslandTerrain::Height(s, p.x, p.y), p.y);
    return out;
}

// One row of the resource table in Build: the ending of the object's name, the item id, and the
// templates to choose from. Trees alone have more than one template.
struct Kind {
    const char* suffix;
    int iid;
    std::vector<std::string> templates;
};

// Gets the mesh the beasts walk on. The triangles are worked out on every call, even when a cached
// mesh exists, because they are an argument of the cache lookup. The result's mesh is moved into
// shared, read-only ownership, so r.mesh must not be used afterwards.
std::shared_ptr<const eng::NavMesh> LoadNav(const IslandTerrain::Shape& s) {
    eng::NavSettings settings;
    settings.agentRadius = 0.5f;
    settings.agentHeight = 1.2f;
    const eng::NavGeometry geo = IslandTerrain::BuildNav(s);
    eng::NavMeshCache::Result r = eng::NavMeshCache::LoadOrBuild(Platform::persistentDataPath, s.scene, geo, settings);
    return std::shared_ptr<const eng::NavMesh>(std::move(r.mesh));
}

// Turns a map position (x, z) into a world position `lift` above the ground. Build uses a lift of
// 1.2 for both landings, so the castaway starts above the surface and not in it.
glm::vec3 OnGround(const IslandTerrain::Shape& s, glm::vec2 p, float lift) {
    return {p.x, IslandTerrain::Height(s, p.x, p.y) + lift, p.y};
}

} // namespace

// Sets up the whole scene in dependency order: templates before the components that name them, the
// player and camera before the controllers that point at them. The name is looked up first, so an
// unknown one logs an error and leaves the world and render settings untouched.
void IslandScenes::Build(const std::string& scene) {
    const IslandTerrain::Shape* shape = IslandTerrain::Find(scene);
    if (!shape) {
        eng::Log::Error("IslandScenes : no island shape for " + scene);
        return;
    }
    const IslandTerrain::Shape& s = *shape;
    eng::World& w = eng::World::Current();
    eng::RenderSettings::Reset();
    StartGame::Init();
    // Registration also runs from IslandScenes::Register and again on each build, so it has to
    // tolerate being repeated.
    IslandModels::Register();
    HandToolsContent::Register();

    eng::GameObject* root = w.CreateObject(scene);
    eng::GameObject* sun = RaftSceneContent::BuildSun(w);
    RaftSceneContent::BuildSky(w);
    eng::GameObject* sea = RaftSceneContent::BuildSea(w, GlobalDefine::QualityGrade());
    (void)sea;

    // The ground: the shallows and the land, seen from above only (back faces culled), and
    // the deep sea floor beside it, drawn only while the view is near the water. The
    // collider is the whole ground.
    static const eng::MaterialPtr groundMaterial = [] {
        // Runs once, on the first build. The same material then serves the ground and the sea
        // floor of every island, so changing it for one changes it for all.
        auto mat = std::make_shared<eng::Material>();
        mat->name = "IslandGround";
        return mat;
    }();
    eng::GameObject* ground = w.CreateObject("Ground", root);
    ground->AddComponent<eng::MeshRenderer>(IslandTerrain::BuildMesh(s), groundMaterial);
    // Sampled from the same heights and 1.5 grid as the drawn faces: 120 / 1.5 gives 80 squares a
    // side, so 12800 triangles. Feet therefore meet the ground that is seen.
    ground->AddComponent<eng::MeshCollider>()->SetMesh(IslandTerrain::BuildCollision(s));
    eng::GameObject* seaFloor = w.CreateObject("SeaFloor", root);
    seaFloor->AddComponent<eng::MeshRenderer>(IslandTerrain::BuildFloorMesh(s), groundMaterial);

    // The landing: the castaway on the south beach, the boat just off it; the second
    // island of the scene lands on the east beach.
    const glm::vec2 south = IslandTerrain::Shore(s, {0, -1});
    const glm::vec2 east = IslandTerrain::Shore(s, {1, 0});
    // South is towards negative z, so adding 4 moves inland. With the shore at z = -20, the
    // castaway starts at z = -16.
    const glm::vec3 playerPos = OnGround(s, south + glm::vec2(0, 4.0f), 1.2f);

    eng::GameObject* player = w.CreateObject("Player");
    player->SetTag("Player");
    player->SetLayer(kPlayerLayer);
    player->transform().SetPosition(playerPos);
    auto* cc = player->AddComponent<eng::CharacterController>();
    cc->SetHeight(1.4f);
    cc->SetRadius(0.3f);
    cc->SetStepOffset(0.4f);
    cc->SetSlopeLimit(50.0f);
    eng::GameObject* cam = RaftSceneContent::BuildCamera(w);
    cam->transform().SetParent(&player->transform(), false);
    cam->transform().SetLocalPosition({0.0f, 0.55f, 0.0f});
    cam->transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    // The arms must be hung under the camera before the Find calls below, which look them up by
    // path from it.
    RaftSceneContent::BuildArms(w, cam);
    // Attached only now, although the floor was made earlier, because it needs the camera as its
    // view.
    auto* floorCtrl = seaFloor->AddComponent<SeaFloorCtrl>();
    floorCtrl->Floor = seaFloor;
    floorCtrl->View = cam;
    // Stays null if the arm has no hand, and GameModel is then given that null.
    eng::GameObject* handPoint = nullptr;
    if (eng::Transform* hand = cam->transform().Find("Arms/ArmR/Hand")) {
        handPoint = w.CreateObject("HandPoint", &hand->gameObject());
        handPoint->transform().SetLocalPosition({0.0f, 0.04f, 0.02f});
        handPoint->SetLayer(hand->gameObject().layer());
    }
    // Created before the arms are wired, since ArmRight needs a pointer to it.
    auto* motor = player->AddComponent<PlayerMotor>();
    // The arms' clips: the right arm's sways and strokes, the left arm's pick-up.
    eng::GameObject* armRight = nullptr;
    eng::GameObject* armLeft = nullptr;
    if (eng::Transform* r = cam->transform().Find("Arms/ArmR")) {
        armRight = &r->gameObject();
        ArmClips::AddRight(armRight);
        armRight->AddComponent<ArmRight>()->ScriptPlayer = motor;
    }
    if (eng::Transform* l = cam->transform().Find("Arms/ArmL")) {
        armLeft = &l->gameObject();
        ArmClips::AddLeft(armLeft);
        // The left arm starts inactive; GameModel receives its pointer below.
        armLeft->SetActive(false);
    }
    motor->CamTrans = cam;
    // The HUD is looked up when the event fires and not captured here, because it belongs to the
    // separate UI scene.
    motor->Drowning.Add([](float seconds) { IslandHud::Current().OnDrowning(seconds); });

    auto* island = w.CreateObject("IslandCtrl", root)->AddComponent<IslandCtrl>();
    island->PfbBoat = IslandModels::Boats();
    island->PlayerTrans = player;
    // Moored a little aside of the landing, in water the castaway can wade.
    island->OriginBoatPos = {south.x - 4.0f, Const::SEA_LEVEL, south.y - 3.0f};
    // The second landing mirrors the first: the boat lies off the east shore and the castaway
    // stands 4 inland. With the shore at x = 20, the boat is at x = 23 and the castaway at x = 16.
    island->BoatPos = {east.x + 3.0f, Const::SEA_LEVEL, east.y + 4.0f};
    island->PlayerPos = OnGround(s, east - glm::vec2(4.0f, 0), 1.2f);
    // The number of the second island sharing this scene: Island_01 serves islands 1 and 2,
    // Island_05 serves 5 and 6. The other scenes hold a single island and get 0.
    island->IslandB = scene == "Island_01" ? 2 : scene == "Island_05" ? 6 : 0;

    // Resources from the position files, by kind.
    const std::vector<Kind> kinds = {
        {"_Trees", 7006, {IslandModels::TREE, IslandModels::TREE_RICH, IslandModels::TREE_RICHEST}},
        {"_Rocks", 7007, {IslandModels::ROCK}},
        {"_Iron", 7008, {IslandModels::IRON}},
        {"_Coal", 7009, {IslandModels::COAL}},
        {"_Soil", 7010, {IslandModels::SOIL}},
        {"_Carrots", 7011, {IslandModels::CARROT}},
    };
    for (const Kind& k : kinds) {
        // The object's name joins scene and kind, for example "Island_01_Trees".
        auto* ac = w.CreateObject(scene + k.suffix, root)->AddComponent<AssetsCreater>();
        ac->pfbAssets = k.templates;
        ac->iid = k.iid;
    }

    // The controller, the beasts and the light.
    auto* gm = w.CreateObject("GameModel", root)->AddComponent<GameModel>();
    gm->PlayerTrans = player;
    gm->MainCamera = cam;
    gm->ArmRightPoint = handPoint;
    gm->ArmRightObj = armRight;
    gm->ArmLeft = armLeft;
    // Each tool's template with its two placement vectors. Hammer, axe and pickaxe share the same
    // pair, while the spear has its own. The pickaxe comes from IslandModels and the rest from
    // HandToolsContent, so both must be registered.
    gm->PfbTools = {
        {Iid::HAMMER, {HandToolsContent::HAMMER, {15.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.02f}}},
        {Iid::SPEAR, {HandToolsContent::SPEAR, {-22.0f, -6.0f, 0.0f}, {-0.02f, 0.0f, -0.3f}}},
        {Iid::AXE, {HandToolsContent::AXE, {15.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.02f}}},
        {Iid::PICKAXE, {IslandModels::PICKAXE, {15.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.02f}}},
    };
    gm->PfbParticleBlood = HandToolsContent::BLOOD;
    gm->PfbParticleChips = HandToolsContent::CHIPS;
    gm->PfbParticleSpark = HandToolsContent::SPARKS;

    const Spawns spawns = SpawnsOf(s);
    auto* im = w.CreateObject("IslandModel", root)->AddComponent<IslandModel>();
    im->PfbWolf = IslandModels::WOLF;
    im->PfbBear = IslandModels::BEAR;
    im->WolfPos = spawns.wolves;
    im->BearPos = spawns.bears;
    im->PlayerTrans = player;
    im->Day = RaftSceneContent::DaySky();
    im->Night = RaftSceneContent::NightSky();
    im->Sun = sun->GetComponent<eng::Light>();
    im->NavMesh = LoadNav(s);
}

// Searches the current world for the player's motor, so an island has to be built there first for
// the HUD to be given one.
void IslandScenes::BuildUI() {
    eng::World& w = eng::World::Current();
    UIModel::Build(w, w.FindObjectOfType<PlayerMotor>());
}

void IslandScenes::Register() {
    IslandModels::Register();
    for (const IslandTerrain::Shape& s : IslandTerrain::All()) {
        const std::string scene = s.scene;
        // The name is captured by value in both lambdas, since they are kept and run after this
        // loop has ended.
        eng::SceneManager::Register(scene, [scene](eng::SceneBuild& b) { b.Step([scene] { Build(scene); }); });
    }
    eng::SceneManager::Register(Scene::UI, [](eng::SceneBuild& b) { b.Step([] { BuildUI(); }); });
    // Straight to an island, as the sea chart would land there.
    for (int id = 1; id <= 6; ++id)
        eng::SceneManager::Register("island-0" + std::to_string(id), [id](eng::SceneBuild& b) {
            // Goes through the game store and not straight to Build, because islands 1 and 2 share
            // a scene and its name alone could not tell them apart. Init comes first so that the
            // store is loaded on a started game.
            b.Step([id] {
                StartGame::Init();
                GameStore::LoadIsland(id);
            });
        });
}
