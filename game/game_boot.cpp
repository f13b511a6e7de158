// Game start-up: registration with the engine and the first scene.
#include "game/game_boot.h"

#include "engine/app/application.h"
#include "engine/core/scene_manager.h"

void GameBoot::Start(eng::Application& app) {
    const std::string& first = app.options().startScene;
    if (!first.empty()) app.world().scenes().LoadNow(first);
}
