// The SDK bridge: transport and its failures, untrusted messages, start-up, rewarded
// videos, placements, the hook interstitial, the icon advertisement and the rating page.
#include "sdk_fixture.h"

#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/platform/bridge/mask_mgr.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// A plugin whose every call fails, either because the class is missing or the call throws.
class FailingPlugin : public VendorPlugin {
public:
    explicit FailingPlugin(bool unreachable) : mUnreachable(unreachable) {}
    std::string Name() const override { return "failing"; }
    void PluginCall(const std::string&, const std::string&, const std::string&) override { Fail(); }
    std::string PluginCallBackString(const std::string&, const std::string&, const std::string&) override {
        // Fail throws on both of its paths, so the returns after it are never reached and only
        // satisfy the signatures. "1", 5 and true are all "on" answers, the opposite of the "0",
        // -1 and false that the test expects.
        Fail();
        return "1";
    }
    void getAndRe(const std::string&, const std::string&, const std::string&) override { Fail(); }
    void getGameProgress(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&) override {
        Fail();
    }
    long long ServerTime() override {
        Fail();
        return 5;
    }
    void ShowFullScreenSmall() override { Fail(); }
    void HideFullScreenSmall() override { Fail(); }
    bool IsFullScreenSmallShowing() override {
        Fail();
        return true;
    }
    bool IsVideoReady() override {
        Fail();
        return true;
    }
    void ShowVideoAd() override { Fail(); }

private:
    // The exception type decides the log line. PluginUnreachable is reported as a missing java
    // class, and any other exception as a missing function with its what() text appended.
    // AFailingPluginIsLoggedAndEveryCallerReadsOff looks for one line per type.
    void Fail() {
        if (mUnreachable) throw PluginUnreachable("ClassNotFoundException");
        throw std::runtime_error("NoSuchMethodError");
    }
    bool mUnreachable;
};

using GameCallSDKTest = SdkTest;

TEST_F(GameCallSDKTest, CommandExtrasComeFromAnArgumentListOfOneOrTwo) {
    struct Case {
        std::vector<std::string> obj;
        const char* line;
    };
    // Three entries give the same line as none: a list that is too long is dropped whole rather
    // than cut to its first two. CallSDK still returns true and sends the command.
    const Case cases[] = {
        {{}, "PluginCall 905 strNull strNull"},
        {{"a"}, "PluginCall 905 a strNull"},
        {{"a", "b"}, "PluginCall 905 a b"},
        {{"a", "b", "c"}, "PluginCall 905 strNull strNull"},
    };
    for (const Case& c : cases) {
        mPlugin->ClearLog();
        EXPECT_TRUE(GameCallSDK::CallSDK("905", c.obj));
        ASSERT_EQ(mPlugin->log().size(), 1u);
        EXPECT_EQ(mPlugin->log().back(), c.line) << c.obj.size() << " entries";
    }
    // The answer is split at its comma, so "1,150" gives two entries. A code without a scripted
    // state gives the single entry "0", so a caller has to check the size before it reads an
    // interval from the second entry.
    mPlugin->SetState("310", "1,150");
    EXPECT_EQ(GameCallSDK::CallSDKReturnString("310"), (std::vector<std::string>{"1", "150"}));
    EXPECT_EQ(GameCallSDK::CallSDKReturnString("999"), (std::vector<std::string>{"0"}));
}

TEST_F(GameCallSDKTest, AFailingPluginIsLoggedAndEveryCallerReadsOff) {
    for (bool unreachable : {true, false}) {
        mLog.Clear();
        // The host takes ownership and this plugin replaces the fixture's scripted one, so the
        // rest of the test looks only at return values and mLog and leaves mPlugin alone.
        PluginHost::Install(std::make_unique<FailingPlugin>(unreachable));
        EXPECT_FALSE(GameCallSDK::CallSDK("905"));
        EXPECT_EQ(GameCallSDK::CallSDKReturnString("310"), (std::vector<std::string>{"0"}));
        GameCallSDK::CallSDKGameProgress("KaiPingTimes");
        // The query returns nothing and its callback stays silent, so the log line naming code 126
        // is the only trace of the failure.
        GameCallSDK::SendQueryStateID("126", [](const GameCallSDK::Data&) {});
        EXPECT_EQ(Platform::GetServerTime(), -1);
        EXPECT_FALSE(Platform::IsVideoReady());
        EXPECT_FALSE(Platform::IsFullScreenSmallShowing());
        // A failed state query reads "0", so the request has to end without running the reward and
        // without keeping it. A kept one would be paid by the next "50" message.
        mSdk->UniversalAds("50", [] { FAIL() << "no video was shown"; });
        EXPECT_FALSE(mSdk->HasReward());
        if (unreachable) EXPECT_TRUE(mLog.Contains("not find java class com.brinlow.sdk.GamePlugin"));
        else EXPECT_TRUE(mLog.Contains("not find func PluginCall: NoSuchMethodError"));
        EXPECT_TRUE(mLog.Contains("发送查询状态id 出错: 126"));
        Frame(); // the game goes on
    }
}

TEST_F(GameCallSDKTest, AnUnreasonablyLongStateAnswerReadsOff) {
    // The answer begins with "1,", so cutting it to a permitted length would still read as on.
    // Expecting exactly {"0"} shows that the whole 2002-character text is dropped.
    mPlugin->SetState("303", "1," + std::string(2000, '9'));
    EXPECT_EQ(GameCallSDK::CallSDKReturnString("303"), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(mLog.Contains("is refused"));
}

TEST_F(GameCallSDKTest, WithAdvertisementsOffNoPlacementReachesThePlugin) {
    // Each state is scripted as on, with an interval where one applies. A placement that asked the
    // plugin would therefore go on to show something, and the setting alone has to stop it.
    for (const char* code : {"50", "103", "106", "118", "119", "120", "121", "122", "123", "124", "125", "126", "127",
                             "128", "132", "160", "161", "162"})
        mPlugin->SetState(code, "1,30");
    mPlugin->SetState("303", "1");
    mPlugin->SetState("FullScreenSmall", "1");
    mPlugin->SetState("Video", "1");
    AdSetting::SetOn(false);
    mPlugin->ClearLog();

    mSdk->GoToCoins();
    mSdk->GoToSupply();
    mSdk->GoToResources();
    mSdk->GoToTool();
    mSdk->GoToStock();
    mSdk->GoToStop();
    mSdk->GoToBuild();
    mSdk->GoToGameOver();
    mSdk->GoToPlayGame();
    mSdk->GoToFirst();
    mSdk->KaiPing();
    mSdk->InformationBoard();
    mSdk->Ads("160");
    mSdk->AdsSea("161");
    // The switch is read on the tenth throw, so ten are needed to get that far. "303" and "160"
    // both read as on here, which leaves the advertisement setting as the only thing holding the
    // command back.
    for (int i = 0; i < 10; ++i) mSdk->HookThrown();
    mSdk->UniversalAds("50", [] { FAIL() << "no reward without a video"; });
    // Exactly one pop-up is expected, from UniversalAds, where the player asked for a video and
    // needs an answer. The screen placements called before it stay silent.
    EXPECT_EQ(mPopups, (std::vector<std::string>{"暂无广告"}));
    // These values are set by hand so that the timers count during the Run below. 200 is more than
    // three times the 60 held by updateAdsTime, so a periodic placement would come due repeatedly.
    mSdk->startAdsState = true;
    mSdk->startTime = false;
    eng::Prefs::SetInt("CheckFirstInGame", 1);
    Platform::ShowFullScreenSmall();
    Platform::ShowVideoAd();
    EXPECT_FALSE(Platform::IsVideoReady());
    EXPECT_FALSE(Platform::IsFullScreenSmallReady());
    Run(200.0f, 0.5f); // banner, timed and periodic timers all due several times

    // rfind with position 0 tests for a prefix. The space after 303 belongs to it and keeps a
    // longer code such as 3031 from slipping through. Any other line fails with its own text, so
    // the culprit shows in the output.
    for (const std::string& line : mPlugin->log()) {
        // Only the hook's switch "303" may be asked; no advertisement code at all.
        if (line.rfind("PluginCallBackString 303 ", 0) == 0) continue;
        ADD_FAILURE() << "reached the plugin with advertisements off: " << line;
    }
    // AdsSea("161") would have copied the 30 of "1,30" into updateAdsTime had it read the state.
    // The value staying at 60 shows that the setting is checked before the interval is taken.
    EXPECT_EQ(mSdk->updateAdsTime, 60.0f);
    EXPECT_FALSE(MaskMgr::IsShown());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(GameCallSDKTest, OnlyOneBridgeLivesAndItStartsThePluginOnce) {
    EXPECT_EQ(GameCallSDK::Instance(), mSdk);
    EXPECT_EQ(mSdk->gameObject().name(), "GameCallSDK");
    // The weak reference turns false once the object is destroyed, which needs the Frame below.
    // "PluginCall 800" staying at one shows that the second bridge gives way before it sends the
    // start command.
    eng::WeakRef<GameCallSDK> second = MakeBridge();
    Frame();
    EXPECT_EQ(GameCallSDK::Instance(), mSdk);
    EXPECT_FALSE(second) << "the later bridge removed itself";
    EXPECT_EQ(Sent("PluginCall 800 "), 1u);
    EXPECT_FALSE(mLog.Contains("already created"));
}

TEST_F(GameCallSDKTest, StartUpSucceededRunsTheSplashEventsAndFirstInterstitial) {
    // The states must be in place before Frame, because the "801" message is handled there and the
    // splash and first interstitial read their switches at that moment. "1" and "3" both count as
    // on for "128".
    mPlugin->SetState("103", "1");
    mPlugin->SetState("128", "3");
    ScriptedPlugin::Send("GameCallSDK", "SDKCallGame", "801");
    EXPECT_EQ(Sent("PluginCall 103 "), 0u) << "messages wait for the frame boundary";
    Frame();
    EXPECT_TRUE(mSdk->isInitSucced);
    const std::vector<std::string> order = {"PluginCall 103 ", "getGameProgress KaiPingNumber ", "getGameProgress KaiPingTimes ",
                                            "getGameProgress 健康公告_展示和主界面 ", "PluginCall 904 ", "PluginCall 500 ",
                                            "PluginCall 128 "};
    // This looks for a subsequence, not an exact log: at moves on only when a line starts with the
    // next expected prefix, and other lines are skipped. A query such as "PluginCallBackString 103
    // " does not match "PluginCall 103 ", so asking for a state is not mistaken for showing it.
    std::size_t at = 0;
    for (const std::string& line : mPlugin->log())
        if (at < order.size() && line.rfind(order[at], 0) == 0) ++at;
    EXPECT_EQ(at, order.size()) << "sent in order";
    EXPECT_EQ(eng::Prefs::GetInt("KaiPingNumber"), 1);

    // The splash counts its first showing on this device once.
    ScriptedPlugin::Send("GameCallSDK", "SDKCallGame", "801");
    Frame();
    EXPECT_EQ(Sent("getGameProgress KaiPingNumber "), 1u);
    // KaiPingTimes goes out for each of the two "801" messages, while KaiPingNumber is held back
    // by the count already stored in the prefs.
    EXPECT_EQ(Sent("getGameProgress KaiPingTimes "), 2u);
}

TEST_F(GameCallSDKTest, StartUpFailedStillRunsTheSplashAndRereadsTheRatingDelay) {
    int rereads = 0;
    GameCallSDK::hooks().rereadRatingDelay = [&] { ++rereads; };
    mPlugin->SetState("103", "0");
    ScriptedPlugin::Send("GameCallSDK", "SDKCallGame", "802");
    Frame();
    EXPECT_FALSE(mSdk->isInitSucced);
    EXPECT_EQ(rereads, 1);
    // With "103" off the splash asks for its state once and sends no show command, yet the health
    // notice event still follows. The counts added up below cannot be negative, so a sum of 0
    // means that none of the three was sent.
    EXPECT_EQ(Sent("PluginCallBackString 103 "), 1u);
    EXPECT_EQ(Sent("PluginCall 103 "), 0u);
    EXPECT_EQ(Sent("getGameProgress 健康公告_展示和主界面 "), 1u);
    EXPECT_EQ(Sent("PluginCall 904 ") + Sent("PluginCall 500 ") + Sent("PluginCallBackString 128 "), 0u);
}

TEST_F(GameCallSDKTest, ARewardedVideoPaysOnceAndOnlyTheLatestRequest) {
    mPlugin->SetState("50", "1");
    int first = 0, second = 0;
    // There is one place for a waiting reward. Both requests reach the plugin, but the second
    // callback replaces the first, and the first "50" to arrive uses it up. The second "50" then
    // finds nothing to pay.
    mSdk->UniversalAds("50", [&] { ++first; });
    mSdk->UniversalAds("50", [&] { ++second; }); // asked again before the first reward
    EXPECT_EQ(Sent("PluginCall 50 "), 2u);
    ScriptedPlugin::Send("GameCallSDK", "SDKCallGame", "50");
    ScriptedPlugin::Send("GameCallSDK", "SDKCallGame", "50");
    Frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "a repeated \"50\" pays nothing";
    EXPECT_FALSE(mSdk->HasReward());

    // Not available: the pop-up, and no reward kept for a later "50".
    for (const char* state : {"0", "3", ""}) {
        mPopups.clear();
        mPlugin->SetState("50", state);
        mSdk->UniversalAds("50", [&] { ++first; });
        EXPECT_EQ(mPopups, (std::vector<std::string>{"暂无广告"})) << state;
        ScriptedPlugin::Send("GameCallSDK", "SDKCallGame", "50");
        Frame();
        EXPECT_EQ(first, 0) << state;
    }
}

TEST_F(GameCallSDKTest, MessagesAreUntrusted) {
    int ran = 0;
    // One waiting query serves the whole loop below. A refused message must neither run the
    // callback nor remove the query, otherwise the good message at the end would find nobody
    // waiting.
    GameCallSDK::SendQueryStateID("106", [&](const GameCallSDK::Data& d) {
        ++ran;
        EXPECT_EQ(d.state, "1");
        EXPECT_EQ(d.timeInterval, "40");
    });
    // The list starts with text that is not JSON or not an object, then goes on to objects with a
    // missing field, a field that is not a string, a number too large for a double and a missing
    // closing brace. The last entry is well formed but carries an id that no query waits for.
    const char* bad[] = {
        "",
        "not json",
        "[\"106\"]",
        "42",
        "\"106\"",
        "null",
        "{}",
        R"({"id":"106","state":"1","timeInterval":"40","totalClickTime":"0"})",
        R"({"id":106,"state":"1","timeInterval":"40","totalClickTime":"0","act":"0"})",
        R"({"id":"106","state":1,"timeInterval":"40","totalClickTime":"0","act":"0"})",
        R"({"id":"106","state":"1","timeInterval":1e400,"totalClickTime":"0","act":"0"})",
        R"({"id":"106","state":"1","timeInterval":{"a":1},"totalClickTime":"0","act":"0"})",
        R"({"id":"106","state":"1","timeInterval":null,"totalClickTime":"0","act":"0"})",
        R"({"id":"106","state":"1","timeInterval":"40","totalClickTime":"0","act":"0")",
        R"({"id":"999","state":"1","timeInterval":"40","totalClickTime":"0","act":"0"})",
    };
    for (const char* json : bad) {
        mLog.Clear();
        mSdk->ThreadGetState(json);
        EXPECT_EQ(ran, 0) << json;
        EXPECT_TRUE(mLog.Contains("异步查询状态 出错")) << json;
        EXPECT_TRUE(GameCallSDK::IsWaiting("106")) << json;
    }
    const std::string good = R"({"id":"106","state":"1","timeInterval":"40","totalClickTime":"0","act":"0"})";
    mSdk->ThreadGetState(good);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(GameCallSDK::IsWaiting("106"));
    mLog.Clear();
    mSdk->ThreadGetState(good);
    EXPECT_EQ(ran, 1) << "answered once";
    EXPECT_TRUE(mLog.Contains("no query waits for \"106\""));

    // Result messages: unknown codes are logged and ignored, "150" and "" quietly.
    mLog.Clear();
    for (const char* m : {"", "150", "150|x", "|", "999", "106x", "\x01\x02"}) mSdk->SDKCallGame(m);
    EXPECT_EQ(mLog.lines().size(), 4u);
    EXPECT_TRUE(mLog.Contains("unknown code \"999\""));
    EXPECT_TRUE(mLog.Contains("unknown code \"??\""));

    // Unknown objects and methods, and the inbox's bounds.
    mLog.Clear();
    ScriptedPlugin::Send("Nobody", "SDKCallGame", "50");
    ScriptedPlugin::Send("GameCallSDK", "DeleteSave", "");
    // Platform::Billing exists as a function but is not among the methods a message may name. If
    // it were, the plugin could deliver "gold_9999" without the game having asked for it.
    ScriptedPlugin::Send("Platform", "Billing", "gold_9999");
    Frame();
    EXPECT_TRUE(mLog.Contains("unknown object \"Nobody\""));
    EXPECT_TRUE(mLog.Contains("unknown method GameCallSDK.DeleteSave"));
    EXPECT_TRUE(mLog.Contains("unknown method Platform.Billing"));
    // Post checks length and queue size at once and answers through its return value. The overlong
    // text must not take up a slot, because the loop below fills exactly kMaxQueued of them. Code
    // "150" is used since the bridge ignores it quietly when Frame drains the queue.
    EXPECT_FALSE(PluginInbox::Post("GameCallSDK", "SDKCallGame", std::string(PluginInbox::kMaxText + 1, '5')));
    for (std::size_t i = 0; i < PluginInbox::kMaxQueued; ++i) EXPECT_TRUE(PluginInbox::Post("GameCallSDK", "SDKCallGame", "150"));
    EXPECT_FALSE(PluginInbox::Post("GameCallSDK", "SDKCallGame", "150"));
    Frame();
    EXPECT_EQ(PluginInbox::Pending(), 0u);
}

TEST_F(GameCallSDKTest, StartGameLoadsTheFirstSceneAndLetsTheBannerRun) {
    int loads = 0;
    GameCallSDK::hooks().loadFirstScene = [&] { ++loads; };
    // Any value other than -1 would do here; it shows that StartGame itself sets the -1 that lets
    // the banner run.
    mSdk->index = 0;
    ScriptedPlugin::Send("GameCallSDK", "StartGame", "");
    Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(mSdk->index, -1);
}

TEST_F(GameCallSDKTest, ThePublisherNameIsKeptPrintableAndShort) {
    // The line break and the \x07 are removed, while the space and the multi-byte characters stay.
    // A filter that worked on single bytes above 127 would damage the Chinese text.
    mSdk->GetCompanyName("Brin\nlow\x07 游戏");
    EXPECT_EQ(mSdk->companyName, "Brinlow 游戏");
    std::string longName;
    // 30 characters make 90 bytes. 21 of them fill 63 bytes and the 22nd would end at byte 66, so
    // the cut falls at 63 and the name stays valid UTF-8.
    for (int i = 0; i < 30; ++i) longName += "游"; // 3 bytes each
    mSdk->GetCompanyName(longName);
    EXPECT_EQ(mSdk->companyName.size(), 63u) << "cut before the character that crosses 64 bytes";
    EXPECT_EQ(mSdk->companyName, longName.substr(0, 63));
}

TEST_F(GameCallSDKTest, PerScreenPlacementsShowWithOneOrThree) {
    GameCallSDK* sdk = mSdk;
    struct Case {
        std::function<void()> call;
        const char* code;
    };
    const Case cases[] = {{[sdk] { sdk->GoToCoins(); }, "118"},     {[sdk] { sdk->GoToSupply(); }, "119"},
                          {[sdk] { sdk->GoToResources(); }, "120"}, {[sdk] { sdk->GoToTool(); }, "121"},
                          {[sdk] { sdk->GoToStock(); }, "122"},     {[sdk] { sdk->GoToStop(); }, "123"},
                          {[sdk] { sdk->GoToBuild(); }, "124"},     {[sdk] { sdk->GoToGameOver(); }, "125"},
                          {[sdk] { sdk->GoToPlayGame(); }, "127"},  {[sdk] { sdk->GoToFirst(); }, "128"},
                          {[sdk] { sdk->InformationBoard(); }, "132"}};
    for (const Case& c : cases) {
        const std::string cmd = std::string("PluginCall ") + c.code + " ";
        // The first field is compared as a whole: "1,5" is on because its first field is "1",
        // while "11" is off although it starts with the same digit.
        const std::pair<const char*, bool> states[] = {{"1", true},  {"3", true},  {"1,5", true}, {"0", false},
                                                       {"2", false}, {"", false},  {"11", false}};
        for (const auto& s : states) {
            mPlugin->SetState(c.code, s.first);
            mPlugin->ClearLog();
            c.call();
            EXPECT_EQ(Sent(cmd), s.second ? 1u : 0u) << c.code << " with \"" << s.first << "\"";
        }
    }
}

TEST_F(GameCallSDKTest, EveryTenthHookThrowAsksForItsInterstitialWhenTheSwitchIsOne) {
    mPlugin->SetState("160", "1");
    for (const char* sw : {"1", "3", "0"}) {
        mPlugin->SetState("303", sw);
        mPlugin->ClearLog();
        // Each switch value starts from a fresh count, so the tenth throw falls in the same place
        // every round. State "160" stays "1", which leaves "303" to decide. Here "3" is not
        // enough, and the count runs on to 20 even when nothing is shown.
        mSdk->hookCount = 0;
        for (int i = 1; i <= 9; ++i) mSdk->HookThrown();
        EXPECT_EQ(Sent("PluginCall 160 "), 0u) << "the ninth does not";
        EXPECT_EQ(Sent("PluginCallBackString 303 "), 0u) << "the switch is read on tenth throws only";
        mSdk->HookThrown();
        EXPECT_EQ(Sent("PluginCall 160 "), std::string(sw) == "1" ? 1u : 0u) << "303 = " << sw;
        for (int i = 11; i <= 20; ++i) mSdk->HookThrown();
        EXPECT_EQ(Sent("PluginCall 160 "), std::string(sw) == "1" ? 2u : 0u) << "303 = " << sw;
        EXPECT_EQ(mSdk->hookCount, 20);
    }
}

TEST_F(GameCallSDKTest, TheIconAdvertisementGoesOverItsWidgetOnlyWithOne) {
    eng::UIRoot::SetScreenPixels(800, 480);
    eng::GameObject* root = mWorld->CreateObject("HudRoot");
    root->AddComponent<eng::UIRoot>();
    eng::GameObject* icon = mWorld->CreateObject("adsIcon", root);
    // The offset gives the widget's centre: 150 - 50 = 100 and 100 - 30 = 70 for the top-left
    // corner, 200 and 130 for the opposite one. The message keeps y from the top, whereas
    // corners_ngui turns it round with the screen height: 480 - 70 = 410 and 480 - 130 = 350.
    icon->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::topLeft, {150, 100});
    auto* sprite = icon->AddComponent<eng::UISprite>();
    sprite->SetSize({100, 60});
    Frame(); // laid out: the rectangle is (100, 70) to (200, 130) from the top-left

    for (const char* state : {"3", "0", "3,15"}) {
        mPlugin->SetState("162", state);
        mSdk->ShowAds("162", sprite, "游戏中挖框", 0.1f);
        EXPECT_EQ(Sent("PluginCall 162 "), 0u) << "\"" << state << "\" shows no icon";
    }
    mPlugin->SetState("162", "1,15");
    mSdk->ShowAds("162", sprite, "游戏中挖框", 0.5f);
    ASSERT_EQ(Sent("PluginCall 162 "), 1u);
    const std::string& line = mPlugin->log().back();
    // A logged command reads code, first extra, second extra. The JSON is the first extra, found
    // by cutting off the known prefix and the " strNull" at the end. It is compared as text, so
    // field order and the ".0" matter. The alpha in it is 0.1 for an argument of 0.5.
    const std::string json = line.substr(std::string("PluginCall 162 ").size(),
                                         line.size() - std::string("PluginCall 162 ").size() - std::string(" strNull").size());
    EXPECT_EQ(json, R"({"width":100.0,"height":60.0,"x":100.0,"y":70.0,"alpha":0.1,"scene_name":"游戏中挖框"})");
    EXPECT_EQ(mSdk->corners_ngui[0], glm::vec3(100, 410, 0)); // y measured up from the bottom
    EXPECT_EQ(mSdk->corners_ngui[1], glm::vec3(200, 350, 0));
    EXPECT_EQ(mSdk->WaiteTimeAds("162"), 15.0f);

    // A hidden widget has no place on the screen: nothing is sent.
    icon->transform().SetLocalScale(glm::vec3(0.0f));
    Frame();
    mSdk->ShowAds("162", sprite, "游戏中挖框", 0.1f);
    EXPECT_EQ(Sent("PluginCall 162 "), 1u);
}

TEST_F(GameCallSDKTest, IntervalsFromTheStateAreCheckedBeforeUse) {
    struct Case {
        const char* answer;
        float seconds; // 0: no usable interval
    };
    // Text that is not wholly a finite positive number gives no interval, so "12x" is refused
    // rather than read as 12. Usable values are held between 1 and 86400 seconds, one day: 0.01
    // becomes 1 and 1e30 becomes 86400. State "3" carries an interval just as "1" does.
    const Case cases[] = {{"0", 0},     {"1", 0},        {"1,", 0},        {"1,0", 0},        {"1,-5", 0},
                          {"1,abc", 0}, {"1,nan", 0},    {"1,inf", 0},     {"1,12x", 0},      {"1,30", 30},
                          {"1,2.5", 2.5f}, {"1,0.01", 1}, {"1,1e30", 86400}, {"3,99999999", 86400}};
    for (const Case& c : cases) {
        mPlugin->SetState("161", c.answer);
        EXPECT_EQ(mSdk->WaiteTimeAds("161"), c.seconds) << c.answer;
        // Set back for each case, since AdsSea leaves updateAdsTime alone when the interval is
        // unusable. Otherwise the result of an earlier case would still be standing there.
        mSdk->updateAdsTime = 60.0f;
        mSdk->AdsSea("161");
        EXPECT_EQ(mSdk->updateAdsTime, c.seconds > 0 ? c.seconds : 60.0f) << c.answer;
    }
}

TEST_F(GameCallSDKTest, TheRatingPageReportsBackOnce) {
    int done = 0;
    mSdk->SDKCallGame("151"); // nothing open: nothing happens
    // The "151" before this call must not be remembered, or the page would count as finished as
    // soon as it opened. Afterwards the first "151" runs the callback and clears isEvaluate, and
    // the second finds nothing open.
    mSdk->EvaluatePanel([&] { ++done; });
    EXPECT_EQ(Sent("PluginCall 907 "), 1u);
    EXPECT_TRUE(mSdk->isEvaluate);
    mSdk->SDKCallGame("151");
    mSdk->SDKCallGame("151");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(mSdk->isEvaluate);
}

TEST_F(GameCallSDKTest, CoveringAndStartScreensFollowTheSwitches) {
    for (const char* s304 : {"1", "3", "0"}) {
        for (const char* s305 : {"1", "0"}) {
            mPlugin->SetState("304", s304);
            mPlugin->SetState("305", s305);
            mPlugin->ClearLog();
            // Set to true first so that the change made by StartScreenShown is visible. On hiding,
            // advertisements resume only when "304" is exactly "1"; "3" leaves them stopped. "305"
            // decides on command 1008 and nothing else.
            mSdk->startAdsState = true;
            mSdk->StartScreenShown();
            EXPECT_FALSE(mSdk->startAdsState);
            EXPECT_TRUE(mSdk->isMain);
            EXPECT_EQ(Sent("PluginCall 906 ") + Sent("PluginCall 1007 "), 2u);
            mSdk->StartScreenHidden();
            EXPECT_EQ(mSdk->startAdsState, std::string(s304) == "1") << "304 = " << s304;
            EXPECT_EQ(Sent("PluginCall 1008 "), std::string(s305) == "1" ? 1u : 0u) << "305 = " << s305;
            EXPECT_FALSE(mSdk->isMain) << "the start screen is gone whatever 305 says";
        }
    }
    mPlugin->SetState("304", "1");
    mSdk->CoverShown(true);
    EXPECT_FALSE(mSdk->startAdsState);
    EXPECT_TRUE(mSdk->opened);
    EXPECT_EQ(mSdk->index, 0);
    EXPECT_EQ(Sent("PluginCall 112 "), 1u);
    mSdk->CoverHidden();
    EXPECT_TRUE(mSdk->startAdsState);
    // Hiding the cover brings back startAdsState, while the banner index is put back by
    // AllowBanner, which returns it from 0 to -1 and clears opened.
    mSdk->AllowBanner();
    EXPECT_EQ(mSdk->index, -1);
    EXPECT_FALSE(mSdk->opened);
}

TEST_F(GameCallSDKTest, PurchasesAndActionsThroughThePluginAreKeptNotRun) {
    int ran = 0;
    mSdk->BuyGems("1", "118", [&] { ++ran; });
    EXPECT_EQ(Sent("PluginCall 118 "), 0u) << "only state \"0\" buys";
    mSdk->BuyGems("0", "905", [&] { ++ran; });
    EXPECT_EQ(Sent("PluginCall 905 strNull strNull"), 1u);
    // The code is sent twice, as the command and as its first extra, unlike BuyGems, which sends
    // no extras. Sending is not completion: no answer arrives in this test, so ran has to stay 0.
    mSdk->CallSDKAction([&] { ++ran; }, "911");
    EXPECT_EQ(Sent("PluginCall 911 911 strNull"), 1u);
    EXPECT_EQ(ran, 0);
}

} // namespace
