// The only caller of the vendor plugin. Turns the game's requests into numbered commands
// and state queries, takes the plugin's result messages, and paces the advertisements:
// the bottom banner, the periodic interstitial, the timed interstitial while playing,
// the interstitial every tenth hook throw, the per-screen interstitials, the icon
// advertisement over a HUD widget, rewarded videos and the rating page.
//
// One instance lives for the whole run on the object "GameCallSDK" (the plugin addresses
// its messages to that name); a later one removes itself quietly. Everything runs on the
// main thread: plugin messages wait in the PluginInbox until DeliverMessages at the next
// frame boundary. Every message is untrusted: unknown codes are logged and ignored, JSON
// that is not the expected record is dropped, and numbers are range-checked.
// While the "advertisements" setting is off (AdSetting) no placement shows anything.
#pragma once

#include "engine/core/component.h"
#include "engine/core/timer_scheduler.h"
#include "engine/core/weak_ref.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class UIWidget;
}

class GameCallSDK : public eng::Component {
public:
    // The answer to an asynchronous state query.
    struct Data {
        std::string id, state, timeInterval, totalClickTime, act;
        // A JSON object whose five fields are all strings; anything else is refused, with
        // the reason in `why`.
        static std::optional<Data> Parse(std::string_view json, std::string* why);
    };
    using StateCallback = std::function<void(const Data&)>;

    // What the bridge asks of the screens; whoever builds them fills these in.
    struct Hooks {
        std::function<void(const std::string& text, float seconds)> showText; // short text pop-up
        std::function<void()> rereadRatingDelay; // the raft hub re-reads its rating prompt delay
        std::function<void()> loadFirstScene;    // the plugin's StartGame message
    };
    static Hooks& hooks();

    static GameCallSDK* Instance() { return mInstance.get(); }

    // ---- Transport (each call goes through PluginHost; a failure is logged) ----
    // Command: the first two entries of `obj` become the extras when it has exactly two,
    // the first alone when it has one; missing ones are "strNull". False when it was not
    // sent (advertisements off for an advertisement code, or the call failed).
    static bool CallSDK(const std::string& funcName, const std::vector<std::string>& obj = {});
    // State query split at each comma; ["0"] when the call fails, the answer is
    // unreasonable, or it is an advertisement code while advertisements are off.
    static std::vector<std::string> CallSDKReturnString(const std::string& funcName,
                                                        const std::vector<std::string>& obj = {});
    static void CallSDKGameProgress(const std::string& name, const std::string& v1 = "", const std::string& v2 = "",
                                    const std::string& v3 = "", const std::string& v4 = "");
    // Asynchronous query: `callback` (replacing an older one for the same code) runs once
    // with the answer.
    static void SendQueryStateID(const std::string& id, StateCallback callback);
    static bool IsWaiting(const std::string& id) { return listEvent().count(id) != 0; }
    // Main thread, between frames: every queued plugin message to its receiver.
    static void DeliverMessages();

    // Field 0 is "1" or "3".
    static bool IsOn(const std::vector<std::string>& state);
    static bool IsOn(const std::string& field0) { return field0 == "1" || field0 == "3"; }
    // Field `field` as seconds: none when missing, not a number or not above 0 (an
    // interval of 0 would fire every frame); otherwise clamped to 1 s .. one day.
    static std::optional<float> Seconds(const std::vector<std::string>& state, std::size_t field);
    static std::optional<float> Seconds(const std::string& text);
    static constexpr float kMinInterval = 1.0f;
    static constexpr float kMaxInterval = 86400.0f;
    // An interstitial that pauses the game and never reports its close is given up after
    // this many seconds of real time.
    static constexpr float kAdPauseLimit = 120.0f;

    // ---- What the game asks for ----
    // Rewarded video (every placement uses "50"): unless state "50" is "1" the pop-up
    // "暂无广告" ("hint.no_ad") shows and nothing is kept; otherwise `reward` runs once when the plugin
    // reports the video watched. A later request replaces a pending one.
    void UniversalAds(const std::string& adsId, std::function<void()> reward);
    // Interstitial `adsID` when its state is on.
    void Ads(const std::string& adsID);
    // The same, and the timed interstitial's interval becomes field 1 of the state.
    void AdsSea(const std::string& adsID);
    void GoToCoins();
    void GoToSupply();
    void GoToResources();
    void GoToTool();
    void GoToStock();
    void GoToStop();
    void GoToBuild();
    void GoToGameOver();
    void GoToPlayGame();
    void GoToFirst();
    void KaiPing(); // the splash interstitial, counted in "KaiPingNumber"
    void InformationBoard();
    // Icon advertisement over `Adicon` (its screen rectangle in pixels goes to the plugin);
    // only state field 0 "1" shows it. The second form adds an information button.
    void ShowAds(const std::string& adsid, const eng::UIWidget* Adicon, const std::string& sceneName, float alpha,
                 const std::string& btnName = "");
    void ShowAds(const std::string& adsid, const eng::UIWidget* Adicon, const eng::UIWidget* button, bool showButton,
                 const std::string& sceneName, float alpha, const std::string& btnName);
    // Field 1 of the state of `ads` in seconds; 0 when the plugin gives no usable
    // interval (callers then keep their own).
    float WaiteTimeAds(const std::string& ads);
    std::vector<std::string> GetState(const std::string& id) { return CallSDKReturnString(id); }
    // Bottom banner.
    void OpenBanner();
    void CloseBanner(); // a screen covers the game
    void AllowBanner(); // that screen went away: the banner timer may reopen it
    void Banner(const Data& data);
    void TimeManager();
    // Rating page; `done` runs when the plugin reports it finished.
    void EvaluatePanel(std::function<void()> done);
    // The platform side's delayed start of the periodic interstitial (4 s).
    void StartADsTimer();
    void DelayToOpenADs();
    void BuyGems(const std::string& state, const std::string& id, std::function<void()> buy);
    void CallSDKAction(std::function<void()> closeUI, const std::string& funcName);
    // One hook throw: every tenth asks for "160" when state "303" is "1".
    void HookThrown();

    // The protocol of the screens that cover the game.
    void CoverShown(bool closeBanner); // "906", timed interstitial off, banner closed if asked
    void CoverHidden();                // "304" "1": timed interstitial on
    void StartScreenShown();           // "906", timed off, "1007", isMain
    void StartScreenHidden();          // "304" as above; "305" "1": "1008"; isMain cleared

    // ---- Messages from the plugin ----
    void SDKCallGame(const std::string& message);
    void ThreadGetState(const std::string& json);
    void GetCompanyName(const std::string& name);
    void StartGame(const std::string& unused);

    // ---- State (screens read and set some of it) ----
    bool isADsOpen = true;
    bool opened = false; // a screen closed the banner; it stays closed until AllowBanner
    int index = -1;      // -1 lets the banner timer run
    bool OpenBannerNow = false;
    float updateTime = 15.0f;
    float updateInterval = 0.0f;
    double lastInterval = 0.0;
    float closedUpdateTime = 0.0f;
    float waiteTime = 50.0f;
    float fiftyTime = 0.0f;
    bool startTime = true; // the periodic interstitial timer is stopped
    float updateAdsTime = 60.0f;
    float laterAdsTime = 0.0f;
    bool startAdsState = false; // the timed interstitial runs
    int hookCount = 0;
    int showCount = 0; // advertisement icons asking to show
    bool isMain = true; // the start screen is up
    bool isInitSucced = false;
    bool isEvaluate = false;
    std::string companyName;
    glm::vec3 corners_ngui[2] = {glm::vec3(0.0f), glm::vec3(0.0f)}; // top-left, bottom-right
    Data dataMessage;
    static inline float timer = 0.0f; // a countdown on real time; timeDone at 0
    static inline bool timeDone = false;

    bool HasReward() const { return static_cast<bool>(mUniversalAdsAction); }
    bool pausedForAd() const { return mPausedForAd; }
    std::size_t pendingTimers() const { return mTimers.Count(); }
    static constexpr std::size_t kMaxCompanyName = 64; // bytes
    static constexpr std::size_t kMaxAnswer = 1024;    // bytes of a state answer

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::map<std::string, StateCallback>& listEvent();
    void OnStartUp(bool succeeded);
    void StartFifty();
    void Fifty(const Data& data);
    void ResumeAfterAd();
    void Placement(const char* code, const char* logLine);

    static inline eng::WeakRef<GameCallSDK> mInstance;
    std::function<void()> mUniversalAdsAction;
    std::function<void()> mEvaluateAction;
    std::function<void()> mInitAndroidAction;
    std::function<void()> mBuyAction;
    std::function<void()> mCloseUI;
    bool mISOpen = false;
    int mDelayADsTimer = 0;
    eng::TimerScheduler mTimers;
    bool mPausedForAd = false;
    float mScaleBeforeAd = 1.0f;
    double mPausedAt = 0.0;
};
