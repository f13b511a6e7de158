// Survivor progress: load defaults, clock and day edges, vitals, levels, parts, power.
#include "tests/game/core/state/spine_fixture.h"

#include "game/core/state/game_clock.h"
#include "game/core/state/game_store.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Drives the static GameStore and GameClock functions against a preference store, checking both
// the value in memory and the integer written back. A typical test stores numbers under their
// keys, reloads, acts through calls such as Clock or AddXP, and compares. Vitals, level and time
// are held in memory, so a changed key has no effect on them until a reload, while GetPower works
// from the stored power and stamp when called. Clock advances game time by one second in days of
// 420, whereas power follows the GameClock source, which tests replace with a number they control.
class GameStoreTest : public SpineTest {};

TEST_F(GameStoreTest, FreshGameStartsFullAtLevelOneOnDayZeroAndWritesNothing) {
    GameStore::Init();
    EXPECT_EQ(GameStore::VP(), 100.0f);
    EXPECT_EQ(GameStore::TP(), 100.0f);
    EXPECT_EQ(GameStore::HP(), 100.0f);
    EXPECT_EQ(GameStore::Level(), 1);
    EXPECT_EQ(GameStore::LevelUpXP(), 25.0f);
    EXPECT_EQ(GameStore::Stage(), 1);
    EXPECT_EQ(GameStore::RaftLevel(), 0);
    EXPECT_EQ(GameStore::PresentDay(), 0);
    EXPECT_FALSE(GameStore::IsNight());
    EXPECT_TRUE(GameStore::HasAttack()); // no attack on day 0
    EXPECT_TRUE(GameStore::IsLoadStart());
    EXPECT_EQ(GameStore::CurrentScene(), "Start");
    EXPECT_TRUE(GameStore::Parts().empty());
    // Defaults exist in memory alone; loading must not create keys.
    EXPECT_EQ(mStore.Writes(), 0);
}

TEST_F(GameStoreTest, InitLoadsOnceReloadLoadsAgain) {
    GameStore::Init();
    // The stored 40 is changed behind the store's back: a second Init does not see it, Reload
    // does.
    mStore.SetInt("vp", 40);
    GameStore::Init();
    EXPECT_EQ(GameStore::VP(), 100.0f);
    GameStore::Reload();
    EXPECT_EQ(GameStore::VP(), 40.0f);
}

TEST_F(GameStoreTest, ReloadReadsEveryStoredValue) {
    mStore.SetString("raft", "4011,5001");
    // The time is 3 * 420 + 310 = 1570, so day 3 at second 310, which is past 300 and therefore
    // night. Experience of 60 is 25 + 35, the cost of the first two levels, hence level 3.
    ReloadWith({{"time", 420 * 3 + 310}, {"vp", 12}, {"tp", 34}, {"hp", 56}, {"xp", 60}, {"stage", 2},
                {"raft_Level", 1}, {"hasAttack", 0}});
    EXPECT_EQ(GameStore::PresentTime(), 1570);
    EXPECT_EQ(GameStore::PresentDay(), 3);
    EXPECT_TRUE(GameStore::IsNight());
    EXPECT_EQ(GameStore::VP(), 12.0f);
    EXPECT_EQ(GameStore::TP(), 34.0f);
    EXPECT_EQ(GameStore::HP(), 56.0f);
    EXPECT_EQ(GameStore::Level(), 3);
    EXPECT_EQ(GameStore::Stage(), 2);
    EXPECT_EQ(GameStore::RaftLevel(), 1);
    EXPECT_FALSE(GameStore::HasAttack());
    EXPECT_TRUE(GameStore::HasPart(4011));
    EXPECT_TRUE(GameStore::HasPart(5001));
    EXPECT_FALSE(GameStore::HasPart(4001));
}

TEST_F(GameStoreTest, StoredNumbersOutsideTheirUseFallBackWithAWarningNamingKeyAndFallback) {
    struct Case {
        const char* key;
        int stored;
        float (*read)();
        float fallback;
    };
    // The values sit just outside the accepted range (101 and -1 for vitals, 0 and 4 for stage) or
    // at the limits of int, where later arithmetic could overflow. Experience is read as TotalXP
    // plus CurrentXP because the store splits it into finished levels and a remainder.
    const Case cases[] = {
        {"time", INT_MAX, [] { return static_cast<float>(GameStore::PresentTime()); }, 0.0f},
        {"time", INT_MIN, [] { return static_cast<float>(GameStore::PresentTime()); }, 0.0f},
        {"vp", 101, [] { return GameStore::VP(); }, 100.0f},
        {"tp", INT_MIN, [] { return GameStore::TP(); }, 100.0f},
        {"hp", -1, [] { return GameStore::HP(); }, 100.0f},
        {"xp", -5, [] { return GameStore::TotalXP() + GameStore::CurrentXP(); }, 0.0f},
        {"stage", 4, [] { return static_cast<float>(GameStore::Stage()); }, 1.0f},
        {"stage", 0, [] { return static_cast<float>(GameStore::Stage()); }, 1.0f},
        {"raft_Level", INT_MAX, [] { return static_cast<float>(GameStore::RaftLevel()); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Cases share keys such as "time" and "stage", so the store, the warnings and the state in
        // memory are cleared to keep one case out of the next.
        mStore.DeleteAll();
        mWarnings.Clear();
        GameStore::ResetForTests();
        ReloadWith({{c.key, c.stored}});
        EXPECT_EQ(c.read(), c.fallback);
        const std::string fallback = std::to_string(static_cast<int>(c.fallback));
        EXPECT_EQ(mWarnings.Count({"\"" + std::string(c.key) + "\"", std::to_string(c.stored), "using " + fallback}), 1);
        GameStore::Clock(); // a tick on what was read stays within int arithmetic
        GameStore::UpgradeRaft();
        // Time falls back to 0 or starts there, and the single tick brings it to 1; an overflowed
        // time would be negative.
        EXPECT_GE(GameStore::PresentTime(), 1);
    }
}

TEST_F(GameStoreTest, HasAttackIsTrueOnlyForAStoredOne) {
    // The flag is compared with 1 and not tested for being nonzero, so 2 and -1 read as false. A
    // key that is absent is different: a fresh game reports an attack.
    for (const auto& [stored, expected] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        ReloadWith({{"hasAttack", stored}});
        EXPECT_EQ(GameStore::HasAttack(), expected) << stored;
    }
}

// ---- Levels ------------------------------------------------------------------------

struct LevelCase {
    int xp;
    int level;
    // Experience gained within the current level, while levelUp is the cost of finishing it.
    float current;
    float levelUp;
};

// 6540 lies 1619 above the 4921 at which level 15 begins, one short of its cost of 1620. From
// level 16 the cost stays at 2122. Level 30 is the last: 40000 leaves 3751, more than a level's
// cost, and the level does not rise.
TEST_F(GameStoreTest, StoredExperienceReloadsAsLevelAndRemainder) {
    const LevelCase cases[] = {
        {0, 1, 0, 25},       {24, 1, 24, 25},     {25, 2, 0, 35},         {59, 2, 34, 35},
        {60, 3, 0, 48},      {6540, 15, 1619, 1620}, {6541, 16, 0, 2122}, {36248, 29, 2121, 2122},
        {36249, 30, 0, 2122}, {40000, 30, 3751, 2122}, {1000000, 30, 1000000 - 36249, 2122},
    };
    for (const LevelCase& c : cases) {
        ReloadWith({{"xp", c.xp}});
        EXPECT_EQ(GameStore::Level(), c.level) << c.xp;
        EXPECT_EQ(GameStore::CurrentXP(), c.current) << c.xp;
        EXPECT_EQ(GameStore::LevelUpXP(), c.levelUp) << c.xp;
        EXPECT_EQ(GameStore::TotalXP() + GameStore::CurrentXP(), static_cast<float>(c.xp)) << c.xp;
    }
}

TEST_F(GameStoreTest, EveryLevelThresholdIsExact) {
    // Total experience at which each level begins.
    const std::vector<std::pair<int, int>> thresholds = {
        {2, 25},     {3, 60},     {4, 108},    {5, 174},    {6, 265},    {7, 389},    {8, 558},   {9, 785},
        {10, 1090},  {11, 1496},  {12, 2035},  {13, 2747},  {14, 3686},  {15, 4921},  {16, 6541}, {17, 8663},
        {20, 15029}, {25, 25639}, {29, 34127}, {30, 36249}};
    for (const auto& [level, xp] : thresholds) {
        ReloadWith({{"xp", xp}});
        EXPECT_EQ(GameStore::Level(), level) << xp;
        EXPECT_EQ(GameStore::CurrentXP(), 0.0f) << xp;
        // One point below a threshold must still be the level before: 60 gives level 3, but 59
        // gives level 2.
        ReloadWith({{"xp", xp - 1}});
        EXPECT_EQ(GameStore::Level(), level - 1) << xp - 1;
    }
}

TEST_F(GameStoreTest, AddXPRaisesLevelsAndStoresTheRoundedTotal) {
    GameStore::Reload();
    GameStore::AddXP(25);
    EXPECT_EQ(GameStore::Level(), 2);
    EXPECT_EQ(GameStore::CurrentXP(), 0.0f);
    EXPECT_EQ(GameStore::LevelUpXP(), 35.0f);
    EXPECT_EQ(mStore.GetInt("xp"), 25);

    GameStore::Reload(); // from the stored 25
    // Of the 35.5 added, 35 finish level 2 and 0.5 stays in memory as the remainder. The stored
    // key is an integer, so a reload at this point would lose that half.
    GameStore::AddXP(35.5f);
    EXPECT_EQ(GameStore::Level(), 3);
    EXPECT_EQ(GameStore::CurrentXP(), 0.5f);
    EXPECT_EQ(mStore.GetInt("xp"), 60); // 60.5 rounds to the even 60
}

TEST_F(GameStoreTest, AddXPOfSeveralLevelsAtOnce) {
    GameStore::Reload();
    // A single call has to pass through several levels: 60 pays 25 and then 35. The next call runs
    // to the cap, and the surplus over 36249 is kept and stored.
    GameStore::AddXP(60);
    EXPECT_EQ(GameStore::Level(), 3);
    EXPECT_EQ(GameStore::CurrentXP(), 0.0f);
    GameStore::AddXP(40000);
    EXPECT_EQ(GameStore::Level(), 30);
    EXPECT_EQ(GameStore::LevelUpXP(), 2122.0f);
    EXPECT_EQ(GameStore::CurrentXP(), 40060.0f - 36249.0f);
    EXPECT_EQ(mStore.GetInt("xp"), 40060);
}

// NaN or infinity added to the total would spoil it for good, and neither can be converted to the
// stored integer. Both calls leave the 10 points alone and log one warning apiece.
TEST_F(GameStoreTest, NonFiniteExperienceIsIgnored) {
    GameStore::Reload();
    GameStore::AddXP(10);
    GameStore::AddXP(std::numeric_limits<float>::quiet_NaN());
    GameStore::AddXP(std::numeric_limits<float>::infinity());
    EXPECT_EQ(GameStore::CurrentXP(), 10.0f);
    EXPECT_EQ(mStore.GetInt("xp"), 10);
    EXPECT_EQ(mWarnings.Count({"experience"}), 2);
}

// ---- Clock, day and night, stage -----------------------------------------------------

TEST_F(GameStoreTest, NightIsSecondsAfterThreeHundredOfEachDay) {
    // Second 300 is still day and 301 is the first of night, which lasts through 419. The second
    // day repeats the edges 420 later: 720 is 420 + 300, so still day, and 721 is night.
    const std::vector<std::pair<int, bool>> cases = {{0, false},   {299, false}, {300, false}, {301, true},
                                                     {419, true},  {420, false}, {720, false}, {721, true},
                                                     {839, true},  {840, false}};
    for (const auto& [time, night] : cases) {
        if (time == 0) { // no tick reaches 0 (a stored -1 is no time): the start of a game
            ReloadWith({{"time", 0}});
            EXPECT_FALSE(GameStore::IsNight());
            continue;
        }
        // Storing one second less lets the tick itself land on the time under test, which also
        // shows that Clock writes the new time.
        ReloadWith({{"time", time - 1}});
        GameStore::Clock();
        EXPECT_EQ(GameStore::PresentTime(), time);
        EXPECT_EQ(GameStore::IsNight(), night) << time;
        EXPECT_EQ(mStore.GetInt("time"), time);
    }
}

TEST_F(GameStoreTest, ANewDayClearsTheAttackAndMovesToStageTwo) {
    ReloadWith({{"time", 418}});
    GameStore::Attack();
    EXPECT_EQ(mStore.GetInt("hasAttack"), 1);
    GameStore::Clock(); // 419, still day 0
    EXPECT_TRUE(GameStore::HasAttack());
    EXPECT_EQ(GameStore::Stage(), 1);
    // The stage key is written when the stage changes, so it is still absent while day 0 lasts.
    EXPECT_FALSE(mStore.HasKey("stage"));

    GameStore::Clock(); // 420: day 1 begins
    EXPECT_EQ(GameStore::PresentDay(), 1);
    EXPECT_FALSE(GameStore::HasAttack());
    EXPECT_EQ(mStore.GetInt("hasAttack"), 0);
    EXPECT_EQ(GameStore::Stage(), 2);
    EXPECT_EQ(mStore.GetInt("stage"), 2);

    GameStore::Attack();
    GameStore::Clock(); // 421: same day, the attack stays scheduled
    EXPECT_TRUE(GameStore::HasAttack());
}

TEST_F(GameStoreTest, StageThreeFromDayFourAndAtMostOneStepPerTick) {
    // 4 * 420 - 1 is 1679, the last second of day 3; the tick reaches 1680, where day 4 and stage
    // 3 begin.
    ReloadWith({{"time", 4 * 420 - 1}, {"stage", 2}});
    GameStore::Clock();
    EXPECT_EQ(GameStore::Stage(), 3);
    EXPECT_EQ(mStore.GetInt("stage"), 3);

    ReloadWith({{"time", 4 * 420 - 2}, {"stage", 2}});
    GameStore::Clock(); // still day 3
    EXPECT_EQ(GameStore::Stage(), 2);

    // An old save still at stage 1 on day 5 climbs one stage per tick.
    ReloadWith({{"time", 5 * 420}, {"stage", 1}});
    GameStore::Clock();
    EXPECT_EQ(GameStore::Stage(), 2);
    GameStore::Clock();
    EXPECT_EQ(GameStore::Stage(), 3);
    GameStore::Clock();
    EXPECT_EQ(GameStore::Stage(), 3);
}

TEST_F(GameStoreTest, StageIsNotCorrectedDownward) {
    // Second 10 belongs to day 0, which on its own would mean stage 1, yet a tick never lowers a
    // stored stage.
    ReloadWith({{"time", 10}, {"stage", 3}});
    GameStore::Clock();
    EXPECT_EQ(GameStore::Stage(), 3);
}

// ---- Vitals --------------------------------------------------------------------------

struct VitalCase {
    int stored;
    std::vector<float> adds;
    // The vital in memory keeps fractions, while storedAfter is the whole number written under its
    // key. The two may differ, as with 50.5 held and 50 stored.
    float value;
    int storedAfter;
};

// Clamping follows each add, not the sum of them: from 100, adding -0.1 and then 5 ends at 100,
// and from 0 the pair 0.05 and -0.08335 stops at 0.
TEST_F(GameStoreTest, VitalsClampToZeroAndMaximumAndStoreRounded) {
    const VitalCase cases[] = {
        {100, {-0.1f, 5.0f}, 100.0f, 100},      // 99.9 + 5 is capped
        {0, {0.05f, -0.08335f}, 0.0f, 0},      // never negative
        {50, {0.5f}, 50.5f, 50},               // half to even
        {51, {0.5f}, 51.5f, 52},
        {50, {-0.25f}, 49.75f, 50},            // memory keeps the fraction
        {100, {99999.0f}, 100.0f, 100},        // an advertisement's full refill
        {20, {-99999.0f}, 0.0f, 0},
    };
    using Add = void (*)(float);
    using Get = float (*)();
    // The three vitals obey the same rules, so function pointers run the one case table through
    // all of them.
    const std::vector<std::tuple<const char*, Add, Get>> vitals = {
        {"vp", &GameStore::AddVP, &GameStore::VP},
        {"tp", &GameStore::AddTP, &GameStore::TP},
        {"hp", &GameStore::AddHP, &GameStore::HP},
    };
    for (const auto& [key, add, get] : vitals) {
        for (const VitalCase& c : cases) {
            // Emptying the store first is what lets the key count below prove that a vital writes
            // no key but its own.
            mStore.DeleteAll();
            ReloadWith({{key, c.stored}});
            for (float x : c.adds) add(x);
            EXPECT_NEAR(get(), c.value, 1e-5f) << key << " from " << c.stored;
            EXPECT_EQ(mStore.GetInt(key), c.storedAfter) << key << " from " << c.stored;
            EXPECT_EQ(mStore.Keys().size(), 1u) << "only " << key << " is written";
        }
    }
}

// Clamped like an ordinary number, minus infinity would bring health to 0. Both values are refused
// with a warning before they reach the vital or its key.
TEST_F(GameStoreTest, NonFiniteVitalChangeIsIgnored) {
    ReloadWith({{"hp", 70}});
    GameStore::AddHP(std::numeric_limits<float>::quiet_NaN());
    GameStore::AddHP(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(GameStore::HP(), 70.0f);
    EXPECT_EQ(mStore.GetInt("hp"), 70);
    EXPECT_EQ(mWarnings.Count({"hp"}), 2);
}

TEST_F(GameStoreTest, RaftDrainEmptiesFoodAfter1200TicksAndWaterAfterAbout1000) {
    GameStore::Reload();
    // Zero means not empty yet. Ticks count from 1, so the first tick at which a vital reaches 0
    // is recorded and later ones do not overwrite it.
    int vpEmpty = 0, tpEmpty = 0;
    float tpAt1000 = -1.0f;
    for (int tick = 1; tick <= 1300; ++tick) {
        GameStore::Clock();
        // Half the factor is drained per tick. Food lasts 1200 ticks, so the step is about 0.0833
        // points, and water loses 0.1.
        GameStore::AddVP(-GameStore::FactorVP() * 0.5f);
        GameStore::AddTP(-GameStore::FactorTP() * 0.5f);
        if (tick == 1000) tpAt1000 = GameStore::TP();
        if (!vpEmpty && GameStore::VP() <= 0.0f) vpEmpty = tick;
        if (!tpEmpty && GameStore::TP() <= 0.0f) tpEmpty = tick;
    }
    EXPECT_EQ(vpEmpty, 1200);
    // 1000 single-precision steps of 0.1 leave a few millionths of a point: water runs
    // out on tick 1001, with the stored "tp" already 0 on tick 1000.
    EXPECT_EQ(tpEmpty, 1001);
    EXPECT_GT(tpAt1000, 0.0f);
    EXPECT_LT(tpAt1000, 1e-3f);
    EXPECT_EQ(mStore.GetInt("vp"), 0);
    EXPECT_EQ(mStore.GetInt("time"), 1300);
}

TEST_F(GameStoreTest, StarvingDrainTakesFourHundredTicksFromFullHealth) {
    // With food at 0, half of FactorHP takes about a quarter point per tick, and 100 / 0.25 gives
    // 400 ticks. The loop limit of 500 ends the test if health never runs out.
    ReloadWith({{"vp", 0}});
    int dead = 0;
    for (int tick = 1; tick <= 500 && !dead; ++tick) {
        GameStore::AddHP(GameStore::FactorHP() * -0.5f);
        if (GameStore::HP() <= 0.0f) dead = tick;
    }
    EXPECT_EQ(dead, 400);
}

// ---- Boat parts and raft level ---------------------------------------------------------

TEST_F(GameStoreTest, PartsAppendInOrderAndKeepDuplicates) {
    GameStore::Reload();
    GameStore::AddPart(5001);
    GameStore::AddPart(5002);
    GameStore::AddPart(5001);
    EXPECT_EQ(mStore.GetString("raft"), "5001,5002,5001");
    // InitPart reads the list again from the stored text, so the comparison covers the order and
    // the duplicate as saved, not just as held in memory.
    GameStore::InitPart();
    EXPECT_EQ(GameStore::Parts(), (std::vector<int>{5001, 5002, 5001}));
}

// One unreadable field rejects the whole list, even when 5001 before it is good. The text stays
// under its key, and the other values still load, as vp shows.
TEST_F(GameStoreTest, UnreadablePartListGivesNoPartsAndKeepsTheKey) {
    // Covers a word, an empty field between commas, a lone comma and a trailing space; the space
    // shows that fields are not trimmed.
    const std::vector<std::string> bad = {"5001,x", "5001,,5002", ",", "5001 "};
    for (const std::string& text : bad) {
        mWarnings.Clear();
        mStore.SetString("raft", text);
        mStore.SetInt("vp", 33);
        GameStore::Reload();
        EXPECT_TRUE(GameStore::Parts().empty()) << text;
        EXPECT_EQ(mWarnings.Count({"raft"}), 1) << text;
        EXPECT_EQ(mStore.GetString("raft"), text);
        EXPECT_EQ(GameStore::VP(), 33.0f);
    }
    mStore.SetInt("raft", 5001); // wrong type
    mWarnings.Clear();
    GameStore::Reload();
    EXPECT_TRUE(GameStore::Parts().empty());
    EXPECT_EQ(mWarnings.Count({"raft"}), 1);
}

TEST_F(GameStoreTest, FirstRaftUpgradeStartsFullPower) {
    // A fixed clock makes the power stamp predictable: the upgrade must store exactly 5000.
    GameClock::SetSourceForTests([] { return 5000; });
    GameStore::Reload();
    GameStore::UpgradeRaft();
    EXPECT_EQ(GameStore::RaftLevel(), 1);
    EXPECT_EQ(mStore.GetInt("raft_Level"), 1);
    EXPECT_EQ(mStore.GetInt("power"), 100);
    EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), 5000);

    // Setting 40 makes a second refill visible; had the later upgrade granted power again, the key
    // would read 100.
    mStore.SetInt("power", 40);
    GameStore::UpgradeRaft(); // later upgrades leave power alone
    EXPECT_EQ(GameStore::RaftLevel(), 2);
    EXPECT_EQ(mStore.GetInt("power"), 40);
}

// ---- Power ---------------------------------------------------------------------------

class PowerTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // The lambda reads mNow through the fixture at each call, so a test moves time by
        // assigning to mNow, with no need to set the source again.
        GameClock::SetSourceForTests([this] { return mNow; });
    }
    // Power and stamp belong together, since the refill is worked out from the time elapsed since
    // the stamp. No reload is needed before GetPower.
    void Stored(int power, int stamp) {
        mStore.SetInt("power", power);
        mStore.SetInt("lastGetPowerTime", stamp);
    }
    // Far enough from 0 that small steps back do not cross the wrap.
    int mNow = 100000;
};

TEST_F(PowerTest, NoPowerYetGivesFullPowerStampedNow) {
    EXPECT_EQ(GameStore::GetPower(), 100);
    EXPECT_EQ(mStore.GetInt("power"), 100);
    EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), mNow);
}

// A period is 120 seconds, so 119 in either direction is not a whole one. Leaving the stamp alone
// matters: moving it on every read would throw away the partial period, and frequent reads would
// stop the refill.
TEST_F(PowerTest, WithinOnePeriodNothingChangesAndNothingIsWritten) {
    Stored(97, mNow);
    for (int d : {0, 119, -119}) {
        const int before = mStore.Writes();
        mNow = 100000 + d;
        EXPECT_EQ(GameStore::GetPower(), 97) << d;
        EXPECT_EQ(mStore.Writes(), before) << d;
        EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), 100000);
    }
}

struct PowerCase {
    int power;
    int elapsed;
    int expected;
    // How far the stamp moves: whole periods, not the full elapsed time, with the sign of the
    // clock's step.
    int stampMove;
};

// After 250 seconds two whole periods have passed, so 97 becomes 99 and the stamp moves 240,
// leaving 10 seconds towards the next point. After 1000 seconds eight periods would give 105;
// power stops at 100 but the stamp still moves 960. A clock set back takes points away, even below
// zero: 1 - 8 is -7.
TEST_F(PowerTest, RefillsOnePointPerWholePeriodAndKeepsThePartialOne) {
    const PowerCase cases[] = {
        {97, 120, 98, 120},  {97, 250, 99, 240},   {97, 1000, 100, 960}, {0, 239, 1, 120},
        {50, -120, 49, -120}, {50, -250, 48, -240}, {1, -1000, -7, -960},  {150, 120, 100, 120},
    };
    for (const PowerCase& c : cases) {
        const int stamp = 200000;
        Stored(c.power, stamp);
        mNow = stamp + c.elapsed;
        EXPECT_EQ(GameStore::GetPower(), c.expected) << c.power << " after " << c.elapsed;
        EXPECT_EQ(mStore.GetInt("power"), c.expected);
        EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), stamp + c.stampMove) << c.power << " after " << c.elapsed;
    }
}

TEST_F(PowerTest, AClockTurnedBackAndForwardAgainGainsNothing) {
    // The power is read while the clock is back, then again once it is right.
    struct Case {
        int power;
        int back;
    };
    // Power must be allowed to go negative for this to balance. With 5 points and 3650 seconds
    // back, 30 whole periods give -25 and the stamp moves back 3600; once the clock is right, 30
    // points return and the stamp is at now again. Stopping at 0 on the way down would have turned
    // 5 into 30.
    const Case cases[] = {{20, 3600}, {0, 3600}, {97, 3600}, {100, 3600}, {5, 3650}, {3, 250}};
    for (const Case& c : cases) {
        const int now = 300000;
        Stored(c.power, now);
        mNow = now - c.back;
        GameStore::GetPower();
        mNow = now;
        EXPECT_EQ(GameStore::GetPower(), c.power) << c.power << ", clock back " << c.back << " s";
        EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), now) << c.power << ", clock back " << c.back << " s";
    }
}

TEST_F(PowerTest, AClockWrapIsAShortStepForward) {
    // The stamp lies 60 seconds before the wrap and now is 180 after it, so 240 seconds have
    // passed and two points are due. A plain subtraction would give a huge step backwards.
    Stored(90, GameClock::kWrap - 60);
    mNow = 180; // 240 s later, across the wrap
    EXPECT_EQ(GameStore::GetPower(), 92);
    EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), 180);
}

// Without a stamp the elapsed time is unknown, so no points are given or taken; counting starts
// from now and a warning is logged.
TEST_F(PowerTest, AMissingStampRestartsTheCountWithoutChange) {
    mStore.SetInt("power", 70);
    EXPECT_EQ(GameStore::GetPower(), 70);
    EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), mNow);
    EXPECT_EQ(mWarnings.Count({"lastGetPowerTime"}), 1);
}

// Asking for 30 of 20 spends nothing, not the 20 that are there. A negative amount is ignored too,
// so it cannot add power.
TEST_F(PowerTest, UsePowerSpendsOnlyWhatThereIs) {
    Stored(20, mNow);
    GameStore::UsePower(30);
    EXPECT_EQ(mStore.GetInt("power"), 20);
    GameStore::UsePower(15);
    EXPECT_EQ(mStore.GetInt("power"), 5);
    GameStore::UsePower(-10);
    EXPECT_EQ(mStore.GetInt("power"), 5);
    // 360 seconds are three periods, so 5 becomes 8 and the request for 8 succeeds, leaving 0.
    // Checked against the stored 5, it would have been refused.
    mNow += 360; // the refill counts before spending
    GameStore::UsePower(8);
    EXPECT_EQ(mStore.GetInt("power"), 0);
}

TEST(GameClockTest, SecondsCountFromYearOne) {
    EXPECT_EQ(GameClock::SecondsFromYearOne(1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(GameClock::SecondsFromYearOne(1, 1, 2, 0, 0, 1), 86401);
    // 719162 days lie between the first day of year 1 and 1970. The product is about 62 billion,
    // beyond a 32-bit int, hence the long long literal.
    EXPECT_EQ(GameClock::SecondsFromYearOne(1970, 1, 1, 0, 0, 0), 719162LL * 86400);
    EXPECT_EQ(GameClock::SecondsFromYearOne(2000, 3, 1, 0, 0, 0) - GameClock::SecondsFromYearOne(2000, 2, 28, 0, 0, 0),
              2 * 86400); // 2000 is a leap year
    EXPECT_EQ(GameClock::SecondsFromYearOne(1900, 3, 1, 0, 0, 0) - GameClock::SecondsFromYearOne(1900, 2, 28, 0, 0, 0),
              86400); // 1900 is not
    // The real clock gives no fixed value to compare, so the range is checked: LocalSeconds stays
    // from 0 up to, but not including, kWrap.
    const int now = GameClock::LocalSeconds();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, GameClock::kWrap);
}

} // namespace
