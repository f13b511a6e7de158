// Game start-up: registration with the engine and the first scene.
#include "game/game_boot.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_gallery.h"
#include "game/content/crafting_models.h"
#include "game/content/flow_scenes.h"
#include "game/content/raft_scene_content.h"
#include "game/content/sound_recipes.h"
#include "game/content/structure_sample.h"
#include "game/content/structure_templates.h"
#include "game/core/flow/flow_console.h"
#include "game/core/flow/structure_loader.h"
#include "game/core/guide/guide_console.h"
#include "game/core/ids/scene.h"
#include "game/core/save/save_notice.h"
#include "game/core/state/game_store.h"
#include "game/core/flow/spine_console.h"
#include "game/crafting/crafting_console.h"
#include "game/crafting/plots/plantation.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/inventory/chest.h"
#include "game/inventory/inventory_console.h"
#include "game/platform_boot.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/hub/ui_hub.h"

#include <string>

void GameBoot::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    SoundRecipes::Register();
    RaftSceneContent::Register();
    eng::UIGallery::Register();
    StructureTemplates::Register(); // every structure kind's template
    StructureSample::Register();    // the look-only scene "raft-sample"
    CraftingModels::Register();     // fire, glow, goods and crop stages
    // The save store rebuilds the raft through the loader and clears the tool in hand on a
    // death reset; saved chests fill when their structure loads.
    StructureLoader::Install();
    GameStore::Install();
    StructureLoader::GetHooks().loadChest = &Chest::LoadInto;
    StructureLoader::GetHooks().loadChestTool = &Chest::LoadToolInto;
    // Saved production queues and crop plots fill when their structure loads.
    StructureLoader::GetHooks().loadQueue = &ComposeQueue::LoadInto;
    StructureLoader::GetHooks().loadPlantation = &Plantation::LoadInto;
    FlowScenes::Register();
    FlowConsole::Register();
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
    CraftingConsole::Register();
    GuideConsole::Register();
    PlatformBoot::Register();
}

bool GameBoot::Start(eng::Application& app) {
    Register();
    PlatformBoot::Attach(app);
    const std::string first = app.options().startScene.empty() ? Scene::START : app.options().startScene;
    if (!eng::SceneManager::Exists(first)) return false;
    app.world().scenes().LoadNow(first);
    return true;
}

void GameBoot::ShowNotice(eng::StoreNotice notice) {
    const std::string text = SaveNotice::Text(notice);
    eng::Log::Info("told the player: " + text);
    UIHub::Current().ShowHint(text);
}
