// The coin wallet's sale record and damaged balances, and the local date-time text the
// free pack's wait is stored in.
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/core/state/game_clock.h"
#include "game/platform/quill_pref.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>

namespace {

// Lines that hold every part.
int Lines(const LogCapture& log, std::initializer_list<std::string> parts) {
    int n = 0;
    for (const std::string& l : log.lines()) {
        bool all = true;
        for (const std::string& p : parts) all = all && l.find(p) != std::string::npos;
        // The bool adds as 0 or 1.
        n += all;
    }
    return n;
}

// Runs the static wallet against an in-memory store that belongs to the fixture. SetUp installs
// the store before the reset, and TearDown puts null in its place before mStore is destroyed, so
// no pointer to a dead store stays behind for the next test.
class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(&mStore);
        QuillPref::ResetForTests();
    }
    void TearDown() override {
        eng::Prefs::Install(nullptr);
        QuillPref::ResetForTests();
    }
    eng::MemoryPrefStore mStore;
    LogCapture mLog;
};

TEST_F(WalletTest, TheFirstStartWritesTheSaleRecordAndLaterStartsReadItBack) {
    // Read before the first wallet call. The start has no explicit Init here: the first
    // GetUserCoins brings it about, so the time it writes must lie between this reading and the
    // one taken after it.
    const long long before = QuillPref::LocalTicks();
    EXPECT_EQ(QuillPref::GetUserCoins(), 0);
    // The fallback of 1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(mStore.GetInt("firstOpen", 1), 0);
    const long long onSale = std::stoll(mStore.GetString("timeOnSale"));
    // 48 hours in ticks, at 10,000,000 to the second: 172,800 s become 1,728,000,000,000. That is
    // beyond a 32-bit int, hence the LL factors.
    const long long hours48 = 48LL * 3600LL * 10000000LL;
    EXPECT_GE(onSale, before + hours48);
    EXPECT_LE(onSale, QuillPref::LocalTicks() + hours48);
    EXPECT_EQ(QuillPref::timeOnSale(), mStore.GetString("timeOnSale"));

    // A later run reads the record and writes nothing over it.
    mStore.SetString("timeOnSale", "638000000000000000");
    mStore.SetInt("OnSaleBuyCount", 3);
    // Stands in for a restart: the wallet's static state goes while mStore keeps its keys, so Init
    // has to take the values from the store.
    QuillPref::ResetForTests();
    QuillPref::Init();
    EXPECT_EQ(QuillPref::timeOnSale(), "638000000000000000");
    EXPECT_EQ(mStore.GetString("timeOnSale"), "638000000000000000");
    EXPECT_EQ(QuillPref::onSaleBuyCount(), 3);

    // "firstOpen" 1 counts as a first start again.
    mStore.SetInt("firstOpen", 1);
    QuillPref::ResetForTests();
    QuillPref::Init();
    // The planted text acts as a marker. Once it is gone, the record was written anew, and
    // "firstOpen" is back at 0 so that the next start only reads.
    EXPECT_NE(mStore.GetString("timeOnSale"), "638000000000000000");
    EXPECT_EQ(mStore.GetInt("firstOpen", 1), 0);
}

// The rows share one store with no reset between them, so each one plants a damaged value over the
// integer left by the row before. The repair therefore has to happen on the read itself, not just
// at start.
TEST_F(WalletTest, ABalanceStoredAsTextOrARealIsRepairedOnceAndItsOriginalKept) {
    struct Case {
        const char* text; // stored as text, unless real
        float real;
        int read;
    };
    // Text counts only if the whole of it is a number, so "12 coins" gives 0 and not 12. Negative
    // amounts become 0, a number too large for an int is cut to kMaxCoins, and a real loses its
    // fraction: 55.7 gives 55.
    const Case cases[] = {{"120", 0, 120},       {"lots", 0, 0},   {"-5", 0, 0},  {"99999999999", 0, QuillPref::kMaxCoins},
                          {"12 coins", 0, 0},    {"", 0, 0},       {nullptr, 55.7f, 55}, {nullptr, -3.0f, 0}};
    for (const Case& c : cases) {
        mLog.Clear();
        if (c.text) mStore.SetString("UserCoins", c.text);
        else mStore.SetFloat("UserCoins", c.real);
        EXPECT_EQ(QuillPref::GetUserCoins(), c.read) << (c.text ? c.text : "real");
        EXPECT_EQ(Lines(mLog, {"\"UserCoins\"", "using " + std::to_string(c.read)}), 1);
        EXPECT_EQ(mStore.TypeOf("UserCoins"), eng::PrefStore::type::integer);
        // Only originals stored as text are compared with the kept copy.
        if (c.text) {
            EXPECT_EQ(mStore.GetString(QuillPref::DAMAGED_KEY), c.text);
        }
        // Repaired: the next read and a reward log nothing more.
        QuillPref::AddCoins(1);
        // 120 becomes 121, while the row already at kMaxCoins stays there.
        EXPECT_EQ(QuillPref::GetUserCoins(), std::min(c.read + 1, QuillPref::kMaxCoins));
        // Covers both reads and the reward since the Clear, so one line means one repair.
        EXPECT_EQ(mLog.Count("\"UserCoins\""), 1);
    }
}

TEST_F(WalletTest, SpendingTakesAllOrNothing) {
    QuillPref::AddCoins(50);
    // One coin more than the balance: refused, with nothing taken.
    EXPECT_FALSE(QuillPref::Spend(51));
    EXPECT_EQ(QuillPref::GetUserCoins(), 50);
    EXPECT_FALSE(QuillPref::Spend(-10));
    EXPECT_EQ(QuillPref::GetUserCoins(), 50) << "a negative price creates no coins";
    EXPECT_TRUE(mLog.Contains("-10"));
    EXPECT_TRUE(QuillPref::Spend(50));
    EXPECT_EQ(QuillPref::GetUserCoins(), 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(mStore.GetInt("UserCoins", -1), 0);
    // A price of zero succeeds even on an empty wallet.
    EXPECT_TRUE(QuillPref::Spend(0));
}

TEST(LocalClockTest, DateTimeTextRoundTripsAndRefusesAnythingElse) {
    struct Date {
        int y, mo, d, h, mi, s;
        const char* text;
    };
    // Chosen around the leap rule: 2024 has a 29 February, 2000 has one because 400 divides it,
    // and 1900 has none. The first row is the earliest moment the text can hold. Each date is
    // checked in both directions, so an error in one conversion can't hide behind the same error
    // in the other.
    const Date dates[] = {{1, 1, 1, 0, 0, 0, "0001-01-01 00:00:00"},
                          {2024, 2, 29, 23, 59, 59, "2024-02-29 23:59:59"},
                          {2000, 3, 1, 0, 0, 1, "2000-03-01 00:00:01"},
                          {2026, 12, 31, 12, 5, 9, "2026-12-31 12:05:09"},
                          {1900, 3, 1, 7, 0, 0, "1900-03-01 07:00:00"}};
    for (const Date& d : dates) {
        const long long s = GameClock::SecondsFromYearOne(d.y, d.mo, d.d, d.h, d.mi, d.s);
        EXPECT_EQ(GameClock::DateTimeText(s), d.text);
        EXPECT_EQ(GameClock::ParseDateTime(d.text), s) << d.text;
    }
    // Days missing from the calendar, fields out of range, a wrong separator or width, signs where
    // digits belong, trailing text, year 0 and another date format. Each must give an empty
    // optional, not a nearby date.
    for (const char* bad : {"", "2024-02-30 10:00:00", "2023-02-29 00:00:00", "1900-02-29 00:00:00", "2024-13-01 00:00:00",
                            "2024-00-10 00:00:00", "2024-01-01 24:00:00", "2024-01-01 10:60:00", "2024-01-01T10:00:00",
                            "2024-1-01 10:00:00", "+024-01-01 10:00:00", "2024-01-01 10:00:00x", "0000-01-01 00:00:00",
                            "2024-01-01 -1:00:00", "12/23/2026 10:00:00 PM"})
        EXPECT_FALSE(GameClock::ParseDateTime(bad).has_value()) << bad;
}

TEST(LocalClockTest, AShiftMovesEveryReadingOfTheClock) {
    GameClock::SetSourceForTests([] { return 1000LL; });
    // One day and five seconds over a source fixed at 1000 gives 87405 s. That holds one whole day
    // of 86400 s, so LocalDay is 1.
    GameClock::Shift(86400 + 5);
    EXPECT_EQ(GameClock::LocalSecondsFull(), 1000 + 86405);
    EXPECT_EQ(GameClock::LocalSeconds(), 1000 + 86405);
    EXPECT_EQ(GameClock::LocalDay(), 1);
    // The shift and the source are static, so both are undone for the tests that follow.
    GameClock::Shift(-(86400 + 5));
    GameClock::SetSourceForTests({});
}

} // namespace
