// Settings: out-of-range and damaged stored values are clamped with a log line, the frame
// cap cycles through its three choices, and the loading screen's cover size.
#include "game/ui/screens/settings_store.h"
#include "game/ui/screens/ui_fake_loading.h"

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Gives each fixture test its own in-memory preference store, so SettingsStore::Init reads what
// that test planted and the results of Set can be read back by key. Prefs is handed the store's
// address, so TearDown uninstalls it before the fixture is destroyed. The frame-cap, percentage
// and cover-size checks call static functions and need no store.
struct SettingsFixture : ::testing::Test {
    eng::MemoryPrefStore store;
    void SetUp() override { eng::Prefs::Install(&store); }
    void TearDown() override { eng::Prefs::Install(nullptr); }
};

TEST_F(SettingsFixture, StoredValuesOutOfRangeAreClampedAndLogged) {
    eng::Prefs::SetFloat("settings.master", 3.0f);
    eng::Prefs::SetFloat("settings.sensitivity", std::numeric_limits<float>::quiet_NaN());
    eng::Prefs::SetInt("settings.fov", 140);
    eng::Prefs::SetFloat("settings.uiScale", 0.1f);
    eng::Prefs::SetInt("settings.frameCap", 144);
    LogCapture log;
    SettingsStore::Init();
    const auto& v = SettingsStore::Get();
    EXPECT_FLOAT_EQ(v.master, 1.0f);
    // NaN is neither below nor above a limit, so it has no nearest bound and becomes 1.0.
    EXPECT_FLOAT_EQ(v.sensitivity, 1.0f);
    EXPECT_EQ(v.fov, 100);
    EXPECT_FLOAT_EQ(v.uiScale, 0.75f);
    // 144 is not one of the choices 30, 60 and 0, so it falls back to 60.
    EXPECT_EQ(v.frameCap, 60);
    for (const char* name : {"master", "sensitivity", "fov", "uiScale", "frameCap"})
        EXPECT_TRUE(log.Contains(std::string("settings : ") + name)) << name;
}

TEST_F(SettingsFixture, SetStoresTheClampedValuesAndAutoScaleStaysAuto) {
    SettingsStore::Values v;
    v.fov = 20;
    // Zero means automatic scale and must escape the 0.75 minimum that a stored 0.1 is raised to.
    v.uiScale = 0.0f;
    v.music = -1.0f;
    v.invertY = true;
    SettingsStore::Set(v);
    EXPECT_EQ(eng::Prefs::GetInt("settings.fov"), 60);
    // The fallback of -1 tells a stored zero from a missing key.
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("settings.uiScale", -1), 0.0f);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("settings.music", -1), 0.0f);
    SettingsStore::Init();
    EXPECT_TRUE(SettingsStore::Get().invertY);
    EXPECT_EQ(SettingsStore::Get().fov, 60);
}

TEST(SettingsStoreTest, FrameCapCyclesAndPercentRounds) {
    EXPECT_EQ(SettingsStore::NextFrameCap(30), 60);
    EXPECT_EQ(SettingsStore::NextFrameCap(60), 0);
    EXPECT_EQ(SettingsStore::NextFrameCap(0), 30);
    EXPECT_EQ(SettingsStore::Percent(0.7f), "70%");
    EXPECT_EQ(SettingsStore::Percent(1.0f), "100%");
}

TEST(UIFakeLoadingTest, BackgroundCoversTheScreen) {
    // At a height of 480 the screen is 1280 x 480 / 720 = 853 wide; an 800 x 480 picture widened
    // to that is 512 high.
    EXPECT_EQ(UIFakeLoading::CoverSize(1280, 720), glm::ivec2(853, 512));
    EXPECT_EQ(UIFakeLoading::CoverSize(800, 480), glm::ivec2(800, 480));
    // A screen without size has no ratio to divide by and gets the plain 800 x 480.
    EXPECT_EQ(UIFakeLoading::CoverSize(0, 0), glm::ivec2(800, 480));
}

} // namespace
