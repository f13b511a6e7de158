// Loading scene: asynchronous load of the target scene with a creeping progress bar.
#include "game/core/flow/loading_level.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/ids/scene.h"
#include "game/core/flow/start_game.h"

#include <cmath>

void LoadingLevel::CoverSize(int screenWidth, int screenHeight, int& width, int& height) {
    const double r = static_cast<double>(screenHeight) / static_cast<double>(screenWidth);
    const double s = r > 0.6 ? r / 0.6 : 0.6 / r;
    width = static_cast<int>(std::nearbyint(800.0 * s));
    height = static_cast<int>(std::nearbyint(480.0 * s));
}

void LoadingLevel::Awake() {
    CoverSize(static_cast<int>(GlobalDefine::ScreenScaleX() * 800.0f),
              static_cast<int>(GlobalDefine::ScreenScaleY() * 480.0f), BgWidth, BgHeight);
    PB = GameStore::LoadingProgress;
}

void LoadingLevel::Start() { StartRoutine(LoadRoutine()); }

eng::Routine LoadingLevel::LoadRoutine() {
    // Step 1: the frame where the old scene's garbage would be collected.
    co_await eng::WaitFrames{1};
    // Step 2: the target as the only scene; islands bring their HUD scene along.
    auto& scenes = world().scenes();
    mAsync = scenes.LoadAsync(GameStore::CurrentScene());
    if (GameStore::CurrentIsland() != 0) scenes.LoadAsync(Scene::UI, true);
    std::shared_ptr<eng::AsyncLoad> op = mAsync;
    eng::WaitUntil loaded{[op] { return op->isDone; }};
    co_await loaded;
}

void LoadingLevel::Update() {
    const float progress = mAsync ? mAsync->progress : 0.0f;
    if (progress >= PB) PB = progress;
    else PB += eng::Time::unscaledDeltaTime() / 5.0f;
    if (PB > 1.0f) PB = 1.0f;
}

void LoadingLevel::OnDestroy() {
    StartGame::CanShowExit = true;
    GameStore::IsLoading = false;
}
