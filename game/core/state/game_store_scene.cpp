// The survivor's progress: which scene to load next, always through "Loading".
#include "game/core/state/game_store.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/ids/scene.h"

// Records the destination in GameStore's static fields, then loads Scene::LOADING. The destination
// fields are set before LoadingScene runs, so they hold even when no world exists and only a
// warning is logged. A direct LoadScene or GoHome also resets the current island to 0.
void GameStore::LoadingScene() {
    if (!eng::World::HasCurrent()) {
        eng::Log::Warning(std::string("GameStore : no world to load \"") + Scene::LOADING + "\" in");
        return;
    }
    eng::World::Current().scenes().Load(Scene::LOADING); // an unknown scene is only logged
}

void GameStore::LoadScene(const std::string& scene) {
    mCurrentIsland = 0;
    mCurrentScene = scene;
    mIsLoadStart = true;
    LoadingScene();
}

void GameStore::GoHome() {
    mCurrentIsland = 0;
    mCurrentScene = Scene::START;
    mIsLoadStart = false;
    LoadingScene();
}

void GameStore::ReturnHome() {
    mIsReturn = true;
    GoHome();
}

int GameStore::IslandSceneNo(int islandID) {
    if (islandID == 1 || islandID == 2) return 1;
    if (islandID == 5 || islandID == 6) return 5;
    return islandID;
}

void GameStore::LoadIsland(int islandID) {
    mCurrentIsland = islandID;
    // Island 6 gives scene number 5, so the name ends in "5" while mCurrentIsland keeps 6 to tell
    // the two apart.
    mCurrentScene = Scene::ISLAND + std::to_string(IslandSceneNo(islandID));
    LoadingScene();
}

bool GameStore::IsReturn() {
    const bool was = mIsReturn;
    mIsReturn = true;
    return was;
}
