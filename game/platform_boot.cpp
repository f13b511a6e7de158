// Platform layer set-up.
#include "game/platform_boot.h"

#include "game/ui/screens/dialog_manager.h"

#include "engine/app/application.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/core/ids/scene.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/platform/bridge/mask_mgr.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/offers/ad_pacing.h"
#include "game/platform/offers/offer_periods.h"
#include "game/platform/offers/purchase_delivery.h"
#include "game/platform/platform_texts.h"
#include "game/platform/sdk/plugin_host.h"
#include "game/platform/sdk/scripted_plugin.h"
#include "game/platform/console/sdk_console.h"
#include "game/platform/sdk/ui_ad_panel.h"
#include "game/core/state/game_clock.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/text/texts.h"

#include <nlohmann/json.hpp>

bool PlatformBoot::UsePlugin(const std::string& name) {
    if (name == "stand-in") PluginHost::Install(std::make_unique<StandInPlugin>());
    else if (name == "scripted") PluginHost::Install(std::make_unique<ScriptedPlugin>());
    else return false;
    return true;
}

void PlatformBoot::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Until the dialogs exist, the bridge's pop-ups are the hub's one-line hints.
    GameCallSDK::Hooks& h = GameCallSDK::hooks();
    // The bridge's short messages: the raft HUD's hint line while the raft's hub is up
    // (one place for every message there), the text pop-up everywhere else; the hub's
    // hint log keeps them either way.
    if (!h.showText)
        h.showText = [](const std::string& text, float) {
            const bool raftHud = UIHub::IsInstalled();
            UIHub::Current().ShowHint(text);
            if (!raftHud) DialogManager::Get()->Show(text);
        };
    // The platform side's words come from the text table.
    if (!PlatformTexts::Installed())
        PlatformTexts::Install([](const std::string& id, const std::vector<std::string>& args) {
            return Texts::Format(id, args);
        });
    if (!h.loadFirstScene) h.loadFirstScene = [] { eng::World::Current().scenes().Load(Scene::START); };
    PurchaseDelivery::Install();
    // The daily bonus counts the days of the game's local clock.
    Platform::LocalDay = [] { return GameClock::LocalDay(); };
    SdkConsole::Register();
    eng::Application::AddDumpSection("sdk", [] {
        nlohmann::json j = nlohmann::json::object();
        VendorPlugin& plugin = PluginHost::Get();
        j["plugin"] = plugin.Name();
        j["ads"] = AdSetting::Text();
        j["specialType"] = OfferPeriods::specialType();
        j["specialTime"] = OfferPeriods::GetSpecialTime();
        j["lastPauseTime"] = AdPacing::lastPauseTime();
        j["mask"] = MaskMgr::IsShown();
        if (const GameCallSDK* sdk = GameCallSDK::Instance()) {
            j["initSucceeded"] = sdk->isInitSucced;
            j["hookCount"] = sdk->hookCount;
            j["isMain"] = sdk->isMain;
            j["periodicStopped"] = sdk->startTime;
            j["timedRunning"] = sdk->startAdsState;
            j["pausedForAd"] = sdk->pausedForAd();
            j["rewardWaiting"] = sdk->HasReward();
            j["companyName"] = sdk->companyName;
        }
        if (const auto* s = dynamic_cast<const StandInPlugin*>(&plugin)) {
            if (const UIAdPanel* p = s->panel(); p && !p->closed()) j["panel"] = {{"code", p->code()}, {"secondsLeft", p->secondsLeft()}};
            else j["panel"] = nullptr;
        }
        if (const auto* s = dynamic_cast<const ScriptedPlugin*>(&plugin)) j["sent"] = s->log();
        return j;
    });
}

void PlatformBoot::Attach(eng::Application& app) {
    app.preFrame.Add([](float) { GameCallSDK::DeliverMessages(); });
}
