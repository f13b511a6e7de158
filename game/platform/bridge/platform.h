// The platform facade: purchases (delivered at once, there is no payment step), the
// daily-bonus counters, notifications, screenshots and device facts, with the answers
// the desktop gives (always online, no daily bonus, a capable device). The server time
// and the small full-screen advertisement and video come from the vendor plugin; the
// advertisements only while the "advertisements" setting is on.
//
// Class-wide operations; the one instance (object "Platform", made on first use, kept
// across scene loads) runs the screenshot routine.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <array>
#include <functional>
#include <string>

class Platform : public eng::Component {
public:
    static constexpr std::array<const char*, 8> coinSkus = {"gold_199",  "gold_499",  "gold_999",   "gold_1999",
                                                            "gold_4999", "gold_9999", "special_01", "special_02"};
    static constexpr std::array<int, 8> coinCount = {50, 130, 300, 40, 200, 500, 1, 1};
    static constexpr int XDAY = 86400;

    static Platform* Instance() { return mInstance.get(); }
    static Platform& Get();

    // ---- Purchases ----
    // Listeners are told the SKU after its coins were credited. Returns a token for the
    // matching UnRegister call.
    static int RegisterOnPurchaseListener(std::function<void(const std::string&)> listener);
    static void UnRegisterOnPurchaseListener(int token);
    static int RegisterFullScreenExitClosedListener(std::function<void()> action);
    static void UnRegisterFullScreenExitClosedListener(int token);
    static void Billing(const std::string& sku) { OnPurchaseSuccess(sku); }
    // Hands the SKU to the game's delivery (PurchaseDelivery fills `Delivery`).
    static void OnPurchaseSuccess(const std::string& sku);
    static inline std::function<void(const std::string&)> Delivery;
    static bool HasPurchaseListeners() { return !PurchaseListeners().Empty(); }
    static void TellPurchaseListeners(const std::string& sku) { PurchaseListeners().Invoke(sku); }

    // ---- Daily bonus ----
    // The day to collect today, counted from 0 since the run of consecutive days began
    // (the screen shows it modulo 7); -1 when today's was collected, or when there is no
    // local calendar. A missed day starts again at 0. Stored as "BonusCount" (the last
    // collected count, -1 before any) and "BonusTime" (the local day it was collected, as
    // text: whole days since year 1).
    static int GetBonusCount();
    static int GetBonusAlreadyGot();
    // Today's day was collected: it becomes the last collected count.
    static void SetBonusCount();
    // The local day number (days since year 1); filled at start-up from the game's clock.
    static inline std::function<long long()> LocalDay;

    // ---- Network and time ----
    static bool CheckNetworkAccess() { return true; }
    // Seconds from the vendor plugin; -1 when unknown.
    static long long GetServerTime();
    static long long GetTimeLeft() { return -1; }

    // ---- Advertisements ----
    static bool IsFullScreenSmallReady();
    static bool IsFullScreenSmallShowing();
    static bool IsAdsFree() { return false; }
    static bool IsVideoReady();
    // The video's end runs OnVideoClosed once.
    static void ShowVideoAd();
    static inline std::function<void()> OnVideoClosed;
    static void ShowFullScreenSmall();
    static void HideFullScreenSmall();
    static void ShowFullScreenExitSmall() {}
    static void ShowFeatureView() {}
    static void HideFeatureView() {}
    static void HideFakeLoading() {}
    static void ShowMoreGames() {}
    static void SetAdsFree() {}

    // ---- Notifications, sharing, analytics ----
    static void SetNotificationAlarm() {}
    static void SetNotificationStatus(bool /*on*/) {}
    static bool IsNotificationOn() { return true; }
    static void CreateBilling() {}
    static void ShareImage(const std::string& /*path*/, const std::string& /*text*/, const std::string& /*extra*/) {}
    static void ToastLong(const std::string& /*text*/) {}
    static void ToastShort(const std::string& /*text*/) {}
    static void FlurryLogEvent(const std::string& /*name*/) {}
    static void FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value);

    // ---- Device ----
    static std::string GetPhoneModel() { return "Desktop"; }
    // Memory figure in MB, the unit the device tier reads.
    static int GetPhoneMemory() { return 8192; }
    static int GetAPILevel() { return 33; }
    static void Rating();

    // ---- Screenshot ----
    // Where TakeScreenshot writes (the application's data folder; set by the executable).
    static inline std::string persistentDataPath;
    // Over two frames: onStart, then at the end of the frame the screen goes to
    // persistentDataPath/<file time>.png and onFinish gets the path. Without a picture
    // (headless runs, no folder) it logs why and onFinish is not called.
    static void TakeScreenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish);
    // The file name: the time as 100-ns ticks since 1601-01-01 UTC, then ".png".
    static std::string ScreenshotName();

    // ---- Messages from the plugin ----
    static void HideFullScreenSmallFromAndroid(const std::string& text);
    static void VideoClosed(const std::string& text);

    void Awake() override;
    void OnDestroy() override;

private:
    static eng::Event<const std::string&>& PurchaseListeners();
    static eng::Event<>& ExitClosedListeners();
    static inline eng::WeakRef<Platform> mInstance;
};
