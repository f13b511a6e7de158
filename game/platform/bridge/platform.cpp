// Platform facade: purchase delivery, advertisements through the plugin, screenshots.
#include "game/platform/bridge/platform.h"

#include "engine/app/script_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/platform/offers/offer_periods.h"
#include "game/platform/quill_pref.h"
#include "game/platform/sdk/plugin_host.h"

#include <chrono>
#include <utility>
#include <vector>

namespace {

struct Offer {
    const char* sku;
    std::vector<std::pair<int, int>> items; // iid, amount
    int coins;
};

const std::vector<Offer>& Offers() {
    static const std::vector<Offer> kOffers = {
        {"special_01", {{4001, 2}, {4012, 3}, {4003, 1}, {3001, 1}, {1001, 99}, {1002, 99}, {1003, 50}}, 150},
        {"special_02",
         {{4001, 3}, {4012, 5}, {4008, 1}, {4007, 1}, {3001, 1}, {1003, 99}, {2018, 3}, {1009, 99}, {2006, 20}, {2014, 20}},
         0},
    };
    return kOffers;
}

void Say(const std::string& text) {
    if (GameCallSDK::hooks().showText) GameCallSDK::hooks().showText(text, 2.0f);
}

eng::Routine ScreenshotRoutine(std::function<void()> onStart, std::function<void(const std::string&)> onFinish) {
    if (onStart) onStart();
    co_await eng::WaitFrames{1}; // the frame is drawn in full first
    const auto& hook = eng::ScriptRunner::GetScreenshotHook();
    if (!hook) {
        eng::Log::Warning("screenshot not taken: nothing is drawn in this run");
        co_return;
    }
    if (Platform::persistentDataPath.empty()) {
        eng::Log::Warning("screenshot not taken: no data folder");
        co_return;
    }
    const std::string path = Platform::persistentDataPath + "/" + Platform::ScreenshotName();
    hook(path, [path, onFinish](bool ok) {
        if (!ok) {
            eng::Log::Warning("screenshot " + path + " could not be written");
            return;
        }
        if (onFinish) onFinish(path);
    });
}

} // namespace

Platform& Platform::Get() {
    if (!mInstance) eng::World::Current().CreateObject("Platform")->AddComponent<Platform>();
    return *mInstance.get();
}

void Platform::Awake() {
    if (mInstance && mInstance.get() != this) {
        world().Destroy(&gameObject());
        return;
    }
    mInstance = this;
    world().DontDestroyOnLoad(&gameObject());
}

void Platform::OnDestroy() {
    if (mInstance.get() == this) mInstance.reset();
}

eng::Event<const std::string&>& Platform::PurchaseListeners() {
    static eng::Event<const std::string&> e;
    return e;
}

eng::Event<>& Platform::ExitClosedListeners() {
    static eng::Event<> e;
    return e;
}

int Platform::RegisterOnPurchaseListener(std::function<void(const std::string&)> listener) {
    return PurchaseListeners().Add(std::move(listener));
}
void Platform::UnRegisterOnPurchaseListener(int token) { PurchaseListeners().Remove(token); }
int Platform::RegisterFullScreenExitClosedListener(std::function<void()> action) {
    return ExitClosedListeners().Add(std::move(action));
}
void Platform::UnRegisterFullScreenExitClosedListener(int token) { ExitClosedListeners().Remove(token); }

void Platform::AddCoinsAndTell(int coins, const std::string& sku) {
    QuillPref::AddCoins(coins);
    PurchaseListeners().Invoke(sku);
}

void Platform::OnPurchaseSuccess(const std::string& sku) {
    for (const Offer& o : Offers()) {
        if (sku != o.sku) continue;
        for (const auto& [iid, num] : o.items) NewInvStore::AddToStoreBag(iid, num);
        if (o.coins) QuillPref::AddCoins(o.coins);
        OfferPeriods::UpdateSpecialType();
        return;
    }
    if (sku == "gold_199" || sku == "gold_499" || sku == "gold_999") return; // paid packs credit nothing
    if (sku != "gold_1999" && sku != "gold_4999" && sku != "gold_9999") {
        eng::Log::Warning("purchase of an unknown SKU \"" + sku + "\" ignored");
        return;
    }
    if (PurchaseListeners().Empty()) return; // the coin packs are sold only in the shop
    if (sku == "gold_1999") {
        if (FreePack && FreePack()) AddCoinsAndTell(40, sku);
        else Say("过一会再来吧 !"); // "come back a bit later"
        return;
    }
    GameCallSDK* sdk = GameCallSDK::Instance();
    if (!sdk) {
        eng::Log::Warning("purchase " + sku + ": no SDK bridge for its video");
        return;
    }
    if (sku == "gold_4999") {
        sdk->UniversalAds(sku, [] { AddCoinsAndTell(200, "gold_4999"); });
        return;
    }
    sdk->UniversalAds(sku, [] {
        int count = eng::Prefs::GetInt("Gold500", 0) + 1;
        OnGold500Changed.Invoke(count);
        if (count > 1) {
            AddCoinsAndTell(500, "gold_9999");
            count = 0;
            OnGold500Changed.Invoke(count);
        }
        eng::Prefs::SetInt("Gold500", count);
    });
}

int Platform::GetBonusAlreadyGot() { return eng::Prefs::GetInt("BonusCount", -1); }

long long Platform::GetServerTime() {
    return PluginHost::Call("ServerTime", -1LL, [](VendorPlugin& p) { return p.ServerTime(); });
}

bool Platform::IsFullScreenSmallReady() { return AdSetting::IsOn(); }

bool Platform::IsFullScreenSmallShowing() {
    return PluginHost::Call("IsFullScreenSmallShowing", false, [](VendorPlugin& p) { return p.IsFullScreenSmallShowing(); });
}

bool Platform::IsVideoReady() {
    if (!AdSetting::IsOn()) return false;
    return PluginHost::Call("IsVideoReady", false, [](VendorPlugin& p) { return p.IsVideoReady(); });
}

void Platform::ShowVideoAd() {
    if (!AdSetting::IsOn()) {
        eng::Log::Info("advertisements are off: no video");
        return;
    }
    PluginHost::Run("ShowVideoAd", [](VendorPlugin& p) { p.ShowVideoAd(); });
}

void Platform::ShowFullScreenSmall() {
    if (!AdSetting::IsOn()) return;
    PluginHost::Run("ShowFullScreenSmall", [](VendorPlugin& p) { p.ShowFullScreenSmall(); });
}

void Platform::HideFullScreenSmall() {
    PluginHost::Run("HideFullScreenSmall", [](VendorPlugin& p) { p.HideFullScreenSmall(); });
}

void Platform::FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value) {
    eng::Log::Info("analytics " + title + " / " + name + " / " + value);
}

void Platform::Rating() {
    eng::Log::Info("Rating");
    if (eng::World::HasCurrent()) Get();
}

std::string Platform::ScreenshotName() {
    using namespace std::chrono;
    // 100-ns ticks since 1601-01-01 UTC; 1970 is 11644473600 s later.
    const long long ticks = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100 +
                            11644473600LL * 10000000LL;
    return std::to_string(ticks) + ".png";
}

void Platform::TakeScreenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish) {
    Get().StartRoutine(ScreenshotRoutine(std::move(onStart), std::move(onFinish)));
}

void Platform::HideFullScreenSmallFromAndroid(const std::string& /*text*/) {
    eng::Log::Info("HideFullScreenSmallFromAndroid");
    ExitClosedListeners().Invoke();
}

void Platform::VideoClosed(const std::string& /*text*/) {
    // Once per video: a repeated close message pays nothing.
    if (!OnVideoClosed) return;
    auto done = std::move(OnVideoClosed);
    OnVideoClosed = nullptr;
    done();
}
