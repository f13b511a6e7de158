// Special-offer periods from the server time and the local clock, buying an offer, and
// the spacing of small full-screen advertisements.
#include "sdk_fixture.h"

#include "engine/core/assets.h"
#include "game/core/ids/key.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/quill_pref.h"

#include <climits>

namespace {

class OffersTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The local clock is now whatever mNow holds, so a test moves time by changing that field.
        // Server time is set separately through StartAt.
        GameClock::SetSourceForTests([this] { return mNow; });
    }
    // A program start with this server time.
    void StartAt(long long server) {
        mPlugin->SetServerTime(server);
        OfferPeriods::Start();
    }
    // An absent key has to be told apart from a stored number, and GetInt alone does not show the
    // difference.
    int PrefOr(const char* key, int fallback) const {
        return eng::Prefs::HasKey(key) ? eng::Prefs::GetInt(key) : fallback;
    }
    int mNow = 700000000; // the local clock
    // T lies 100000000 below mNow, so a stored period start taken from the wrong clock would be
    // far off and fail the comparison.
    static constexpr int T = 600000000; // the first start with a server time
};

TEST_F(OffersTest, StartsAcrossSixDaysGoThroughBothPeriodsThenEndForGood) {
    struct Step {
        long long server;
        int type;
        int special01; // -1: absent
        int special02;
    };
    // Each step works on the prefs left by the one before, so the order matters. A period lasts
    // 259200 s, three days, and the offers end at 518400 s. "special01" holds the moment period 1
    // ended, not the moment of the start that noticed it.
    const Step steps[] = {
        {T, 1, -1, -1},                         // first ever start: "firstOpenTime" stored
        {T + 259199, 1, -1, -1},                // still the first three days
        {T + 259200, 2, T + 259200, -1},        // day 3: period 2 starts where period 1 ended
        {T + 259200 + 259199, 2, T + 259200, -1},
        {T + 518400, 0, T + 259200, 1},         // day 6: over for good
        {T, 0, T + 259200, 1},                  // even with an earlier server time
    };
    for (const Step& s : steps) {
        StartAt(s.server);
        EXPECT_EQ(OfferPeriods::specialType(), s.type) << s.server - T;
        EXPECT_EQ(PrefOr(Key::FIRST_OPEN_TIME, -1), T) << s.server - T;
        EXPECT_EQ(PrefOr(Key::SPECIAL_01, -1), s.special01) << s.server - T;
        EXPECT_EQ(PrefOr(Key::SPECIAL_02, -1), s.special02) << s.server - T;
    }
}

TEST_F(OffersTest, AStartMoreThanSixDaysAfterTheFirstEndsTheOffersAtOnce) {
    StartAt(T);
    StartAt(T + 518399);
    EXPECT_EQ(OfferPeriods::specialType(), 2) << "518399 s is still inside period 2";
    // Without this key the prefs look like those of a player who was away for the whole of period
    // 2. The next start has to go from the first period straight to the end, and exactly 518400 s
    // is already enough for that.
    eng::Prefs::DeleteKey(Key::SPECIAL_01);
    StartAt(T + 518400);
    EXPECT_EQ(OfferPeriods::specialType(), 0);
    EXPECT_EQ(PrefOr(Key::SPECIAL_02, -1), 1);
}

TEST_F(OffersTest, NoServerTimeOrAClockBehindTheStartGivesNoOffer) {
    // Any negative server time counts as unknown, not just -1. The last value is too large for 32
    // bits, so the sign has to be judged before the time is narrowed.
    for (long long server : {-1LL, -5LL, -(1LL << 40) - 7}) {
        StartAt(server);
        EXPECT_EQ(OfferPeriods::specialType(), 0) << server;
        EXPECT_EQ(OfferPeriods::GetSpecialTime(), -1);
    }
    EXPECT_FALSE(eng::Prefs::HasKey(Key::FIRST_OPEN_TIME)) << "nothing stored without a server time";
    StartAt(T);
    StartAt(T - 10); // the server clock went back
    EXPECT_EQ(OfferPeriods::specialType(), 0);
    EXPECT_FALSE(eng::Prefs::HasKey(Key::SPECIAL_02)) << "not ended: the clock may come right";
    // Server times are read modulo 2^30.
    eng::Prefs::DeleteKey(Key::FIRST_OPEN_TIME);
    StartAt((1LL << 30) * 3 + 1234);
    EXPECT_EQ(eng::Prefs::GetInt(Key::FIRST_OPEN_TIME), 1234);
    // A damaged stored start far in the future.
    eng::Prefs::SetInt(Key::FIRST_OPEN_TIME, INT_MAX);
    // Stored server times stay below 2^30, so INT_MAX lies ahead of any of them. The elapsed time
    // comes out negative, -1547483647, which still fits an int and gives no offer.
    StartAt(T);
    EXPECT_EQ(OfferPeriods::specialType(), 0);
}

TEST_F(OffersTest, DuringPlayThePeriodMovesOnWithTheLocalClock) {
    StartAt(T);
    EXPECT_EQ(OfferPeriods::GetSpecialTime(), 259200);
    mNow += 259199;
    // The clock moves in two parts to hit both sides of the edge: one second remains at 259199,
    // and one second later period 2 begins. GetSpecialType is asked before the prefs are read
    // because asking it moves the period on. The stored start is in server time, T + 259200,
    // although the local clock drove the change.
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 1);
    EXPECT_EQ(OfferPeriods::GetSpecialTime(), 1);
    mNow += 1;
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 2);
    EXPECT_EQ(eng::Prefs::GetInt(Key::SPECIAL_01), T + 259200);
    EXPECT_EQ(OfferPeriods::GetSpecialTime(), 259200);
    mNow += 259200;
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 0);
    EXPECT_EQ(eng::Prefs::GetInt(Key::SPECIAL_02), 1);
    EXPECT_EQ(OfferPeriods::GetSpecialTime(), -1);

    // A local clock set back behind the time stamp ends the offers rather than extending them.
    eng::Prefs::DeleteAll();
    mNow = 700000000;
    StartAt(T);
    mNow -= 1;
    EXPECT_EQ(OfferPeriods::GetTimeOffset(), 518400);
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 0);
    EXPECT_EQ(eng::Prefs::GetInt(Key::SPECIAL_02), 1);
}

TEST_F(OffersTest, BuyingTheFirstOfferStartsTheSecondPeriodNow) {
    StartAt(T);
    mNow += 1000;
    OfferPeriods::UpdateSpecialType();
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 2) << "offer 2, not offer 1 again";
    // Period 2 starts at the purchase, 1000 s in, and gets its full 259200 s from there. The rest
    // of period 1 is given up, not added.
    EXPECT_EQ(eng::Prefs::GetInt(Key::SPECIAL_01), T + 1000);
    EXPECT_EQ(OfferPeriods::GetSpecialTime(), 259200);
    mNow += 259199;
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 2);
    OfferPeriods::UpdateSpecialType();
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 0);
    EXPECT_EQ(eng::Prefs::GetInt(Key::SPECIAL_02), 1);
    OfferPeriods::UpdateSpecialType(); // nothing left to move on
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 0);
}

TEST_F(OffersTest, TheFirstOfferIsDeliveredToTheStoreBagWithItsCoins) {
    const std::string root = eng::Assets::Root();
    // Delivery needs the real item tables, so they are loaded before the bag is read again and
    // before any purchase.
    eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
    TableStores::ResetAllForTests();
    TableStores::InitAll();
    NewInvStore::Reload();
    StartAt(T);
    const int coins = QuillPref::GetUserCoins();
    // A delivered item may lie in the bag or in the store bag, so both are added up and the test
    // does not depend on how they are divided.
    auto held = [](int iid) {
        int n = NewInvStore::GetBagItemNum(iid);
        for (const ItemInfo& i : NewInvStore::GetStoreBag())
            if (i.iid == iid) n += i.num;
        return n;
    };
    Platform::Billing("special_01");
    EXPECT_EQ(QuillPref::GetUserCoins(), coins + 150);
    const std::vector<ItemInfo> expected = {{4001, 2}, {4012, 3}, {4003, 1}, {3001, 1}, {1001, 99}, {1002, 99}, {1003, 50}};
    for (const ItemInfo& e : expected) EXPECT_EQ(held(e.iid), e.num) << e.iid;
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 2);
    Platform::Billing("special_02");
    EXPECT_EQ(held(4001), 2 + 3);
    EXPECT_EQ(held(2014), 20);
    EXPECT_EQ(QuillPref::GetUserCoins(), coins + 150);
    EXPECT_EQ(OfferPeriods::GetSpecialType(), 0);
    // The bag is reloaded after the prefs are emptied so that the delivered items do not stay in
    // memory for later tests. The checks above use EXPECT because a failing ASSERT would return
    // and skip this.
    eng::Prefs::DeleteAll();
    NewInvStore::Reload();
    TableStores::ResetAllForTests();
    eng::Assets::SetRoot(root);
}

TEST_F(OffersTest, SmallFullScreenAdvertisementsAreSpaced) {
    EXPECT_TRUE(AdPacing::ShowAD());
    EXPECT_EQ(Sent("ShowFullScreenSmall"), 1u);
    mNow = 700000000 + 30;
    EXPECT_FALSE(AdPacing::ShowAD()) << "30 s is not more than 30";
    mNow = 700000000 + 31;
    EXPECT_TRUE(AdPacing::ShowAD());
    // After the rating or coin button: quiet for more than 90 s.
    AdPacing::UpdateADTime();
    for (int later : {1, 30, 60, 90}) {
        mNow = 700000031 + later;
        EXPECT_FALSE(AdPacing::ShowAD()) << later;
    }
    mNow = 700000031 + 91;
    EXPECT_TRUE(AdPacing::ShowAD());
    EXPECT_EQ(Sent("ShowFullScreenSmall"), 3u);

    // With advertisements off the platform shows none, whatever the pacing says.
    AdSetting::SetOn(false);
    // 100 s is past the 90 s quiet time, so the pacing would allow another one and only the
    // setting is left to prevent it.
    mNow += 100;
    AdPacing::ShowAD();
    EXPECT_EQ(Sent("ShowFullScreenSmall"), 3u);
}

TEST_F(OffersTest, TheProgramObjectAsksForTheFirstAdvertisementOnce) {
    bool hided = false, showed = false;
    for (int frame = 0; frame < 3; ++frame) {
        // 100 s per frame is well past the 30 s spacing, so pacing alone would allow one
        // advertisement per frame. The two flags, passed by reference and kept between calls,
        // limit it to one.
        mNow += 100;
        AdPacing::StartupStep(hided, showed);
    }
    EXPECT_TRUE(hided);
    EXPECT_TRUE(showed);
    EXPECT_EQ(Sent("ShowFullScreenSmall"), 1u);
}

} // namespace
