// Game start-up: registration with the engine and the first scene.
#include "game/game_boot.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_gallery.h"
#include "game/content/flow_scenes.h"
#include "game/content/quality_levels.h"
#include "game/content/raft_scene_content.h"
#include "game/content/sound_recipes.h"
#include "game/content/structure_sample.h"
#include "game/content/structure_templates.h"
#include "game/core/flow_console.h"
#include "game/core/global_define.h"
#include "game/core/scene.h"
#include "game/core/spine_console.h"
#include "game/inventory/chest.h"
#include "game/inventory/inventory_console.h"
#include "game/ui/ui_hub.h"

void GameBoot::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    SoundRecipes::Register();
    RaftSceneContent::Register();
    eng::UIGallery::Register();
    StructureTemplates::Register(); // every structure kind's template
    StructureSample::Register();    // the look-only scene "raft-sample"
    Chest::InstallLoaderHooks();    // saved chests fill when their structure loads
    FlowScenes::Register();
    FlowConsole::Register();
    // The render quality follows the device's grade (and the `quality` setting).
    GlobalDefine::QualityChanged.Add([](int grade) { QualityLevels::Apply(grade); });
    QualityLevels::Apply(GlobalDefine::QualityGrade());
    // What the stand-in hub has open, for state dumps and the tests that read them.
    eng::Application::AddDumpSection("hub", [] {
        nlohmann::json j = nlohmann::json::object();
        if (const auto* log = dynamic_cast<const ScreenLog*>(&UIHub::Current())) {
            j["open"] = log->open();
            j["hints"] = log->hints();
            j["banner"] = log->banner();
            j["drowning"] = log->drowning();
        }
        return j;
    });
    SpineConsole::Register();
    InventoryConsole::Register();
}

bool GameBoot::Start(eng::Application& app) {
    Register();
    const std::string first = app.options().startScene.empty() ? Scene::START : app.options().startScene;
    if (!eng::SceneManager::Exists(first)) return false;
    app.world().scenes().LoadNow(first);
    return true;
}

void GameBoot::ShowNotice(const std::string& text) {
    eng::Log::Info("told the player: " + text);
    UIHub::Current().ShowHint(text);
}
