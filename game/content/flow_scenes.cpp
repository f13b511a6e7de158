// The flow's scenes. The raft scene holds the program object (StartGame, which survives
// every later load of this scene) and the raft controller with its references.
#include "game/content/flow_scenes.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/content/build_content.h"
#include "game/content/build_screens.h"
#include "game/content/creature_content.h"
#include "game/content/debris_content.h"
#include "game/content/hand_tools_content.h"
#include "game/content/island_scenes.h"
#include "game/content/player_content.h"
#include "game/content/raft_scene_content.h"
#include "game/content/sound_recipes.h"
#include "game/content/structure_templates.h"
#include "game/content/vessel_models.h"
#include "game/content/guide_content.h"
#include "game/core/flow/game_manager.h"
#include "game/core/audio/music_manager.h"
#include "game/core/player/player_move.h"
#include "game/core/player/view_ctrl.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/flow/loading_level.h"
#include "game/core/ids/scene.h"
#include "game/core/flow/start_game.h"
#include "game/core/ids/const.h"
#include "game/core/player/start_cam_ctrl.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/raft/scene/boat_creater.h"
#include "game/raft/scene/water_creater.h"
#include "game/ui/raft_controls_hud.h"
#include "game/ui/ui_manager.h"
#include "game/ui/hub/ui_hub.h"

#include <memory>


namespace {

// The program object with its sound and music players and the SDK bridge; on later
// entries into the raft scene the first program object is still there and the new one
// removes itself.
void BuildProgramObject(eng::World& w) {
    eng::GameObject* sgObj = w.CreateObject("StartGame");
    StartGame* sg = sgObj->AddComponent<StartGame>();
    if (sgObj->destroyed()) return;
    eng::GameObject* sound = w.CreateObject("Sound", sgObj);
    sound->SetActive(false);
    for (const std::string& name : SoundRecipes::Names())
        if (name != SoundRecipes::MUSIC) w.CreateObject(name, sound);
    sound->AddComponent<SoundManager>();
    eng::GameObject* music = w.CreateObject("Music", sgObj);
    music->SetActive(false);
    music->AddComponent<MusicManager>();
    sg->Sound = sound;
    sg->Music = music;
    // The SDK bridge, kept across scenes like the program object.
    w.CreateObject("GameCallSDK")->AddComponent<GameCallSDK>();
}

void BuildStart(eng::SceneBuild& b) {
    // The starting boat, handed from the first step to the second (its name is not unique).
    auto raft = std::make_shared<eng::WeakRef<eng::GameObject>>();
    b.Step([raft] {
        eng::World& w = eng::World::Current();
        eng::RenderSettings::Reset();
        BuildProgramObject(w);
        RaftSceneContent::BuildSky(w);
        // The sea the device affords, put down when the scene starts.
        auto* water = w.CreateObject("WaterCreater")->AddComponent<WaterCreater>();
        water->PfbWaterPerfect = RaftSceneContent::SEA_PERFECT;
        water->PfbWaterMedium = RaftSceneContent::SEA_MEDIUM;
        water->PfbWaterLow = RaftSceneContent::SEA_LOW;
        eng::GameObject* seabed = RaftSceneContent::BuildSeabed(w);
        seabed->SetActive(false);
        water->Seabed = seabed;
        *raft = RaftSceneContent::BuildStartRaft(w);
    });
    b.Step([raft] {
        eng::World& w = eng::World::Current();
        eng::GameObject* sun = RaftSceneContent::BuildSun(w);

        // The castaway: the first-person camera and the arms ride on it.
        eng::GameObject* player = w.CreateObject("Player");
        player->SetTag("Player");
        player->transform().SetPosition({0.5f, 0.0f, 0.5f});
        eng::GameObject* cam = RaftSceneContent::BuildCamera(w);
        cam->transform().SetParent(&player->transform(), false);
        RaftSceneContent::BuildArms(w, cam);
        // Controller, movement and the boat's colliders; the castaway stands on its capsule's centre.
        PlayerContent::Equip(w, player, cam, raft->get());
        RaftControlsHud* hud = RaftControlsHud::Build(w, player, cam);
        UIManager::Build(w);
        // The rope and the fishing line follow the castaway's moves and the view's turns.
        auto updateRope = [] {
            if (GameManager* g = GameManager::Instance()) g->UpdateRope();
        };
        if (auto* pm = player->GetComponent<PlayerMove>()) {
            pm->Drowning.Add([](float ratio) { UIHub::Current().Drowning(ratio); });
            pm->RemovePB.Add([] { UIHub::Current().RemovePB(); });
            pm->Moved.Add(updateRope);
        }
        if (ViewCtrl* vc = hud->view()) vc->Turned.Add(updateRope);
        player->SetActive(false); // switched on when play begins

        // Behind the start screen the camera circles the boat, a turn a minute at 60 frames a second.
        eng::GameObject* startCam = RaftSceneContent::BuildStartCamera(w);
        startCam->AddComponent<StartCamCtrl>()->RotateSpeed = 0.1f;
        eng::GameObject* spawner = w.CreateObject("Spawner");
        spawner->SetActive(false);

        // The root of every built structure, at the world origin; saved ones rebuild under it.
        eng::GameObject* assets = w.CreateObject("AssetsTrans");
        StructureTemplates::InstallLoader(assets);

        GameManager* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
        gm->AssetsTrans = assets;
        gm->PlayerTrans = player;
        gm->MainCamTrans = cam;
        gm->StartCamera = startCam;
        gm->SpawnerTrans = spawner;
        gm->Sun = sun->GetComponent<eng::Light>();
        gm->Day = RaftSceneContent::DaySky();
        gm->Night = RaftSceneContent::NightSky();
        gm->DayNightLighting = [](eng::World& world, bool night, bool extras) {
            RaftSceneContent::ApplyDayNight(world, night, extras);
        };

        // Build mode on the controller's object, with its aiming surface and highlight.
        BuildContent::BuildAimSurface(w);
        BuildContent::Equip(&gm->gameObject(), assets, player, cam, BuildContent::BuildHalo(w));
        DebrisContent::Equip(w, *gm, spawner, player);
        HandToolsContent::Equip(w, *gm, cam);
        CreatureContent::Equip(*gm);
        GuideContent::Equip(*gm);
    });
}

void BuildLoading(eng::SceneBuild& b) {
    b.Step([] { eng::World::Current().CreateObject("LoadingLevel")->AddComponent<LoadingLevel>(); });
}

} // namespace

void FlowScenes::Register() {
    // The templates these scenes copy.
    StructureTemplates::Register();
    RaftSceneContent::RegisterSeaTemplates();
    BuildContent::Register();
    BuildScreens::Register();
    VesselModels::Register();
    eng::SceneManager::Register(Scene::START, BuildStart);
    eng::SceneManager::Register(Scene::LOADING, BuildLoading);
    // The island scenes and the island HUD's scene "UI".
    IslandScenes::Register();
}
