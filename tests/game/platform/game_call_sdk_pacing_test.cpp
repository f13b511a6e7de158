// The bridge's own advertisement clocks: the periodic interstitial (with the time scale
// it pauses and restores), its delayed start, the timed interstitial and the banner.
#include "sdk_fixture.h"

#include "game/platform/bridge/mask_mgr.h"

namespace {

class PacingTest : public SdkTest {
protected:
    // The periodic interstitial enabled and running, as after the platform's delayed
    // start and the first "106".
    void StartPeriodic(const char* answer) {
        eng::Prefs::SetInt("CheckFirstInGame", 1);
        mPlugin->SetState("106", answer);
        mSdk->SDKCallGame("106");
        mPlugin->ClearLog();
    }
    // Frames until the periodic query goes out; its answer comes with the next frame.
    void UntilQueried() {
        const std::size_t before = Sent("getAndRe 106 ");
        for (int i = 0; i < 2000 && Sent("getAndRe 106 ") == before; ++i) Frame(0.1f);
    }
};

TEST_F(PacingTest, PeriodicInterstitialPausesTheGameAndItsCloseRestoresTheScaleInForce) {
    // The scale in force when the advertisement came: play, slow motion, or build mode
    // opened between the query and its answer.
    for (float before : {1.0f, 0.5f, 0.0f}) {
        eng::Time::SetTimeScale(1.0f);
        StartPeriodic("1,40");
        const double started = eng::Time::time();
        Run(49.8f);
        EXPECT_EQ(Sent("getAndRe 106 "), 0u) << before;
        UntilQueried();
        EXPECT_EQ(Sent("getAndRe 106 "), 1u) << before;
        EXPECT_NEAR(eng::Time::time(), started + 50.0, 0.15);
        EXPECT_TRUE(mSdk->startTime) << "the timer stops while the advertisement is up";
        eng::Time::SetTimeScale(before);
        Frame(); // the answer arrives
        EXPECT_EQ(Sent("PluginCall 106 "), 1u);
        EXPECT_TRUE(MaskMgr::IsShown());
        EXPECT_EQ(eng::Time::timeScale(), 0.0f);
        EXPECT_EQ(mSdk->waiteTime, 40.0f);
        Run(30.0f);
        EXPECT_EQ(Sent("getAndRe 106 "), 1u) << "nothing more while it is up";

        mSdk->SDKCallGame("106");
        EXPECT_EQ(eng::Time::timeScale(), before) << "the close gives back the scale in force";
        EXPECT_FALSE(MaskMgr::IsShown());
        EXPECT_FALSE(mSdk->startTime);
        if (before > 0.0f) {
            Run(39.8f / before);
            EXPECT_EQ(Sent("getAndRe 106 "), 1u) << before;
            Run(0.4f / before);
            EXPECT_EQ(Sent("getAndRe 106 "), 2u) << "the next one after the new interval of game time";
            Frame();
            mSdk->SDKCallGame("106");
        } else {
            Run(100.0f, 0.5f);
            EXPECT_EQ(Sent("getAndRe 106 "), 1u) << "build mode's stopped game time holds the timer";
        }
        mSdk->waiteTime = 50.0f;
        mSdk->fiftyTime = 0.0f;
    }
}

TEST_F(PacingTest, AStrayCloseChangesNoTimeScale) {
    eng::Time::SetTimeScale(0.0f); // the pause screen is open
    mSdk->SDKCallGame("106");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(mSdk->startTime);
}

TEST_F(PacingTest, UnusableIntervalsKeepThePreviousOne) {
    for (const char* answer : {"1,0", "1,-3", "1,x", "1", "3,"}) {
        StartPeriodic(answer);
        Run(50.1f);
        Frame();
        EXPECT_EQ(Sent("PluginCall 106 "), 1u) << answer;
        EXPECT_EQ(mSdk->waiteTime, 50.0f) << answer;
        mSdk->SDKCallGame("106");
    }
    StartPeriodic("1,1e12");
    Run(50.1f);
    Frame();
    EXPECT_EQ(mSdk->waiteTime, GameCallSDK::kMaxInterval);
    mSdk->SDKCallGame("106");
}

TEST_F(PacingTest, AnInterstitialThatNeverReportsItsCloseIsGivenUp) {
    StartPeriodic("1,40");
    Run(50.1f);
    Frame();
    ASSERT_TRUE(mSdk->pausedForAd());
    Run(GameCallSDK::kAdPauseLimit - 1.0f, 0.5f);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    Run(2.0f, 0.5f);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(MaskMgr::IsShown());
    EXPECT_FALSE(mSdk->startTime);
    EXPECT_TRUE(mLog.Contains("did not report its close"));
}

TEST_F(PacingTest, AnOffAnswerOrAFailedCommandLeavesTheGameRunning) {
    StartPeriodic("0,40");
    Run(50.1f);
    Frame();
    EXPECT_EQ(Sent("PluginCall 106 "), 0u);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(MaskMgr::IsShown());

    // Switched off after the query went out: the answer shows nothing and pauses nothing.
    StartPeriodic("1,40");
    UntilQueried();
    AdSetting::SetOn(false);
    Frame();
    EXPECT_EQ(Sent("PluginCall 106 "), 0u);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(mSdk->pausedForAd());
}

TEST_F(PacingTest, ThePeriodicInterstitialWaitsForThePlatformsDelayedStart) {
    mPlugin->SetState("106", "1,40");
    mSdk->SDKCallGame("106");
    Run(120.0f, 0.5f);
    EXPECT_EQ(Sent("getAndRe 106 "), 0u) << "not before \"CheckFirstInGame\"";
    mSdk->StartADsTimer();
    Run(3.9f);
    EXPECT_EQ(eng::Prefs::GetInt("CheckFirstInGame"), 0);
    Run(0.2f);
    EXPECT_EQ(eng::Prefs::GetInt("CheckFirstInGame"), 1);
    EXPECT_EQ(mSdk->pendingTimers(), 0u) << "it runs once";
    Run(50.0f);
    EXPECT_EQ(Sent("getAndRe 106 "), 1u);
}

TEST_F(PacingTest, TheTimedInterstitialRunsOnGameTimeAtTheIntervalTheStateGives) {
    mPlugin->SetState("161", "1,30");
    mSdk->startAdsState = true;
    Run(59.9f);
    EXPECT_EQ(Sent("PluginCall 161 "), 0u);
    Run(0.2f);
    EXPECT_EQ(Sent("PluginCall 161 "), 1u);
    EXPECT_EQ(mSdk->updateAdsTime, 30.0f);
    eng::Time::SetTimeScale(0.0f);
    Run(100.0f, 0.5f);
    EXPECT_EQ(Sent("PluginCall 161 "), 1u) << "paused game time stops it";
    eng::Time::SetTimeScale(1.0f);
    Run(30.0f);
    EXPECT_EQ(Sent("PluginCall 161 "), 2u);
    // A failed query keeps the interval (its field 1 does not exist).
    mPlugin->SetState("161", "0");
    Run(30.1f);
    EXPECT_EQ(Sent("PluginCall 161 "), 2u);
    EXPECT_EQ(mSdk->updateAdsTime, 30.0f);
    mSdk->startAdsState = false;
    Run(100.0f, 0.5f);
    EXPECT_EQ(Sent("PluginCallBackString 161 "), 3u);
}

TEST_F(PacingTest, TheBannerIsAskedForOnRealTimeAtItsInterval) {
    mPlugin->SetState("126", "1,20,0,5");
    eng::Time::SetTimeScale(0.0f); // real time: a paused game still refreshes the banner
    Frame();
    EXPECT_EQ(Sent("getAndRe 126 "), 1u);
    Frame();
    EXPECT_EQ(Sent("PluginCall 126 "), 1u);
    EXPECT_EQ(mSdk->updateInterval, 20.0f);
    EXPECT_EQ(mSdk->closedUpdateTime, 5.0f);
    Run(19.8f);
    EXPECT_EQ(Sent("getAndRe 126 "), 1u);
    Run(0.4f);
    EXPECT_EQ(Sent("getAndRe 126 "), 2u);

    // A covering screen closes it: no queries until the screen goes.
    mSdk->CloseBanner();
    Run(60.0f, 0.5f);
    EXPECT_EQ(Sent("getAndRe 126 "), 2u);
    EXPECT_EQ(Sent("PluginCall 112 "), 1u);
    mSdk->AllowBanner();
    Run(1.0f);
    EXPECT_EQ(Sent("getAndRe 126 "), 3u);

    // Off: asked again after 15 s.
    mPlugin->SetState("126", "0");
    Run(20.5f);
    Frame();
    EXPECT_EQ(mSdk->updateInterval, 15.0f);
}

TEST_F(PacingTest, ABannerQueryNobodyAnswersIsRepeatedEveryFifteenSecondsNotEveryFrame) {
    Run(31.0f, 1.0f / 60.0f);
    EXPECT_EQ(Sent("getAndRe 126 "), 3u); // at the start, after 15 s and after 30 s
}

} // namespace
