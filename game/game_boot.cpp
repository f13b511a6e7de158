// Game start-up: registration with the engine and the first scene.
#include "game/game_boot.h"

#include "engine/app/application.h"
#include "engine/core/scene_manager.h"
#include "game/content/flow_scenes.h"
#include "game/core/flow_console.h"
#include "game/core/scene.h"

bool GameBoot::Start(eng::Application& app) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        FlowScenes::Register();
        FlowConsole::Register();
    }
    const std::string first = app.options().startScene.empty() ? Scene::START : app.options().startScene;
    if (!eng::SceneManager::Exists(first)) return false;
    app.world().scenes().LoadNow(first);
    return true;
}
