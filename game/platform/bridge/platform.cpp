// Platform facade: purchase delivery, advertisements through the plugin, screenshots.
#include "game/platform/bridge/platform.h"

#include "engine/app/script_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/sdk/plugin_host.h"

#include <charconv>
#include <chrono>

namespace {

// Links game code with purchase delivery, the daily bonus, plugin advertisements and screenshots.
// Purchases go out through the Delivery callback, bonus progress lives in preferences, and the
// plugin's close messages come back through VideoClosed and HideFullScreenSmallFromAndroid.
// Delivery, LocalDay and persistentDataPath have to be filled from outside first; until then the
// operations that need them log or return early. The component instance is there to run this
// screenshot routine, whose onStart runs before the one-frame wait so that its changes are in the
// picture.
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
    // The callback holds its own copies of path and onFinish, so it still works if the hook calls
    // it after this routine has ended.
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
    // Built on the first call, so registration does not depend on the order in which static
    // objects are initialised.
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

// Without a Delivery the SKU is dropped after the warning, not queued for later. Purchase
// listeners are not called from here; that takes a separate TellPurchaseListeners call.
void Platform::OnPurchaseSuccess(const std::string& sku) {
    if (!Delivery) {
        eng::Log::Warning("purchase " + sku + " not delivered: nothing takes purchases");
        return;
    }
    Delivery(sku);
}

int Platform::GetBonusAlreadyGot() { return eng::Prefs::GetInt("BonusCount", -1); }

int Platform::GetBonusCount() {
    if (!LocalDay) return -1;
    const long long today = LocalDay();
    const std::string text = eng::Prefs::GetString("BonusTime", "0");
    long long last = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), last);
    // The whole text must be a number: "12x" parses as 12 but stops before the x, and an empty
    // text sets ec, so both are refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        eng::Log::Warning("Platform : \"BonusTime\" holds " + eng::Log::Excerpt(text) +
                          ", not a day ; the daily bonus starts again at its first day");
        return 0;
    }
    if (last == today) return -1;
    const int got = GetBonusAlreadyGot();
    // With today 738000, "BonusTime" 737999 and "BonusCount" 4, the result is 5. The lower bound
    // refuses the -1 that stands for no bonus yet, and the upper one keeps got + 1 from
    // overflowing.
    if (last == today - 1 && got >= 0 && got < 1000000) return got + 1;
    return 0; // the first bonus ever, a missed day, or a clock set back
}

void Platform::SetBonusCount() {
    // The count is worked out before anything is stored, because a "BonusTime" of today makes
    // GetBonusCount return -1. That same -1 makes a second call on one day change nothing, and it
    // also covers an empty LocalDay, which would throw if called below.
    const int count = GetBonusCount();
    if (count < 0) return;
    eng::Prefs::SetInt("BonusCount", count);
    eng::Prefs::SetString("BonusTime", std::to_string(LocalDay()));
}

long long Platform::GetServerTime() {
    return PluginHost::Call("ServerTime", -1LL, [](VendorPlugin& p) { return p.ServerTime(); });
}

// Answers from the setting alone; unlike IsVideoReady, it does not ask the plugin.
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
    // Not tied to the setting, so an advertisement already showing can still be hidden after
    // advertisements are switched off.
    PluginHost::Run("HideFullScreenSmall", [](VendorPlugin& p) { p.HideFullScreenSmall(); });
}

void Platform::FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value) {
    eng::Log::Info("analytics " + title + " / " + name + " / " + value);
}

void Platform::Rating() {
    eng::Log::Info("Rating");
    // Get creates the object in the current world when it is missing, hence the check first.
    if (eng::World::HasCurrent()) Get();
}

std::string Platform::ScreenshotName() {
    using namespace std::chrono;
    // 100-ns ticks since 1601-01-01 UTC; 1970 is 11644473600 s later.
    const long long ticks = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100 +
                            11644473600LL * 10000000LL;
    // One second after the start of 1970 gives 10000000 + 116444736000000000, so the name is
    // "116444736010000000.png".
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
    // Taken out and cleared before it runs, so that the callback can set a new OnVideoClosed for
    // the next video; clearing afterwards would erase that one.
    auto done = std::move(OnVideoClosed);
    OnVideoClosed = nullptr;
    done();
}
