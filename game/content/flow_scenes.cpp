// The flow's scenes. The raft scene holds the program object (StartGame, which survives
// every later load of this scene) and the raft controller with its references.
#include "game/content/flow_scenes.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/core/game_manager.h"
#include "game/core/loading_level.h"
#include "game/core/scene.h"
#include "game/core/start_game.h"

#include <glm/gtc/quaternion.hpp>

namespace {

void BuildStart(eng::SceneBuild& b) {
    b.Step([] {
        eng::World& w = eng::World::Current();
        eng::RenderSettings::Reset();
        w.CreateObject("StartGame")->AddComponent<StartGame>();

        eng::GameObject* sun = w.CreateObject("Sun");
        sun->transform().SetLocalRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)) *
                                          glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 1, 0)));
        eng::Light* light = sun->AddComponent<eng::Light>();
        light->intensity = 0.6f;
        light->color = {1.0f, 0.9725f, 0.8431f};

        eng::GameObject* player = w.CreateObject("Player");
        player->SetTag("Player");
        player->transform().SetPosition({0.5f, 0.0f, 0.5f});
        player->SetActive(false); // switched on when play begins
        eng::GameObject* startCam = w.CreateObject("StartCamera");
        startCam->transform().SetPosition({6.0f, 4.0f, -6.0f});
        eng::GameObject* spawner = w.CreateObject("Spawner");
        spawner->SetActive(false);

        eng::GameObject* gmObj = w.CreateObject("GameManager");
        GameManager* gm = gmObj->AddComponent<GameManager>();
        gm->PlayerTrans = player;
        gm->StartCamera = startCam;
        gm->SpawnerTrans = spawner;
        gm->Sun = light;
    });
}

void BuildLoading(eng::SceneBuild& b) {
    b.Step([] { eng::World::Current().CreateObject("LoadingLevel")->AddComponent<LoadingLevel>(); });
}

// The island HUD and the islands' own contents come with the island scene; their roots
// are here so that loads by name work end to end.
void BuildNamedRoot(eng::SceneBuild& b, const char* root) {
    b.Step([root] { eng::World::Current().CreateObject(root); });
}

} // namespace

void FlowScenes::Register() {
    eng::SceneManager::Register(Scene::START, BuildStart);
    eng::SceneManager::Register(Scene::LOADING, BuildLoading);
    eng::SceneManager::Register(Scene::UI, [](eng::SceneBuild& b) { BuildNamedRoot(b, "UIRoot"); });
    for (const char* island : {"Island_01", "Island_03", "Island_04", "Island_05"})
        eng::SceneManager::Register(island, [island](eng::SceneBuild& b) { BuildNamedRoot(b, island); });
}
