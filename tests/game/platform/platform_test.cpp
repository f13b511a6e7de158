// The platform facade (fixed answers, coin packs, videos, close listeners, screenshots),
// the once-per-installation analytics and the "sdk" console command.
#include "sdk_fixture.h"

#include "engine/app/script_runner.h"
#include "engine/core/console.h"
#include "game/core/save/save_and_load.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/platform/quill_pref.h"
#include "game/platform/console/sdk_console.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using PlatformTest = SdkTest;

TEST_F(PlatformTest, FixedAnswersKeepTheirUnknownValues) {
    EXPECT_TRUE(Platform::CheckNetworkAccess());
    EXPECT_EQ(Platform::GetBonusCount(), -1);
    EXPECT_EQ(Platform::GetBonusAlreadyGot(), -1);
    // -1 stands for "not known" and is returned as long as "BonusCount" is not stored. Once it is,
    // GetBonusAlreadyGot reports the stored 4.
    eng::Prefs::SetInt("BonusCount", 4);
    EXPECT_EQ(Platform::GetBonusAlreadyGot(), 4);
    EXPECT_EQ(Platform::GetTimeLeft(), -1);
    EXPECT_FALSE(Platform::IsAdsFree());
    EXPECT_TRUE(Platform::IsNotificationOn());
    EXPECT_EQ(Platform::GetServerTime(), -1) << "the scripted plugin has no server time until told";
    mPlugin->SetServerTime(1234);
    EXPECT_EQ(Platform::GetServerTime(), 1234);
}

TEST_F(PlatformTest, CoinPacksNeedAShopListeningAndPayAfterTheirVideos) {
    mPlugin->SetState("50", "1");
    const int start = QuillPref::GetUserCoins();
    for (const char* sku : {"gold_1999", "gold_4999", "gold_9999"}) Platform::Billing(sku);
    EXPECT_EQ(Sent("PluginCall 50 "), 0u) << "no shop open: nothing happens";

    std::vector<std::string> told;
    // Coin packs do nothing until a listener is registered. The token is needed later to remove
    // this listener again, which must happen while the vector it refers to still exists.
    const int token = Platform::RegisterOnPurchaseListener([&](const std::string& sku) { told.push_back(sku); });
    for (const char* sku : {"gold_199", "gold_499", "gold_999"}) Platform::Billing(sku);
    EXPECT_TRUE(told.empty()) << "the paid packs credit nothing";
    EXPECT_EQ(QuillPref::GetUserCoins(), start);

    Platform::Billing("gold_4999");
    EXPECT_EQ(QuillPref::GetUserCoins(), start) << "paid when the video was watched";
    // This message is the plugin's report that the video was watched. It runs the reward kept by
    // Billing, which adds 200 coins and then tells the shop the SKU. Until then the balance must
    // not change.
    mSdk->SDKCallGame("50");
    EXPECT_EQ(QuillPref::GetUserCoins(), start + 200);
    EXPECT_EQ(told, (std::vector<std::string>{"gold_4999"}));

    std::vector<int> counts;
    // The larger pack needs two videos. The first raises "Gold500" to 1 and pays nothing; the
    // second raises it to 2, pays 500 and sets it back to 0. Listeners see each change, hence 1,
    // 2, 0, and the balance goes from start + 200 to start + 700.
    PurchaseDelivery::OnGold500Changed.Add([&](int n) { counts.push_back(n); });
    Platform::Billing("gold_9999");
    mSdk->SDKCallGame("50");
    EXPECT_EQ(eng::Prefs::GetInt("Gold500"), 1);
    EXPECT_EQ(QuillPref::GetUserCoins(), start + 200) << "the first video only counts";
    Platform::Billing("gold_9999");
    mSdk->SDKCallGame("50");
    EXPECT_EQ(QuillPref::GetUserCoins(), start + 700);
    EXPECT_EQ(eng::Prefs::GetInt("Gold500"), 0);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0}));

    Platform::Billing("gold_1999");
    EXPECT_EQ(mPopups, (std::vector<std::string>{"过一会再来吧 !"})) << "no free pack without the shop's say";
    bool ready = true;
    // std::exchange returns the old value and stores false, so the shop agrees once. The first
    // request pays 40, which makes start + 740, and the second brings up the pop-up again.
    PurchaseDelivery::FreePack = [&] { return std::exchange(ready, false); };
    Platform::Billing("gold_1999");
    Platform::Billing("gold_1999");
    EXPECT_EQ(QuillPref::GetUserCoins(), start + 740);
    EXPECT_EQ(mPopups.size(), 2u);

    mLog.Clear();
    Platform::Billing("gold_0");
    EXPECT_TRUE(mLog.Contains("unknown SKU \"gold_0\""));
    Platform::UnRegisterOnPurchaseListener(token);
    Platform::Billing("gold_4999");
    // With the listener gone, Billing asks for no video. A reward left waiting here would be paid
    // out by some later, unrelated video.
    EXPECT_FALSE(mSdk->HasReward());
}

TEST_F(PlatformTest, PlatformVideosAndFullScreenClosesReachTheirListeners) {
    EXPECT_FALSE(Platform::IsVideoReady());
    mPlugin->SetState("Video", "1");
    EXPECT_TRUE(Platform::IsVideoReady());
    int rewards = 0;
    Platform::OnVideoClosed = [&] { ++rewards; };
    Platform::ShowVideoAd();
    EXPECT_EQ(Sent("ShowVideoAd"), 1u);
    // ShowVideoAd allows one report. The first VideoClosed uses it up, so the duplicate in the
    // same frame runs no second reward.
    ScriptedPlugin::Send("Platform", "VideoClosed", "");
    ScriptedPlugin::Send("Platform", "VideoClosed", "");
    Frame();
    EXPECT_EQ(rewards, 1) << "one video, one reward";

    int closes = 0;
    const int token = Platform::RegisterFullScreenExitClosedListener([&] { ++closes; });
    ScriptedPlugin::Send("Platform", "HideFullScreenSmallFromAndroid", "");
    // Messages are delivered in Frame, so it has to run before the listener is removed. Otherwise
    // the first close would find nobody registered and the count would be 0.
    Frame();
    Platform::UnRegisterFullScreenExitClosedListener(token);
    ScriptedPlugin::Send("Platform", "HideFullScreenSmallFromAndroid", "");
    Frame();
    EXPECT_EQ(closes, 1);
}

TEST_F(PlatformTest, AnalyticsEventsGoOncePerInstallationEvenAcrossANewGame) {
    EXPECT_TRUE(FlurryKey::FlurryLogEvent(FlurryKey::MISSION, FlurryKey::MISSION_NIGHT));
    EXPECT_TRUE(mLog.Contains("analytics Total / mission / mission_04"));
    EXPECT_FALSE(FlurryKey::FlurryLogEvent(FlurryKey::MISSION, FlurryKey::MISSION_NIGHT));
    // The event name is also the prefs key that marks it as sent. Deleting the save leaves that
    // mark in place, so a new game does not send the event again.
    SaveAndLoad::DeleteAll(); // a new game
    EXPECT_EQ(eng::Prefs::GetInt("mission_04"), 1);
    EXPECT_FALSE(FlurryKey::FlurryLogEvent(FlurryKey::MISSION, FlurryKey::MISSION_NIGHT));
    EXPECT_TRUE(FlurryKey::FlurryLogEvent(FlurryKey::GUIDE, FlurryKey::GUIDE_START));
    EXPECT_EQ(eng::Prefs::GetInt("guide_start"), 1);
}

TEST_F(PlatformTest, ScreenshotsAreNamedByTheTimeAndReportedOnlyWhenWritten) {
    const std::string name = Platform::ScreenshotName();
    // The checks below cut four characters off the end and need at least one digit in front. A
    // shorter name would make size() - 4 wrap around or leave stoll with nothing to read.
    ASSERT_GE(name.size(), 5u);
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
    const long long ticks = std::stoll(name.substr(0, name.size() - 4));
    const long long expected =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() *
            10000000LL +
        116444736000000000LL;
    // A second has 10000000 ticks, so 1e8 allows ten seconds between making the name and reading
    // the clock. Numbers this large are rounded when turned into a double, but only by a few
    // ticks, far less than the tolerance.
    EXPECT_NEAR(static_cast<double>(ticks), static_cast<double>(expected), 1e8);

    int started = 0;
    std::vector<std::string> finished;
    // Headless: nothing is drawn, so nothing is reported written.
    Platform::TakeScreenshot([&] { ++started; }, [&](const std::string& p) { finished.push_back(p); });
    Frame();
    Frame();
    // The start callback runs even when no picture results, so a caller may use it to prepare the
    // screen but not as proof that a file exists.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(mLog.Contains("screenshot not taken"));

    // With a backend drawing: the picture goes to the data folder.
    Platform::persistentDataPath = "/data";
    std::string asked;
    // The hook stands in for a drawing backend: it receives the path and reports through done
    // whether the file was written. Only done(true) leads to the finished callback, which must get
    // the same path.
    eng::ScriptRunner::SetScreenshotHook([&](const std::string& path, std::function<void(bool)> done) {
        asked = path;
        done(true);
    });
    Platform::TakeScreenshot({}, [&](const std::string& p) { finished.push_back(p); });
    EXPECT_TRUE(asked.empty()) << "not before the frame is drawn";
    Frame();
    Frame();
    // The hook refers to a local variable, and both settings are shared with other tests. They are
    // put back before the ASSERT below, which would return early on a failure.
    eng::ScriptRunner::SetScreenshotHook(nullptr);
    Platform::persistentDataPath.clear();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], asked);
    EXPECT_EQ(asked.rfind("/data/", 0), 0u);
}

TEST_F(PlatformTest, TheConsoleScriptsThePluginAndRefusesBadInput) {
    SdkConsole::Register();
    using eng::Console;
    EXPECT_TRUE(Console::Execute("sdk state 310 \"1,150\"").ok);
    EXPECT_EQ(GameCallSDK::CallSDKReturnString("310"), (std::vector<std::string>{"1", "150"}));
    EXPECT_TRUE(Console::Execute("sdk state Video 1").ok);
    // These cover missing arguments, a code with a letter in it, a code that is too long, numbers
    // with trailing text, and unknown words. "12x" must fail rather than be read as 12.
    for (const char* bad : {"sdk state", "sdk state 31a 1", "sdk state 123456789 1", "sdk state 310", "sdk send",
                            "sdk send Quit now", "sdk time soon", "sdk time 12x", "sdk buy gold", "sdk ads maybe",
                            "sdk log everything", "sdk fly", "sdk"})
        EXPECT_FALSE(Console::Execute(bad).ok) << bad;

    // A successful result only means that the message was queued. It reaches the bridge in the
    // Frame below, so the company name is checked after that.
    EXPECT_TRUE(Console::Execute("sdk send \"50|extra\"").ok);
    EXPECT_TRUE(Console::Execute("sdk send GetCompanyName \"Brinlow\"").ok);
    Frame();
    EXPECT_EQ(mSdk->companyName, "Brinlow");

    // Setting the time also starts the offer periods anew. No first start is stored yet, so
    // 600000000 becomes it and offer 1 is running.
    const eng::ConsoleResult time = Console::Execute("sdk time 600000000");
    EXPECT_TRUE(time.ok);
    EXPECT_NE(time.output.find("offer type 1"), std::string::npos) << time.output;
    EXPECT_EQ(eng::Prefs::GetInt("firstOpenTime"), 600000000);

    EXPECT_TRUE(Console::Execute("sdk ads off").ok);
    EXPECT_FALSE(AdSetting::IsOn());
    EXPECT_EQ(Console::Execute("sdk ads").output, "advertisements: off");

    const eng::ConsoleResult log = Console::Execute("sdk log");
    // The line comes from the CallSDKReturnString check near the top of this test. A logged query
    // shows its two extras and then, after " = ", the answer that the script gave.
    EXPECT_NE(log.output.find("PluginCallBackString 310 strNull strNull = 1,150"), std::string::npos) << log.output;
    EXPECT_TRUE(Console::Execute("sdk log clear").ok);
    EXPECT_EQ(Console::Execute("sdk log").output, "nothing sent yet");

    // The desktop stand-in takes no script.
    PluginHost::Install(nullptr);
    // The host no longer holds the scripted plugin, so the fixture's pointer to it must not be
    // used again. "sdk state" is refused from here on, while "sdk offer" needs no script and still
    // works.
    mPlugin = nullptr;
    const eng::ConsoleResult refused = Console::Execute("sdk state 303 1");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.output.find("--sdk scripted"), std::string::npos);
    EXPECT_TRUE(Console::Execute("sdk offer").ok);
}

} // namespace
