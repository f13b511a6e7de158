// Console commands on progress and the preference store.
#include "tests/game/core/state/spine_fixture.h"

#include "engine/core/console.h"
#include "game/core/flow/spine_console.h"

namespace {

// Base set-up comes first, since the commands registered here and the reloaded GameStore both work
// on the preference store that the tests inspect as mStore.
class SpineConsoleTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        SpineConsole::Register();
        GameStore::Reload();
    }
};

TEST_F(SpineConsoleTest, XpGrantsThroughTheStore) {
    const auto r = eng::Console::Execute("xp 60");
    EXPECT_TRUE(r.ok) << r.output;
    EXPECT_EQ(GameStore::Level(), 3);
    // The same 60 is checked in GameStore (as a level) and in the stored key, so a command that
    // changed one side alone would fail.
    EXPECT_EQ(mStore.GetInt("xp"), 60);
    EXPECT_NE(r.output.find("level 3"), std::string::npos) << r.output;

    // Neither refused form may touch the total: text that is no number must not count as 0, and a
    // missing amount must not count as a default.
    EXPECT_FALSE(eng::Console::Execute("xp many").ok);
    EXPECT_FALSE(eng::Console::Execute("xp").ok);
    EXPECT_EQ(mStore.GetInt("xp"), 60);
}

TEST_F(SpineConsoleTest, VitalsSetThroughTheClamps) {
    EXPECT_TRUE(eng::Console::Execute("vitals 50.5 60 70").ok);
    EXPECT_EQ(GameStore::VP(), 50.5f);
    // The stored vital is a whole number: 50.5 stays 50.5 in GameStore but is written as 50.
    EXPECT_EQ(mStore.GetInt("vp"), 50);
    EXPECT_EQ(mStore.GetInt("tp"), 60);
    EXPECT_EQ(mStore.GetInt("hp"), 70);

    // Out-of-range values are accepted and clamped to 0..100, so 150 gives 100 and -5 gives 0; the
    // command still reports success.
    EXPECT_TRUE(eng::Console::Execute("vitals 150 -5 0").ok);
    EXPECT_EQ(GameStore::VP(), 100.0f);
    EXPECT_EQ(GameStore::TP(), 0.0f);
    EXPECT_EQ(mStore.GetInt("hp"), 0);

    // With two of three values the command is refused as a whole: VP stays at 100 and does not
    // become 1.
    EXPECT_FALSE(eng::Console::Execute("vitals 1 2").ok);
    EXPECT_EQ(GameStore::VP(), 100.0f);
}

TEST_F(SpineConsoleTest, PrefsPrintsValueAndType) {
    mStore.SetInt("vp", 42);
    mStore.SetFloat("odd", 0.45f);
    mStore.SetString("raft", "5001,5002");
    EXPECT_EQ(eng::Console::Execute("prefs vp").output, "vp = 42 (int)");
    EXPECT_EQ(eng::Console::Execute("prefs odd").output, "odd = 0.45 (float)");
    EXPECT_EQ(eng::Console::Execute("prefs raft").output, "raft = \"5001,5002\" (string)");
    const auto missing = eng::Console::Execute("prefs nothing");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.output.find("not stored"), std::string::npos);
}

} // namespace
