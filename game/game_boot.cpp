// Game start-up: registration with the engine and the first scene.
#include "game/game_boot.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_gallery.h"
#include "game/content/crafting_models.h"
#include "game/content/creature_content.h"
#include "game/content/debris_content.h"
#include "game/content/flow_scenes.h"
#include "game/content/quality_levels.h"
#include "game/content/sail_screens.h"
#include "game/content/vessel_models.h"
#include "game/content/hand_tools_content.h"
#include "game/content/raft_scene_content.h"
#include "game/content/sound_recipes.h"
#include "game/content/structure_sample.h"
#include "game/content/structure_templates.h"
#include "game/core/controls/controls_console.h"
#include "game/core/flow/flow_console.h"
#include "game/core/flow/structure_loader.h"
#include "game/core/guide/guide_console.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/scene.h"
#include "game/core/ids/sid.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/core/save/save_notice.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/tables/table_stores.h"
#include "game/core/flow/spine_console.h"
#include "game/crafting/crafting_console.h"
#include "game/crafting/plots/plantation.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/core/flow/game_flow.h"
#include "game/inventory/chest.h"
#include "game/inventory/inventory_console.h"
#include "game/platform/quill_pref.h"
#include "game/islands/dock_ctrl.h"
#include "game/islands/islands_console.h"
#include "game/islands/sea_chart.h"
#include "game/islands/ui_sail.h"
#include "engine/core/go_tools.h"
#include "engine/core/world.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/xp_store.h"
#include "game/islands/tree_ctrl.h"
#include "game/platform_boot.h"
#include "game/raft/build/build_console.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/screen_log.h"
#include "game/ocean/creatures/creature_console.h"
#include "game/ocean/ocean_console.h"
#include "game/ui/action_console.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/raft_controls_hud.h"
#include "game/ui/hud_console.h"
#include "game/ui/inventory/inventory_screens.h"
#include "game/crafting/screens/crafting_screens.h"
#include "game/ui/screens/screens.h"
#include "game/ui/screens/settings_store.h"
#include "game/ui/ui_manager.h"
#include "game/ui/island/ui_model.h"
#include "game/core/guide/arrow.h"
#include "game/core/guide/novice_guide.h"
#include "game/content/guide_content.h"
#include "game/ui/text/text_console.h"
#include "game/ui/text/texts.h"
#include "game/core/controls/binding_store.h"
#include "game/ui/window/framework_windows.h"
#include "game/ui/shop/shop_console.h"
#include "game/ui/shop/shop_opener.h"
#include "game/content/shop_screens.h"
#include "game/ui/ui_key_bindings.h"

#include <string>

void GameBoot::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    SoundRecipes::Register();
    RaftSceneContent::Register();
    eng::UIGallery::Register();
    StructureTemplates::Register(); // every structure kind's template
    DebrisContent::Register();      // drifting debris, the special box
    HandToolsContent::Register();   // tools in hand, the hook, the rod, their effects
    StructureSample::Register();    // the look-only scene "raft-sample"
    CraftingModels::Register();     // fire, glow, goods and crop stages
    CreatureContent::Register();    // the shark and the octopus
    GuideContent::Register();       // the guide's arrows in the world
    Quill::FrameworkWindows::Register(); // the window framework's own windows, scene "ui-windows"
    ShopScreens::Register();             // the shop, the offers, the daily bonus, the about screen
    // The save store rebuilds the raft through the loader and clears the tool in hand on a
    // death reset; saved chests fill when their structure loads.
    StructureLoader::Install();
    GameStore::Install();
    StructureLoader::GetHooks().loadChest = &Chest::LoadInto;
    StructureLoader::GetHooks().loadChestTool = &Chest::LoadToolInto;
    // The sailing raft on a rebuilt shipway, and the raft's axe felling a ripe palm.
    DockCtrl::Models = VesselModels::Templates();
    StructureLoader::GetHooks().showBoat = [](eng::GameObject& shipway) { DockCtrl::On(shipway).OnCraftRaft(); };
    TreeCtrl::InstallRaftChop();
    SailScreens::Register();
    UIHub::OpenSeaChart = [](std::function<void()> onClosed) { return SeaChart::Open(std::move(onClosed)); };
    // The raft-building screen: each part made earns its experience, the crafted raft
    // goes on to the raft-upgrade screen.
    UIHub::OpenSail = [] {
        if (eng::World::Current().Find("UISail")) return;
        eng::GameObject* g = eng::GOTools::Instantiate(SailScreens::SAIL);
        UISail* ui = g ? g->GetComponent<UISail>() : nullptr;
        if (!ui) return;
        auto xp = [](int count) { GameStore::AddXP(static_cast<float>(count * XPStore::GetXP(XPEvent::MAKE))); };
        ui->OnGoBack.Add(xp);
        ui->OnCompose.Add(xp);
        ui->OnCraft.Add([] { UIHub::Current().ToUIUpgrade(); });
    };
    // Saved production queues and crop plots fill when their structure loads.
    StructureLoader::GetHooks().loadQueue = &ComposeQueue::LoadInto;
    // A purifier rebuilt before the last water lesson is the one the lessons point at.
    StructureLoader::GetHooks().guideStepDone = [](int step) { return NoviceGuide::HasStep(step); };
    StructureLoader::GetHooks().setWaterPurifier = [](eng::GameObject& purifier) {
        if (GameManager* gm = GameManager::Instance()) gm->SetWaterPurifier(&purifier);
    };
    StructureLoader::GetHooks().loadPlantation = &Plantation::LoadInto;
    // Using a production structure opens its production screen, a crop plot its crop screen.
    BuildMode::UseHook() = [](eng::GameObject& structure, int sid) {
        if (ComposeQueue* q = structure.GetComponent<ComposeQueue>()) {
            if (sid == Sid::WATER_PURIFIER) FlurryKey::FlurryLogEvent(FlurryKey::WATER, FlurryKey::WATER_OPEN);
            UIHub::Current().ShowCom(q);
            return true;
        }
        if (Plantation* p = structure.GetComponent<Plantation>()) {
            UIHub::Current().OpenPlantation(sid, p);
            return true;
        }
        return false;
    };
    FlowScenes::Register();
    FlowConsole::Register();
    eng::Application::AddDumpSection("tables", &TableStores::Dump);
    ControlsConsole::Register();
    UIKeyBindings::Register();
    // The render quality follows the device's grade (and the `quality` setting).
    GlobalDefine::QualityChanged.Add([](int grade) { QualityLevels::Apply(grade); });
    QualityLevels::Apply(GlobalDefine::QualityGrade());
    // What the hub has open and its action buttons, for state dumps and the tests that read them.
    eng::Application::AddDumpSection("hub", [] {
        nlohmann::json j = nlohmann::json::object();
        if (const auto* log = dynamic_cast<const ScreenLog*>(&UIHub::Current())) {
            j["open"] = log->open();
            j["hints"] = log->hints();
            j["banner"] = log->banner();
            j["drowning"] = log->drowning();
            const ActionButtons& b = log->buttons();
            j["main"] = ActionButtons::MainModeName(b.mainMode());
            j["vice"] = ActionButtons::ViceModeName(b.viceMode());
            j["icon"] = b.icon();
            j["power"] = b.power;
            j["holo"] = b.holo;
            j["tool"] = {{"index", log->toolIndex()}, {"iid", log->toolId()}, {"hp", log->toolHP()}};
            j["selected"] = log->selectedIndex();
            j["itemBanner"] = {{"iid", log->bannerIid()}, {"num", log->bannerNum()}};
            j["gold"] = log->gold();
            j["drowningCue"] = RaftControlsHud::DrowningCueShown();
        } else if (const auto* ui = dynamic_cast<const UIManager*>(&UIHub::Current())) {
            j["open"] = ui->open();
            j["hints"] = ui->hints();
            j["banner"] = ui->dayNight();
            j["drowning"] = ui->drowning();
            const ActionButtons& b = ui->buttons();
            j["main"] = ActionButtons::MainModeName(b.mainMode());
            j["vice"] = ActionButtons::ViceModeName(b.viceMode());
            j["icon"] = b.icon();
            j["power"] = b.power;
            j["holo"] = b.holo;
            j["tool"] = {{"index", ui->toolIndex()}, {"iid", ui->toolID()}, {"hp", ui->toolHP()}};
            j["selected"] = ui->selectedIndex();
            j["itemBanner"] = {{"iid", ui->bannerIid()}, {"num", ui->bannerNum()}};
            j["gold"] = QuillPref::GetUserCoins();
            j["drowningCue"] = RaftControlsHud::DrowningCueShown();
        }
        if (GameManager* gm = GameManager::Instance()) {
            const eng::GameObject* held = gm->toolObject();
            j["hand"] = {{"object", held ? held->name() : std::string()},
                         {"gun", gm->HookGun && gm->HookGun->activeSelf()},
                         {"water", gm->hasWater()},
                         {"swings", gm->swings()},
                         {"strikes", gm->strikes()}};
        }
        return j;
    });
    // The guide: the steps learnt, the current crafting lesson, and in the raft scene the
    // arrows in the world, the purifier they point at and where the castaway stands.
    eng::Application::AddDumpSection("guide", [] {
        nlohmann::json j;
        const auto& steps = NoviceGuide::Steps();
        j["steps"] = steps ? nlohmann::json(*steps) : nlohmann::json(nullptr);
        j["first"] = NoviceGuide::IsFirst();
        j["novice"] = NoviceGuide::IsNovice();
        j["showSpear"] = NoviceGuide::ShowSpear();
        j["lesson"] = NoviceGuide::GetStep();
        j["arrows"] = nlohmann::json::array();
        GameManager* gm = GameManager::Instance();
        if (!gm) return j;
        auto at = [](const eng::GameObject* g) {
            const glm::vec3 p = g->transform().position();
            return nlohmann::json{p.x, p.y, p.z};
        };
        for (const eng::GameObject* a : {gm->waterArrow(), gm->comArrow()})
            if (a && !a->destroyed())
                if (const Arrow* arrow = a->GetComponent<Arrow>()) j["arrows"].push_back({{"step", arrow->step()}, {"position", at(a)}});
        const eng::GameObject* purifier = gm->WaterPurifier();
        j["purifier"] = purifier ? at(purifier) : nlohmann::json(nullptr);
        if (const eng::GameObject* p = gm->PlayerTrans.get()) {
            j["player"] = at(p);
            const glm::vec3 f = p->transform().forward();
            j["facing"] = {f.x, f.y, f.z};
        }
        j["fakeWater"] = gm->fakeWater();
        return j;
    });
    // What the raft HUD shows, read as a player would.
    eng::Application::AddDumpSection("hud", [] {
        if (const UIModel* island = UIModel::Instance()) return island->Describe();
        const UIManager* ui = UIManager::Instance();
        return ui ? nlohmann::json::parse(ui->DescribeJson()) : nlohmann::json(nullptr);
    });
    SpineConsole::Register();
    InventoryConsole::Register();
    CraftingConsole::Register();
    GuideConsole::Register();
    TextConsole::Register();
    HudConsole::Register();
    PlatformBoot::Register();
    Screens::Install();
    InventoryScreens::Install();
    CraftingScreens::Install();
    GameFlow::StopRecordClocks = [] {
        for (ComposeQueue* q : ComposeQueue::All()) q->CancelInvoke();
        for (Plantation* p : Plantation::All()) p->CancelInvoke();
    };
    BuildConsole::Register();
    // Build mode's state, for the tests that read state dumps.
    eng::Application::AddDumpSection("build", [] {
        nlohmann::json j = nlohmann::json::object();
        BuildMode* bm = BuildMode::Instance();
        j["view"] = bm && bm->InBuildView();
        j["arrived"] = bm && bm->Arrived();
        if (!bm) return j;
        j["layer"] = bm->Layer();
        j["borders"] = bm->Borders().size();
        if (eng::GameObject* hand = bm->Hand()) {
            const StctCtrl* c = hand->GetComponent<StctCtrl>();
            const glm::vec3 p = bm->HandPos();
            j["hand"] = {{"sid", bm->Sid()}, {"no", c ? c->No() : 0}, {"mode", bm->Mode()},
                         {"fits", bm->HandFits()}, {"position", {p.x, p.y, p.z}}};
        }
        if (eng::GameObject* cam = bm->BuildCam()) {
            const glm::vec3 p = cam->transform().position();
            j["camera"] = {p.x, p.y, p.z};
        }
        return j;
    });
    OceanConsole::Register();
    CreatureConsole::Register();
    ActionConsole::Register();
    IslandsConsole::Register();
    ShopConsole::Register();
    // The hub opens the shop side's screens: the shop from the HUD's coin button, the daily
    // bonus (the special offer after it while an offer runs) and the special-offer screen.
    UIManager::ScreenHooks& screens = UIManager::Screens();
    if (!screens.store)
        screens.store = [] {
            ShopOpener::OpenStore(true, [] {
                if (UIManager* ui = UIManager::Instance()) {
                    ui->CloseScreen("store");
                    ui->ExitPanel();
                }
            });
        };
    // Each tells the hub when it has gone, however it closed, so the hub's list of open
    // screens stays true (a special offer closes itself when the offers end).
    auto closed = [](const char* name) {
        return [name] {
            if (UIManager* ui = UIManager::Instance()) ui->CloseScreen(name);
        };
    };
    if (!screens.dailyBonus)
        screens.dailyBonus = [closed](bool offerAfter) {
            ShopOpener::OpenDailyBonus([closed, offerAfter] {
                closed("daily-bonus")();
                if (UIManager* ui = UIManager::Instance(); ui && offerAfter) ui->OpenSpecialOffer();
            });
        };
    if (!screens.specialOffer)
        screens.specialOffer = [closed] {
            // No offer period runs: nothing opens, and the hub forgets it at once.
            if (!ShopOpener::OpenSpecialOffer(closed("special-offer"))) closed("special-offer")();
        };
    if (!screens.about)
        screens.about = [closed] {
            if (!ShopOpener::OpenAbout(closed("about"))) closed("about")();
        };
}

bool GameBoot::Start(eng::Application& app) {
    Register();
    // Texts first: every screen shows them.
    Texts::Init();
    Texts::ApplyStartLanguage(Texts::Parse(app.options().language));
    // Mouse buttons are named in the player's language wherever a binding is shown.
    BindingStore::MouseWords = [](eng::MouseButton b) {
        switch (b) {
        case eng::MouseButton::Left: return Texts::Get("key.mouse_left");
        case eng::MouseButton::Right: return Texts::Get("key.mouse_right");
        case eng::MouseButton::Middle: return Texts::Get("key.mouse_middle");
        default: return std::string();
        }
    };
    SettingsStore::Init();
    PlatformBoot::Attach(app);
    const std::string first = app.options().startScene.empty() ? Scene::START : app.options().startScene;
    if (!eng::SceneManager::Exists(first)) return false;
    app.world().scenes().LoadNow(first);
    return true;
}

void GameBoot::ShowNotice(eng::StoreNotice notice) {
    const std::string id = SaveNotice::Text(notice);
    eng::Log::Info("told the player: " + Texts::Get(id));
    UIHub::Current().ShowHint(id);
}
