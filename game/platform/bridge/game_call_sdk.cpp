// SDK bridge: start-up, transport to the plugin, message delivery and dispatch.
#include "game/platform/bridge/game_call_sdk.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/bridge/mask_mgr.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/sdk/plugin_host.h"
#include "game/platform/sdk/plugin_inbox.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Text of a message for a log line: at most 80 bytes, control characters shown as '?'.
std::string Shown(std::string_view s) {
    std::string out;
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would otherwise
    // be negative and turn into '?'. The limit counts bytes, so it can cut through a multi-byte
    // character.
    for (char c : s.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (s.size() > 80) out += "...";
    return out;
}

// Keeps empty fields: "a,,b" gives three fields and an empty text gives one empty field. The
// result therefore has at least one entry, and callers may read the first without a check.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(sep, start);
        out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

} // namespace

// A static inside the function is built on first use, so the hooks can be set from other start-up
// code whatever the order of initialisation.
GameCallSDK::Hooks& GameCallSDK::hooks() {
    static Hooks h;
    return h;
}

// Callbacks waiting for an answer, keyed by query id, with room for one per id.
std::map<std::string, GameCallSDK::StateCallback>& GameCallSDK::listEvent() {
    static std::map<std::string, StateCallback> m;
    return m;
}

// ---- Lifecycle ----

void GameCallSDK::Awake() {
    if (mInstance && mInstance.get() != this) {
        // Scenes that hold a bridge are entered again and again; the first one stays.
        world().Destroy(&gameObject());
        return;
    }
    // Claimed before the start command goes out, because DeliverMessages finds the receiver of an
    // answer through Instance().
    mInstance = this;
    gameObject().SetName("GameCallSDK");
    world().DontDestroyOnLoad(&gameObject());
    // Start the plugin; it answers with "801" or "802".
    mInitAndroidAction = [] {
        eng::Log::Info("SDK start-up finished");
        CallSDKGameProgress("健康公告_展示和主界面");
    };
    // Sent last, so that the action OnStartUp runs is in place when the answer comes.
    CallSDK("800");
}

void GameCallSDK::OnDestroy() {
    // A duplicate destroyed by Awake ends up here too and must not clear the state of the bridge
    // that stays.
    if (mInstance.get() != this) return;
    mInstance.reset();
    // The waiting queries belong to this bridge (their answers would reach a gone object).
    listEvent().clear();
    // Otherwise the game would stay paused, with no bridge left to take the closing message.
    if (mPausedForAd) ResumeAfterAd();
}

void GameCallSDK::Update() {
    if (mInstance.get() != this) return;
    // 1. The class-wide countdown.
    if (timer > 0.0f) {
        // Unscaled time, so the countdown goes on while the game is paused; a timer at 0 is idle,
        // and timeDone is set once, on the frame it runs out.
        timer -= eng::Time::unscaledDeltaTime();
        if (timer <= 0.0f) {
            timer = 0.0f;
            timeDone = true;
        }
    }
    // 2. Timed interstitial, on game time.
    if (startAdsState) {
        laterAdsTime += eng::Time::deltaTime();
        if (laterAdsTime >= updateAdsTime) {
            // Starts again from zero, so whatever the last frame ran over the interval is dropped
            // and not carried into the next one.
            laterAdsTime = 0.0f;
            AdsSea("161");
        }
    }
    // 3. Banner, on real time.
    if (index == -1) TimeManager();
    // 4. Periodic interstitial, on game time, once the platform side enabled it.
    if (!startTime) StartFifty();
    // An interstitial that paused the game and never reported its close.
    if (mPausedForAd && eng::Time::unscaledTime() - mPausedAt > kAdPauseLimit) {
        eng::Log::Warning("the periodic interstitial did not report its close in " +
                          std::to_string(static_cast<int>(kAdPauseLimit)) + " s; the game goes on");
        ResumeAfterAd();
        // The same ending as message "106": with startTime false, Update calls StartFifty again
        // from the next frame.
        startTime = false;
    }
    // 5. The delayed-start timers.
    mTimers.Tick();
}

// ---- Transport ----

bool GameCallSDK::CallSDK(const std::string& funcName, const std::vector<std::string>& obj) {
    // The single gate for advertisement commands: false here means the plugin was not called at
    // all.
    if (!AdSetting::IsOn() && AdSetting::IsAdCode(funcName)) {
        eng::Log::Info("advertisements are off: command " + funcName + " not sent");
        return false;
    }
    std::string a = VendorPlugin::kNull, b = VendorPlugin::kNull;
    // Takes up to two arguments. A missing one is sent as kNull, and with three or more none is
    // passed on and both are kNull.
    if (obj.size() == 2) {
        a = obj[0];
        b = obj[1];
    } else if (obj.size() == 1) {
        a = obj[0];
    }
    return PluginHost::Run("PluginCall", [&](VendorPlugin& p) { p.PluginCall(funcName, a, b); });
}

std::vector<std::string> GameCallSDK::CallSDKReturnString(const std::string& funcName, const std::vector<std::string>& obj) {
    // Refused queries, failed calls and oversized answers all read as {"0"}, so a caller gets at
    // least one field in any case.
    if (!AdSetting::IsOn() && AdSetting::IsAdCode(funcName)) return {"0"};
    std::string a = VendorPlugin::kNull, b = VendorPlugin::kNull;
    if (obj.size() == 2) {
        a = obj[0];
        b = obj[1];
    } else if (obj.size() == 1) {
        a = obj[0];
    }
    // The empty optional stands for a call that gave no answer, which keeps it apart from an
    // answer that is an empty string.
    std::optional<std::string> answer = PluginHost::Call(
        "PluginCallBackString", std::optional<std::string>(),
        [&](VendorPlugin& p) { return std::optional<std::string>(p.PluginCallBackString(funcName, a, b)); });
    if (!answer) return {"0"};
    if (answer->size() > kMaxAnswer) {
        eng::Log::Warning("state " + funcName + ": an answer of " + std::to_string(answer->size()) +
                          " bytes is refused; read as off");
        return {"0"};
    }
    return Split(*answer, ',');
}

void GameCallSDK::CallSDKGameProgress(const std::string& name, const std::string& v1, const std::string& v2,
                                      const std::string& v3, const std::string& v4) {
    // Progress reports are not advertisements and go out whatever the setting says.
    PluginHost::Run("getGameProgress", [&](VendorPlugin& p) { p.getGameProgress(name, v1, v2, v3, v4); });
}

void GameCallSDK::SendQueryStateID(const std::string& id, StateCallback callback) {
    // With advertisements off the callback is neither stored nor called, so a caller must not wait
    // for it.
    if (!AdSetting::IsOn() && AdSetting::IsAdCode(id)) return;
    // Stored before the query is sent, so the answer finds it; a second query with the same id
    // replaces the callback of the first.
    listEvent()[id] = std::move(callback);
    const bool sent = PluginHost::Run("getAndRe", [&](VendorPlugin& p) { p.getAndRe(id, "", ""); });
    if (!sent) eng::Log::Warning("发送查询状态id 出错: " + id);
}

bool GameCallSDK::IsOn(const std::vector<std::string>& state) { return !state.empty() && IsOn(state[0]); }

std::optional<float> GameCallSDK::Seconds(const std::string& text) {
    float v = 0.0f;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The whole text has to be a finite number above zero: "30" passes, while "30s", "0", "-5" and
    // "inf" give nothing. What passes is then held between kMinInterval and kMaxInterval.
    if (ec != std::errc() || p != end || !std::isfinite(v) || v <= 0.0f) return std::nullopt;
    return std::clamp(v, kMinInterval, kMaxInterval);
}

std::optional<float> GameCallSDK::Seconds(const std::vector<std::string>& state, std::size_t field) {
    if (field >= state.size()) return std::nullopt;
    return Seconds(state[field]);
}

// ---- Messages ----

void GameCallSDK::DeliverMessages() {
    for (PluginMessage& m : PluginInbox::TakeAll()) {
        // Platform messages are handled before the bridge is looked up, so they get through even
        // when there is none.
        if (m.object == "Platform") {
            if (m.method == "HideFullScreenSmallFromAndroid") Platform::HideFullScreenSmallFromAndroid(m.text);
            else if (m.method == "VideoClosed") Platform::VideoClosed(m.text);
            else eng::Log::Warning("plugin message for an unknown method Platform." + Shown(m.method) + " ignored");
            continue;
        }
        if (m.object != "GameCallSDK") {
            eng::Log::Warning("plugin message for an unknown object \"" + Shown(m.object) + "\" ignored");
            continue;
        }
        // Looked up anew for each message, since the handler of an earlier one may have removed
        // the bridge.
        GameCallSDK* sdk = Instance();
        if (!sdk) {
            eng::Log::Warning("plugin message GameCallSDK." + Shown(m.method) + " dropped: there is no bridge");
            continue;
        }
        if (m.method == "SDKCallGame") sdk->SDKCallGame(m.text);
        else if (m.method == "ThreadGetState") sdk->ThreadGetState(m.text);
        else if (m.method == "GetCompanyName") sdk->GetCompanyName(m.text);
        else if (m.method == "StartGame") sdk->StartGame(m.text);
        else eng::Log::Warning("plugin message for an unknown method GameCallSDK." + Shown(m.method) + " ignored");
    }
}

void GameCallSDK::SDKCallGame(const std::string& message) {
    if (message.empty()) return;
    const std::vector<std::string> fields = Split(message, '|');
    // The code is the text before the first '|', so "106|x" is handled as "106"; Split guarantees
    // that the field exists.
    const std::string& code = fields[0];
    if (code == "106") {
        // The periodic interstitial closed: the game goes on as it was before it.
        ResumeAfterAd();
        startTime = false;
    } else if (code == "50") {
        // The reward runs once: a repeated "50" pays nothing.
        if (!mUniversalAdsAction) {
            eng::Log::Info("rewarded video reported, but no reward is waiting");
            return;
        }
        // Moved out and cleared before it runs, so a reward that sets up the next one does not
        // have it wiped afterwards.
        auto reward = std::move(mUniversalAdsAction);
        mUniversalAdsAction = nullptr;
        reward();
    } else if (code == "151") {
        // Counts only while a rating is awaited; clearing the flag makes a repeated "151" do
        // nothing.
        if (!isEvaluate) return;
        isEvaluate = false;
        auto done = std::move(mEvaluateAction);
        mEvaluateAction = nullptr;
        if (done) done();
    } else if (code == "801") {
        OnStartUp(true);
    } else if (code == "802") {
        OnStartUp(false);
    } else if (code != "150") {
        eng::Log::Warning("SDKCallGame: unknown code \"" + Shown(code) + "\" ignored");
    }
}

// Handles both answers to the start command. KaiPing and the start-up action run either way; the
// two follow-up commands and GoToFirst need success, and the rating delay is read again only after
// a failure.
void GameCallSDK::OnStartUp(bool succeeded) {
    isInitSucced = succeeded;
    KaiPing();
    if (mInitAndroidAction) mInitAndroidAction();
    if (succeeded) {
        CallSDK("904");
        CallSDK("500");
        GoToFirst();
    } else if (hooks().rereadRatingDelay) {
        hooks().rereadRatingDelay();
    }
}

// Accepts an object in which all five fields are present, are strings and have at most 64 bytes.
// The first field that fails ends the parse: {"id":"7"} gives no Data and the reason: no field
// "state". The reason is written only if why is not null.
std::optional<GameCallSDK::Data> GameCallSDK::Data::Parse(std::string_view json, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return std::optional<Data>();
    };
    // The false turns exceptions off, so broken input comes back as a discarded value that the
    // next line tests.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) return fail("not JSON");
    if (!j.is_object()) return fail("not a JSON object");
    Data d;
    const std::pair<const char*, std::string*> fields[] = {
        {"id", &d.id}, {"state", &d.state}, {"timeInterval", &d.timeInterval}, {"totalClickTime", &d.totalClickTime},
        {"act", &d.act}};
    for (const auto& [name, out] : fields) {
        auto it = j.find(name);
        if (it == j.end()) return fail(std::string("no field \"") + name + "\"");
        if (!it->is_string()) return fail(std::string("field \"") + name + "\" is not a string");
        *out = it->get<std::string>();
        if (out->size() > 64) return fail(std::string("field \"") + name + "\" is too long");
    }
    return d;
}

void GameCallSDK::ThreadGetState(const std::string& json) {
    std::string why;
    std::optional<Data> d = Data::Parse(json, &why);
    if (!d) {
        eng::Log::Warning("异步查询状态 出错: " + why + " in \"" + Shown(json) + "\"");
        return;
    }
    auto it = listEvent().find(d->id);
    if (it == listEvent().end()) {
        eng::Log::Warning("异步查询状态 出错: no query waits for \"" + Shown(d->id) + "\"");
        return;
    }
    // Taken out of the map before the call, so the callback can query the same id again without
    // its new entry being erased.
    StateCallback cb = std::move(it->second);
    listEvent().erase(it);
    dataMessage = *d;
    if (cb) cb(*d);
}

void GameCallSDK::GetCompanyName(const std::string& name) {
    // Shown on the about screen: printable text only, cut at a character boundary.
    std::string clean;
    // Drops control bytes and DEL; bytes from 0x80 up stay, so UTF-8 names survive.
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7f) clean += static_cast<char>(c);
    if (clean.size() > kMaxCompanyName) {
        // Steps back while the first byte to be dropped is a UTF-8 continuation byte. If the limit
        // falls on the second byte of a three-byte character, the cut moves back one and the whole
        // character goes.
        std::size_t cut = kMaxCompanyName;
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
        clean.resize(cut);
    }
    companyName = clean;
}

void GameCallSDK::StartGame(const std::string& /*unused*/) {
    // The plugin's own start screen is done: the game's first scene.
    index = -1;
    // The index of -1 set above also lets Update run TimeManager from now on, whether or not a
    // scene loader is set.
    if (hooks().loadFirstScene) hooks().loadFirstScene();
    else eng::Log::Warning("StartGame: no first scene to load");
}
