// SDK bridge: advertisement placements, the banner, the periodic interstitial, the icon
// advertisement, rewarded videos, the rating page and the covering-screen protocol.
#include "game/platform/bridge/game_call_sdk.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/bridge/ads_id.h"
#include "game/platform/bridge/mask_mgr.h"
#include "game/platform/bridge/pos_json.h"
#include "game/platform/platform_texts.h"

#include <cmath>

// ---- Rewarded videos and interstitials ----

void GameCallSDK::UniversalAds(const std::string& /*adsId*/, std::function<void()> reward) {
    const std::vector<std::string> state = CallSDKReturnString("50");
    if (state[0] != "1") {
        if (hooks().showText) hooks().showText(PlatformTexts::Get(PlatformTexts::NO_AD), 2.0f);
        return;
    }
    mUniversalAdsAction = std::move(reward);
    if (!CallSDK("50")) mUniversalAdsAction = nullptr; // never shown, so never paid
}

void GameCallSDK::Ads(const std::string& adsID) {
    if (IsOn(CallSDKReturnString(adsID))) CallSDK(adsID);
}

void GameCallSDK::AdsSea(const std::string& adsID) {
    const std::vector<std::string> state = CallSDKReturnString(adsID);
    if (IsOn(state)) CallSDK(adsID);
    // A failed query reads ["0"] with no field 1, and 0 or less would fire every frame:
    // the interval only changes to a usable one.
    if (std::optional<float> s = Seconds(state, 1)) updateAdsTime = *s;
}

void GameCallSDK::Placement(const char* code, const char* logLine) {
    if (!IsOn(CallSDKReturnString(code))) return;
    eng::Log::Info(logLine);
    CallSDK(code);
}

void GameCallSDK::GoToCoins() { Placement(ADsID::GoToCoins, "金币界面插屏"); }
void GameCallSDK::GoToSupply() { Placement(ADsID::GoToSupply, "补给界面插屏"); }
void GameCallSDK::GoToResources() { Placement(ADsID::GoToResources, "资源界面插屏"); }
void GameCallSDK::GoToTool() { Placement(ADsID::GoToTool, "工具界面插屏"); }
void GameCallSDK::GoToStock() { Placement(ADsID::GoToStock, "库存界面插屏"); }
void GameCallSDK::GoToStop() { Placement(ADsID::GoToStop, "暂停界面插屏"); }
void GameCallSDK::GoToBuild() { Placement(ADsID::GoToBuild, "建筑界面插屏"); }
void GameCallSDK::GoToGameOver() { Placement(ADsID::GoToGameOver, "游戏结束界面插屏"); }
void GameCallSDK::GoToPlayGame() { Placement(ADsID::GoToPlayGame, "重新开始游戏界面插屏"); }
void GameCallSDK::GoToFirst() { Placement(ADsID::GoToFirst, "首次插屏"); }
void GameCallSDK::InformationBoard() { Ads(ADsID::InformationBoard); }

void GameCallSDK::KaiPing() {
    if (!IsOn(CallSDKReturnString(ADsID::KaiPing))) return;
    CallSDK(ADsID::KaiPing);
    if (eng::Prefs::GetInt("KaiPingNumber", 0) == 0) {
        eng::Prefs::SetInt("KaiPingNumber", 1);
        CallSDKGameProgress("KaiPingNumber");
    }
    CallSDKGameProgress("KaiPingTimes");
}

float GameCallSDK::WaiteTimeAds(const std::string& ads) {
    return Seconds(CallSDKReturnString(ads), 1).value_or(0.0f);
}

void GameCallSDK::HookThrown() {
    ++hookCount;
    if (hookCount % 10 != 0) return;
    if (CallSDKReturnString("303")[0] == "1") Ads("160");
}

// ---- Icon advertisement ----

namespace {

// A widget's rectangle in screen pixels: top-left and bottom-right with y measured up
// from the bottom of the screen, as the plugin places its views.
bool PixelCorners(const eng::UIWidget* w, glm::vec3& topLeft, glm::vec3& bottomRight) {
    if (!w) return false;
    const eng::UIRect r = w->ScreenRect();
    if (r.empty()) return false;
    const float k = eng::UIRoot::pixelsPerUnit();
    const float h = static_cast<float>(eng::UIRoot::screenPixels().y);
    topLeft = {r.x * k, h - r.y * k, 0.0f};
    bottomRight = {r.right() * k, h - r.bottom() * k, 0.0f};
    return true;
}

} // namespace

void GameCallSDK::ShowAds(const std::string& adsid, const eng::UIWidget* Adicon, const std::string& sceneName,
                          float alpha, const std::string& btnName) {
    ShowAds(adsid, Adicon, nullptr, false, sceneName, alpha, btnName);
}

void GameCallSDK::ShowAds(const std::string& adsid, const eng::UIWidget* Adicon, const eng::UIWidget* button,
                          bool showButton, const std::string& sceneName, float /*alpha*/, const std::string& btnName) {
    glm::vec3 tl, br;
    if (!PixelCorners(Adicon, tl, br)) {
        eng::Log::Info("icon advertisement " + adsid + ": its widget is missing or hidden");
        return;
    }
    corners_ngui[0] = tl;
    corners_ngui[1] = br;
    const float screenH = static_cast<float>(eng::UIRoot::screenPixels().y);
    PosJson pos;
    pos.width = std::trunc(br.x - tl.x);
    pos.height = std::trunc(tl.y - br.y);
    pos.x = std::trunc(tl.x);
    pos.y = std::trunc(screenH - tl.y);
    pos.alpha = 0.1;
    pos.scene_name = sceneName;
    // Only "1" shows the icon ("3", which other placements accept, does not).
    if (CallSDKReturnString(adsid)[0] != "1") return;
    if (!button) {
        CallSDK(adsid, {pos.ToJson()});
        return;
    }
    glm::vec3 btl, bbr;
    if (!showButton || !PixelCorners(button, btl, bbr)) {
        eng::Log::Info("------------->>>>>>>不展示详情按钮");
        CallSDK(adsid, {pos.ToJson()});
        return;
    }
    ButtonPosJson bp;
    bp.btn_width = std::trunc(bbr.x - btl.x);
    bp.btn_height = std::trunc(btl.y - bbr.y);
    bp.btn_x = std::trunc(btl.x);
    bp.btn_y = std::trunc(screenH - btl.y);
    bp.btn_alpha = 1.0f;
    bp.btn_name = btnName;
    if (bp.btn_name.empty())
        if (const auto* s = dynamic_cast<const eng::UISprite*>(button)) bp.btn_name = s->spriteName();
    CallSDK(adsid, {pos.ToJson(), bp.ToJson()});
}

// ---- Banner ----

void GameCallSDK::TimeManager() {
    const double now = eng::Time::realtimeSinceStartup();
    if (now - lastInterval <= updateInterval) return;
    lastInterval = now;
    OpenBanner();
}

void GameCallSDK::OpenBanner() {
    if (!isADsOpen || opened) return;
    // Until the answer says otherwise, ask again in 15 s: a plugin that never answers
    // would otherwise be asked on every frame.
    updateInterval = 15.0f;
    if (!AdSetting::IsOn()) return;
    SendQueryStateID(ADsID::OpenBannerBottom, [this](const Data& d) { Banner(d); });
}

void GameCallSDK::Banner(const Data& data) {
    if (IsOn(data.state)) {
        CallSDK(ADsID::OpenBannerBottom);
        updateTime = Seconds(data.timeInterval).value_or(15.0f);
        closedUpdateTime = Seconds(data.act).value_or(0.0f);
        updateInterval = updateTime;
    } else {
        updateTime = updateInterval = 15.0f;
    }
}

void GameCallSDK::CloseBanner() {
    if (!isADsOpen) return;
    index = 0;
    OpenBannerNow = true;
    opened = true;
    CallSDK(ADsID::CloseBanner);
}

void GameCallSDK::AllowBanner() {
    index = -1;
    opened = false;
}

// ---- Periodic interstitial ----

void GameCallSDK::StartFifty() {
    if (eng::Prefs::GetInt("CheckFirstInGame", 0) == 0) return;
    fiftyTime += eng::Time::deltaTime();
    if (fiftyTime < waiteTime) return;
    SendQueryStateID(ADsID::InsertAD_01, [this](const Data& d) { Fifty(d); });
    fiftyTime = 0.0f;
    startTime = true;
    eng::Log::Info("50s显示一次广告");
}

void GameCallSDK::Fifty(const Data& data) {
    if (!IsOn(data.state)) return;
    if (std::optional<float> s = Seconds(data.timeInterval)) waiteTime = *s;
    if (!AdSetting::IsOn()) return; // switched off while the answer was on its way
    const float before = eng::Time::timeScale();
    MaskMgr::Show();
    eng::Time::SetTimeScale(0.0f);
    if (!CallSDK(ADsID::InsertAD_01)) {
        // Never shown, so no close will come.
        MaskMgr::Hide();
        eng::Time::SetTimeScale(before);
        startTime = false;
        return;
    }
    if (!mPausedForAd) mScaleBeforeAd = before;
    mPausedForAd = true;
    mPausedAt = eng::Time::unscaledTime();
}

void GameCallSDK::ResumeAfterAd() {
    MaskMgr::Hide();
    if (!mPausedForAd) return; // a close nobody waited for changes no time scale
    mPausedForAd = false;
    // Back to the scale in force before the advertisement (build mode and the pause
    // screen keep theirs), unless something else set one meanwhile.
    if (eng::Time::timeScale() == 0.0f) eng::Time::SetTimeScale(mScaleBeforeAd);
}

void GameCallSDK::StartADsTimer() {
    mDelayADsTimer = mTimers.AddTimer(4000, 0, [this] { DelayToOpenADs(); });
}

void GameCallSDK::DelayToOpenADs() {
    mISOpen = true;
    mTimers.RemoveTimer(mDelayADsTimer);
    eng::Prefs::SetInt("CheckFirstInGame", 1);
}

// ---- Rating page and purchases through the plugin ----

void GameCallSDK::EvaluatePanel(std::function<void()> done) {
    CallSDK("907");
    mEvaluateAction = std::move(done);
    isEvaluate = true;
}

void GameCallSDK::BuyGems(const std::string& state, const std::string& id, std::function<void()> buy) {
    if (state != "0") return;
    mBuyAction = std::move(buy);
    CallSDK(id);
}

void GameCallSDK::CallSDKAction(std::function<void()> closeUI, const std::string& funcName) {
    mCloseUI = std::move(closeUI);
    CallSDK(funcName, {funcName});
}

// ---- Screens that cover the game ----

void GameCallSDK::CoverShown(bool closeBanner) {
    CallSDK("906");
    startAdsState = false;
    if (closeBanner) CloseBanner();
}

void GameCallSDK::CoverHidden() {
    if (GetState("304")[0] == "1") startAdsState = true;
}

void GameCallSDK::StartScreenShown() {
    CallSDK("906");
    startAdsState = false;
    CallSDK("1007");
    isMain = true;
}

void GameCallSDK::StartScreenHidden() {
    CoverHidden();
    if (GetState("305")[0] == "1") CallSDK("1008");
    // The start screen is gone whatever the plugin says: the Escape key may pause again.
    isMain = false;
}
