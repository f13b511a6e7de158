// The desktop stand-in for the vendor plugin.
#include "game/platform/sdk/stand_in_plugin.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/platform/sdk/plugin_inbox.h"
#include "game/platform/platform_texts.h"
#include "game/platform/sdk/ui_ad_panel.h"

#include <chrono>

// Plays the vendor's side on the desktop: state queries read mAnswers, and commands that have a
// panel title open a UIAdPanel. PluginCall, ShowFullScreenSmall and ShowVideoAd all end in
// ShowPanel, which allows one panel at a time and gives it a callback that posts the close result
// to PluginInbox. PanelCode reads the weak mPanel and so decides whether a panel counts as up.
const std::string& StandInPlugin::Answer(const std::string& code) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kOff = "0";
    auto it = mAnswers.find(code);
    return it == mAnswers.end() ? kOff : it->second;
}

void StandInPlugin::PluginCall(const std::string& code, const std::string& a, const std::string& b) {
    if (Recording()) Record("PluginCall " + code + " " + a + " " + b);
    // A command is not checked against mAnswers, unlike the small full-screen advertisement and
    // the video, which need a "1".
    if (PanelTitle(code)) ShowPanel(code);
}

std::string StandInPlugin::PluginCallBackString(const std::string& code, const std::string& a, const std::string& b) {
    const std::string& answer = Answer(code);
    if (Recording()) Record("PluginCallBackString " + code + " " + a + " " + b + " = " + answer);
    return answer;
}

void StandInPlugin::getAndRe(const std::string& code, const std::string& a, const std::string& b) {
    // No advertiser to ask: the answer never comes.
    if (Recording()) Record("getAndRe " + code + " " + a + " " + b);
}

void StandInPlugin::getGameProgress(const std::string& name, const std::string& v1, const std::string& v2,
                                    const std::string& v3, const std::string& v4) {
    if (Recording()) Record("getGameProgress " + name + " " + v1 + " " + v2 + " " + v3 + " " + v4);
}

long long StandInPlugin::ServerTime() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void StandInPlugin::ShowFullScreenSmall() {
    if (Recording()) Record("ShowFullScreenSmall");
    if (Answer(kFullScreenSmall) == "1") ShowPanel(kFullScreenSmall);
}

void StandInPlugin::HideFullScreenSmall() {
    // A match means mPanel is alive and not closed, so it can be dereferenced here.
    if (Recording()) Record("HideFullScreenSmall");
    // Taken away by the game: no close message, the game knows.
    if (PanelCode() == kFullScreenSmall) mPanel->Close(false);
}

bool StandInPlugin::IsFullScreenSmallShowing() { return PanelCode() == kFullScreenSmall; }

void StandInPlugin::ShowVideoAd() {
    if (Recording()) Record("ShowVideoAd");
    if (IsVideoReady()) ShowPanel(kVideo);
}

std::string StandInPlugin::PanelCode() const {
    UIAdPanel* p = mPanel.get();
    // A panel marked closed counts as gone even if the weak reference still finds it, so the next
    // one can be shown.
    return p && !p->closed() ? p->code() : std::string();
}

// The null result doubles as the test for "this code has no panel" in PluginCall.
const char* StandInPlugin::PanelTitle(const std::string& code) {
    // Interstitials: splash, first, periodic, the per-screen ones, hook and timed.
    static const char* const kInterstitials[] = {"103", "104", "106", "118", "119", "120", "121", "122", "123",
                                                  "124", "125", "127", "128", "132", "160", "161"};
    for (const char* c : kInterstitials)
        if (code == c) return PlatformTexts::AD_TITLE;
    if (code == "50" || code == kVideo) return PlatformTexts::VIDEO_TITLE;
    if (code == "907") return PlatformTexts::RATING_TITLE;
    if (code == kFullScreenSmall) return PlatformTexts::AD_TITLE;
    return nullptr; // banners, the icon advertisement and plain commands show nothing
}

// The code must be one PanelTitle knows, since its result is used below without a null check; the
// callers here see to that.
void StandInPlugin::ShowPanel(const std::string& code) {
    // A second advertisement is dropped, not queued, so no close message ever comes for it.
    if (!PanelCode().empty()) {
        eng::Log::Info("stand-in advertiser: " + code + " not shown, " + PanelCode() + " is still up");
        return;
    }
    if (!eng::World::HasCurrent()) return;
    // What closing sends back, addressed as the vendor's messages are.
    std::string object, method, text;
    // A code without a branch here, such as "103", leaves object empty and closes without a
    // message. The two facade codes send an empty text, because the method name says it all.
    if (code == "106") object = "GameCallSDK", method = "SDKCallGame", text = "106";
    else if (code == "50") object = "GameCallSDK", method = "SDKCallGame", text = "50";
    else if (code == "907") object = "GameCallSDK", method = "SDKCallGame", text = "151";
    else if (code == kFullScreenSmall) object = "Platform", method = "HideFullScreenSmallFromAndroid";
    else if (code == kVideo) object = "Platform", method = "VideoClosed";
    UIAdPanel* panel = UIAdPanel::Build(eng::World::Current(), PlatformTexts::Get(PanelTitle(code)));
    // The callback holds copies of the strings and not the plugin, so closing still reports after
    // another plugin has been installed.
    panel->Open(code, kCountdown, [object, method, text] {
        if (!object.empty()) PluginInbox::Post(object, method, text);
    });
    mPanel = panel;
}
