// The desktop stand-in: silent by default, and its advertisement panel (countdown, close
// button, the result each closing sends) once the game commands an advertisement.
#include "sdk_fixture.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "game/platform/bridge/mask_mgr.h"
#include "game/platform/sdk/stand_in_plugin.h"
#include "game/platform/sdk/ui_ad_panel.h"

namespace {

class StandInTest : public SdkTest {
protected:
    // UIRoot and UICamera are set through static calls, so their state is not tied to the fixture
    // object: it is set once the base is up, and the camera is reset again before the base clears
    // the world.
    void SetUp() override {
        SdkTest::SetUp();
        eng::UIRoot::SetScreenPixels(800, 480);
        eng::UICamera::Reset();
    }
    void TearDown() override {
        eng::UICamera::Reset();
        SdkTest::TearDown();
    }
    UIAdPanel* Panel() const { return mPlugin->panel(); }
    // A finger on the close button, as the player taps it.
    void TapClose() {
        // A failed ASSERT leaves only this helper; the calling test carries on and reports
        // whatever follows from the missing tap.
        eng::GameObject* close = mWorld->Find(std::string(UIAdPanel::ROOT) + "/" + UIAdPanel::CLOSE);
        ASSERT_NE(close, nullptr);
        const glm::vec2 p = close->GetComponent<eng::UIWidget>()->ScreenRect().center();
        eng::UICamera::Touch(0, eng::UICamera::phase::began, p);
        eng::UICamera::Touch(0, eng::UICamera::phase::ended, p);
    }
};

TEST_F(StandInTest, ByDefaultEveryStateIsOffAndNothingIsEverSent) {
    StandInPlugin& stand = PluginHost::Use<StandInPlugin>();
    mPlugin = nullptr; // the scripted plugin is gone
    for (int code = 0; code <= 2000; ++code) ASSERT_EQ(stand.PluginCallBackString(std::to_string(code), "strNull", "strNull"), "0");
    for (const char* code : {"FullScreenSmall", "Video", "", "50|1"}) EXPECT_EQ(stand.Answer(code), "0");
    EXPECT_FALSE(stand.IsVideoReady());
    EXPECT_GT(stand.ServerTime(), 1700000000LL) << "the machine's clock";

    // A whole start with advertisements on: the bridge asks, the stand-in never answers.
    GameCallSDK* sdk = mSdk;
    sdk->startAdsState = true;
    eng::Prefs::SetInt("CheckFirstInGame", 1);
    sdk->SDKCallGame("106");
    sdk->SDKCallGame("801");
    sdk->UniversalAds("50", [] { FAIL() << "no video"; });
    for (int i = 0; i < 30; ++i) sdk->HookThrown();
    sdk->GoToCoins();
    Platform::ShowFullScreenSmall();
    Platform::ShowVideoAd();
    std::vector<std::string> warnings;
    const int listener = eng::Log::AddListener([&](eng::Log::level l, const std::string& text) {
        if (l != eng::Log::level::info) warnings.push_back(text);
    });
    for (int i = 0; i < 600; ++i) {
        Frame(1.0f);
        // Frame delivers messages before it steps the world, so anything sent during the step
        // would still be pending here.
        ASSERT_EQ(PluginInbox::Pending(), 0u) << "sent nothing";
    }
    eng::Log::RemoveListener(listener);
    EXPECT_EQ(stand.panel(), nullptr);
    EXPECT_FALSE(MaskMgr::IsShown());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    // The text after << is evaluated just when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(mPopups, (std::vector<std::string>{"暂无广告"}));
}

TEST_F(StandInTest, ACommandedAdvertisementShowsAPanelThatClosesAfterItsCountdown) {
    mPlugin->SetState("118", "1");
    mSdk->GoToCoins();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->code(), "118");
    auto* button = Panel()->CloseButton.get();
    auto* countdown = Panel()->Countdown.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(countdown->text(), "5 秒后可关闭");
    // With the default 0.1 s step this runs 21 frames, or 2.1 s; about 2.9 s remain and the text
    // says 3, not 2.
    Run(2.05f);
    EXPECT_EQ(countdown->text(), "3 秒后可关闭");
    TapClose();
    Frame();
    EXPECT_NE(Panel(), nullptr) << "the close button is off during the countdown";

    // Game time stopped: the countdown runs on real time.
    eng::Time::SetTimeScale(0.0f);
    // 2.1 s and one short frame have already passed, so 3 s more brings the total to about 5.12 s,
    // past the five.
    Run(3.0f);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(countdown->text(), "可以关闭了");
    // A second advertisement while this one is up is not shown over it.
    UIAdPanel* first = Panel();
    mSdk->GoToCoins();
    EXPECT_EQ(Panel(), first);
    TapClose();
    Frame();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PluginInbox::Pending(), 0u) << "a per-screen interstitial reports nothing";
    // The time scale is global and the fixture's TearDown has no step for it, so it is put back
    // here for later tests.
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(StandInTest, ThePanelAndTheNoAdvertisementPopUpSpeakThePlayersLanguage) {
    struct Case {
        Texts::lang language;
        const char *title, *body, *close, *countdown, *closable, *noAd;
    };
    const Case cases[] = {
        {Texts::lang::zh, "广告", "示例广告：没有网络，也没有广告商", "关闭", "5 秒后可关闭", "可以关闭了", "暂无广告"},
        {Texts::lang::en, "Advertisement", "Sample advertisement: no network, no advertiser", "Close",
         "You may close it in 5 s", "You may close it now", "No advertisement right now"},
    };
    // A missing object or label gives a text naming it, so the comparison fails readably instead
    // of through a null pointer.
    auto label = [this](const std::string& name) {
        eng::GameObject* g = mWorld->Find(std::string(UIAdPanel::ROOT) + "/" + name);
        eng::UILabel* l = g ? g->GetComponentInChildren<eng::UILabel>() : nullptr;
        return l ? l->text() : std::string("(no ") + name + ")";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Texts::Name(c.language));
        Texts::SetLanguage(c.language, false);
        mPlugin->SetState("118", "1");
        mSdk->GoToCoins();
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(label("AdTitle"), c.title);
        EXPECT_EQ(label("AdBody"), c.body);
        EXPECT_EQ(label(UIAdPanel::CLOSE), c.close);
        EXPECT_EQ(Panel()->Countdown->text(), c.countdown);
        // One tenth beyond the countdown is one extra frame at Run's default step, so the check
        // does not sit on the exact end.
        Run(StandInPlugin::kCountdown + 0.1f);
        EXPECT_EQ(Panel()->Countdown->text(), c.closable);
        TapClose();
        Frame();
        EXPECT_EQ(Panel(), nullptr);
        // A video asked for while none is ready: the bridge's pop-up.
        mPopups.clear();
        mPlugin->SetState("50", "0");
        mSdk->UniversalAds("50", [] { FAIL() << "no video"; });
        EXPECT_EQ(mPopups, (std::vector<std::string>{c.noAd}));
    }
    // The video's and the rating page's panels have their own titles.
    Texts::SetLanguage(Texts::lang::en, false);
    for (const auto& [code, title] : {std::pair{"50", "Video advertisement"}, std::pair{"907", "Rate the game"}}) {
        mPlugin->SetState(code, "1");
        mPlugin->PluginCall(code, "strNull", "strNull");
        ASSERT_NE(Panel(), nullptr) << code;
        EXPECT_EQ(label("AdTitle"), title);
        Run(StandInPlugin::kCountdown + 0.1f);
        TapClose();
        Frame();
        PluginInbox::TakeAll();
    }
}

TEST_F(StandInTest, ClosingSendsWhatARealAdvertiserWould) {
    // code is what is commanded; the other three describe the one message expected on closing. An
    // empty object means no message, as for 160, and 907 reports 151 instead of its own code.
    struct Case {
        const char* code;
        const char* object;
        const char* method;
        const char* text;
    };
    const Case cases[] = {
        {"106", "GameCallSDK", "SDKCallGame", "106"}, {"50", "GameCallSDK", "SDKCallGame", "50"},
        {"907", "GameCallSDK", "SDKCallGame", "151"}, {"FullScreenSmall", "Platform", "HideFullScreenSmallFromAndroid", ""},
        {"Video", "Platform", "VideoClosed", ""},     {"160", "", "", ""},
    };
    for (const Case& c : cases) {
        mPlugin->SetState(c.code, "1");
        // As a std::string, == compares the characters; on two const char* it would compare
        // addresses.
        const std::string code = c.code;
        if (code == "FullScreenSmall") mPlugin->ShowFullScreenSmall();
        else if (code == "Video") mPlugin->ShowVideoAd();
        else mPlugin->PluginCall(code, "strNull", "strNull");
        ASSERT_NE(Panel(), nullptr) << code;
        EXPECT_EQ(mPlugin->PanelCode(), code);
        EXPECT_EQ(mPlugin->IsFullScreenSmallShowing(), code == "FullScreenSmall");
        Run(StandInPlugin::kCountdown + 0.1f);
        TapClose();
        // Taken before the next Frame, which would deliver the message to the bridge and leave
        // nothing to inspect.
        std::vector<PluginMessage> sent = PluginInbox::TakeAll();
        if (!*c.object) {
            EXPECT_TRUE(sent.empty()) << code;
        } else {
            ASSERT_EQ(sent.size(), 1u) << code;
            EXPECT_EQ(sent[0].object, c.object) << code;
            EXPECT_EQ(sent[0].method, c.method) << code;
            EXPECT_EQ(sent[0].text, c.text) << code;
        }
        Frame();
        EXPECT_EQ(Panel(), nullptr) << code;
    }
    // Banners and the icon show no panel; the facade's full-screen hides on request, silently.
    for (const char* code : {"126", "162", "112", "800"}) {
        mPlugin->PluginCall(code, "strNull", "strNull");
        EXPECT_EQ(Panel(), nullptr) << code;
    }
    mPlugin->ShowFullScreenSmall();
    ASSERT_NE(Panel(), nullptr);
    // Hiding on request brings the panel down without a tap, so unlike the tapped row it reports
    // no HideFullScreenSmallFromAndroid.
    Platform::HideFullScreenSmall();
    Frame();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PluginInbox::Pending(), 0u);
}

TEST_F(StandInTest, ThePeriodicInterstitialRunsItsWholePathThroughThePanel) {
    eng::Prefs::SetInt("CheckFirstInGame", 1);
    mPlugin->SetState("106", "1,40");
    // The same call arrives twice: here to start the wait, and later as the panel's closing
    // message, which must end the advertisement and not begin another wait.
    mSdk->SDKCallGame("106");
    Run(50.2f);
    Frame();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->code(), "106");
    EXPECT_TRUE(MaskMgr::IsShown());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    Run(StandInPlugin::kCountdown + 0.1f);
    TapClose();
    Frame(); // the close message arrives at the next frame boundary
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(MaskMgr::IsShown());
    EXPECT_FALSE(mSdk->startTime);
}

TEST_F(StandInTest, ARewardedVideoWatchedToTheEndPaysOnce) {
    mPlugin->SetState("50", "1");
    int paid = 0;
    mSdk->UniversalAds("50", [&] { ++paid; });
    ASSERT_NE(Panel(), nullptr);
    Run(StandInPlugin::kCountdown + 0.1f);
    TapClose();
    Frame();
    EXPECT_EQ(paid, 1);
    // A repeated closing message, as if the plugin reported twice: the callback is spent on the
    // first one, so paid stays at 1.
    ScriptedPlugin::Send("GameCallSDK", "SDKCallGame", "50");
    Frame();
    EXPECT_EQ(paid, 1);
}

} // namespace
