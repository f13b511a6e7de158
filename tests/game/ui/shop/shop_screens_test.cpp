// The shop, its offer panel, the special-offer screen and the daily bonus, built from
// their templates and driven through their buttons' operations.
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/tables/shop_store.h"
#include "game/ui/shop/about_ui.h"
#include "game/ui/shop/covering_screen.h"
#include "game/ui/shop/daily_item.h"
#include "game/ui/shop/ui_daily_bonus.h"
#include "game/ui/shop/ui_special.h"
#include "game/ui/shop/ui_special_offer.h"
#include "game/ui/shop/ui_store.h"
#include "game/ui/shop/ui_store_item.h"
#include "tests/game/ui/shop/shop_fixture.h"

#include <algorithm>

namespace {

// Opens the shop, offer, daily bonus and about screens through ShopOpener, calls the handlers
// behind their buttons and checks coins, bags, stored keys, labels and platform calls. Time has
// two sources: Run moves the world's timers, while the calendar stays at mNow until a test changes
// it. Closing a screen takes effect over a frame or an animation, so tests step the world before
// they look for it again. ItemIn finds the live card of a slot and passes over children already
// marked destroyed, which can still hang under it.
UIStoreItem* ItemIn(UIStore* s, int slot) {
    eng::GameObject* g = s->StoreGrids[static_cast<std::size_t>(slot)].get();
    for (eng::Transform* t : g->transform().children())
        if (auto* i = t->gameObject().GetComponent<UIStoreItem>(); i && !t->gameObject().destroyed()) return i;
    return nullptr;
}

class StoreTest : public ShopTest {
protected:
    // Opens the shop as if not from the HUD's button and runs one frame, so its labels are filled
    // before a test reads them.
    UIStore* Open() {
        UIStore* s = ShopOpener::OpenStore(false);
        Frame();
        return s;
    }
    // The free pack, index 3, writes its state on _Gold80 although it pays 40.
    std::string FreeLabel(UIStore* s) { return s->_Gold80->textValue(); }
};

TEST_F(StoreTest, TheFreePackPaysFortyThenWaitsAnHourAcrossShops) {
    UIStore* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(StartGame::CanShowExit);
    EXPECT_EQ(FreeLabel(s), "免费领取");
    s->OnGridClick(3);
    EXPECT_EQ(QuillPref::GetUserCoins(), 40);
    EXPECT_EQ(mPopups, (std::vector<std::string>{"领取成功 !"}));
    EXPECT_EQ(s->Gold->textValue(), "40");
    // The record holds the moment of collecting, not the end of the wait, whatever the key's name
    // suggests.
    EXPECT_EQ(mStore.GetString(UIStore::END_TIME_KEY), GameClock::DateTimeText(kNoon));
    // mNow stands still here, so the open shop counts its wait down on world time: 3600 - 1
    // seconds is 00:59:59.
    Run(1.0f);
    EXPECT_EQ(FreeLabel(s), "请在00:59:59后领取");
    s->OnGridClick(3);
    // A tap during the wait pays nothing and does not restart the hour; it just brings up a
    // message.
    EXPECT_EQ(QuillPref::GetUserCoins(), 40);
    EXPECT_EQ(mPopups.back(), "过一会再来吧 !");
    s->OnBtnBackClick();
    Frame();
    EXPECT_TRUE(StartGame::CanShowExit);
    EXPECT_EQ(UIStore::inininin.get(), nullptr);

    // A new shop (a restart does the same) reads the stored time back.
    mNow = kNoon + 3599;
    s = Open();
    // 3600 - 3599 leaves one second. The tolerance makes room for the frame that Open has already
    // run.
    EXPECT_NEAR(s->timeSpend(), 1.0f, 0.02f);
    EXPECT_EQ(FreeLabel(s), "请在00:00:01后领取");
    s->OnBtnBackClick();
    Frame();
    // Exactly 3600 seconds after collecting the wait is zero and the pack is free again.
    mNow = kNoon + 3600;
    s = Open();
    EXPECT_EQ(FreeLabel(s), "免费领取");
    s->OnGridClick(3);
    EXPECT_EQ(QuillPref::GetUserCoins(), 80);
}

TEST_F(StoreTest, TheFreePacksWaitComesFromItsRecordWithinOneHour) {
    // The stored flag tells a missing key from a stored empty text: the first is normal and
    // silent, the second is damaged and logged.
    struct Case {
        bool stored;
        std::string text;
        float wait;
        bool logged;
    };
    // The wait is 3600 minus the record's age, held between 0 and 3600. An age of 600 gives 3000,
    // an age of 7200 would give -3600 and becomes 0, and a record a day ahead would give 90000 and
    // becomes 3600, so a clock set back cannot lock the pack for longer than an hour. Text in
    // another format gives 0 and a log line.
    const Case cases[] = {{false, "", 0.0f, false},
                          {true, GameClock::DateTimeText(kNoon - 600), 3000.0f, false},
                          {true, GameClock::DateTimeText(kNoon - 7200), 0.0f, false},
                          {true, GameClock::DateTimeText(kNoon + 86400), 3600.0f, false}, // the clock went back a day
                          {true, "12/23/2026 11:50:00", 0.0f, true},
                          {true, "", 0.0f, true}};
    for (const Case& c : cases) {
        // Cleared for each case, or a line logged by an earlier one would satisfy this one's
        // check.
        mLog.Clear();
        if (c.stored) mStore.SetString(UIStore::END_TIME_KEY, c.text);
        else mStore.DeleteKey(UIStore::END_TIME_KEY);
        EXPECT_FLOAT_EQ(UIStore::WaitFromRecord(), c.wait) << c.text;
        EXPECT_EQ(mLog.Contains("DiamonEndTime"), c.logged) << c.text;
    }
}

TEST_F(StoreTest, ItemTabsShowTheirRowsAndBuyingTakesExactlyThePrice) {
    UIStore* s = Open();
    // The shop starts on the coin tab, where there is no list of rows for a slot to refer to.
    s->OnStoreGridClick(0);
    EXPECT_TRUE(mLog.Contains("Shop error !")) << "no item tab opened yet";
    s->OnBtnClick(1);
    EXPECT_FALSE(s->UIMoney->activeSelf());
    EXPECT_TRUE(s->UIOther->activeSelf());
    // The marker is moved to the height of the chosen tab's button.
    EXPECT_EQ(s->Selected->transform().localPosition().y, s->Btns[1]->transform().localPosition().y);
    const auto rows = ShopStore::GetShopList(1);
    ASSERT_EQ(s->shopList().size(), rows.size());
    UIStoreItem* seeds = ItemIn(s, 0);
    ASSERT_NE(seeds, nullptr);
    EXPECT_EQ(seeds->Name->textValue(), "胡萝卜籽");
    EXPECT_EQ(seeds->Num->textValue(), "x5");
    EXPECT_EQ(seeds->Price->textValue(), "10");
    EXPECT_EQ(seeds->Icon->spriteName(), "Icon_CarrotSeed");
    EXPECT_EQ(seeds->Icon->size(), glm::vec2(96, 96));
    EXPECT_EQ(seeds->Name->color(), UIStoreItem::TEAL);
    UIStoreItem* water = ItemIn(s, 4);
    EXPECT_EQ(water->Name->textValue(), "饮用水");
    EXPECT_EQ(water->Name->color(), UIStoreItem::GOLD);
    EXPECT_EQ(water->Num->color(), UIStoreItem::GOLD);

    // Tab 2 has one row fewer: the last slot loses its pack; the others keep their card.
    s->OnBtnClick(2);
    // The same object as before: changing tabs refills a card that is already in the slot instead
    // of building another.
    EXPECT_EQ(ItemIn(s, 0), seeds);
    EXPECT_EQ(seeds->Name->textValue(), "木板");
    Frame();
    EXPECT_EQ(ItemIn(s, 7), nullptr);
    EXPECT_FALSE(s->StoreGrids[7]->activeSelf());
    // Slot 7 has no row on this tab, so its click must be ignored and not used as an index into
    // the list.
    s->OnStoreGridClick(7);
    EXPECT_EQ(QuillPref::GetUserCoins(), 0);

    // The hammer costs 50: one coin short switches to the coin tab and buys nothing.
    const int hammer = 6;
    // Stops the test if the table's order changes, before the wrong item is bought.
    ASSERT_EQ(s->shopList()[hammer].iid, 3001);
    QuillPref::AddCoins(49);
    s->OnStoreGridClick(hammer);
    EXPECT_EQ(s->btnIndex(), 0);
    EXPECT_EQ(QuillPref::GetUserCoins(), 49);
    EXPECT_EQ(Owned(3001), 0);
    QuillPref::AddCoins(1);
    // The failed purchase left the coin tab open, so the item tab has to be chosen again.
    s->OnBtnClick(2);
    // 49 + 1 coins are exactly the price of 50; that is enough, and nothing is left over.
    s->OnStoreGridClick(hammer);
    EXPECT_EQ(QuillPref::GetUserCoins(), 0);
    EXPECT_EQ(Owned(3001), 1);
    EXPECT_EQ(mPopups.back(), "购买成功 !");
    EXPECT_EQ(s->Gold->textValue(), "0");
}

TEST_F(StoreTest, BoughtItemsWaitInTheStoreBagWhenTheBagIsFull) {
    // Fills the bag in stacks of 30 until not even one more fits; the limit of 40 ends the loop
    // should the bag never report itself full.
    for (int i = 0; NewInvStore::CanAddBagItem(1004, 1) && i < 40; ++i) NewInvStore::AddBagItem(1004, 30);
    UIStore* s = Open();
    s->OnBtnClick(2);
    QuillPref::AddCoins(10);
    s->OnStoreGridClick(0); // 20 planks
    EXPECT_EQ(QuillPref::GetUserCoins(), 0);
    // The coins are taken and all 20 planks wait together in one store bag entry.
    ASSERT_EQ(NewInvStore::GetStoreBag().size(), 1u);
    EXPECT_EQ(NewInvStore::GetStoreBag()[0].iid, 1001);
    EXPECT_EQ(NewInvStore::GetStoreBag()[0].num, 20);
}

TEST_F(StoreTest, TheTwoVideoPackCountsOnItsLabelAndPaysOnTheSecond) {
    mPlugin->SetState("50", "1");
    UIStore* s = Open();
    EXPECT_EQ(s->_Gold500->textValue(), "0/2");
    s->OnGridClick(5);
    EXPECT_EQ(Sent("PluginCall 50 "), 1u);
    // Plays the platform's answer that the video was watched. The count moves on this answer, not
    // on the click that sent the request.
    mSdk->SDKCallGame("50");
    EXPECT_EQ(s->_Gold500->textValue(), "1/2");
    EXPECT_EQ(QuillPref::GetUserCoins(), 0);
    s->OnGridClick(5);
    // The second answer completes the pair: 500 coins are paid and the label starts again at 0/2.
    mSdk->SDKCallGame("50");
    EXPECT_EQ(QuillPref::GetUserCoins(), 500);
    EXPECT_EQ(s->_Gold500->textValue(), "0/2");
    EXPECT_EQ(s->Gold->textValue(), "500");
    // The paid packs are not on sale: nothing answers their index.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s->Grids[static_cast<std::size_t>(i)]) << i;
}

TEST_F(StoreTest, TheOfferTabFollowsThePeriodsAndGoesWhenTheyEnd) {
    // The server time has to be set before Start, which works out the offer periods from it.
    mPlugin->SetServerTime(500000000);
    OfferPeriods::Start();
    ASSERT_EQ(StartGame::GetSpecialType(), 1);
    UIStore* s = Open();
    const int last = s->OfferTab();
    EXPECT_TRUE(s->Btns[static_cast<std::size_t>(last)]->activeSelf());
    EXPECT_EQ(s->LabelTime->textValue(), "72:00:00");
    s->OnBtnClick(last);
    // The panel is there once its tab has been chosen; both other views are hidden behind it.
    UISpecial* panel = s->special();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(s->UIMoney->activeSelf());
    EXPECT_FALSE(s->UIOther->activeSelf());
    EXPECT_FALSE(panel->isShow02());
    EXPECT_EQ(panel->LabelPrice->textValue(), "4.99$");
    EXPECT_EQ(panel->LabelTime->textValue(), "72:00:00");

    panel->OnBtnBuyClick();
    EXPECT_EQ(QuillPref::GetUserCoins(), 150);
    EXPECT_EQ(Owned(1001), 99);
    EXPECT_EQ(Owned(4001), 2);
    // The offer type changes within the purchase, but the panel inside the shop keeps its old face
    // until its next one-second tick.
    EXPECT_EQ(StartGame::GetSpecialType(), 2);
    Run(1.0f);
    EXPECT_TRUE(panel->isShow02()) << "offer 2 on the next tick";
    EXPECT_EQ(panel->LabelPrice->textValue(), "9.99$");
    EXPECT_EQ(mStore.GetInt("HasDisplay02", 0), 1);

    panel->OnBtnBuyClick();
    EXPECT_EQ(Owned(2018), 3) << "the wine barrels of the second offer";
    EXPECT_EQ(Owned(2014), 20);
    // With both offers bought, the next tick drops the panel, hides the tab, returns to the coin
    // tab and stops the ticking.
    Run(1.0f);
    EXPECT_EQ(s->btnIndex(), 0);
    EXPECT_EQ(s->special(), nullptr);
    EXPECT_FALSE(s->Btns[static_cast<std::size_t>(last)]->activeSelf());
    EXPECT_FALSE(s->ticking());
}

TEST_F(StoreTest, TheOfferScreenTicksItsCountdownAndClosesWhenOffersEnd) {
    EXPECT_EQ(ShopOpener::OpenSpecialOffer(), nullptr) << "no offer period: no screen";
    mPlugin->SetServerTime(500000000);
    OfferPeriods::Start();
    UISpecialOffer* o = ShopOpener::OpenSpecialOffer();
    ASSERT_NE(o, nullptr);
    Frame();
    EXPECT_FALSE(StartGame::CanShowExit);
    EXPECT_EQ(o->specialType(), 1);
    EXPECT_TRUE(o->Offer01->activeSelf());
    EXPECT_FALSE(o->Offer02->activeSelf());
    EXPECT_EQ(o->LabelPrice->textValue(), "4.99$");
    // This countdown is taken from the calendar: mNow moves one hour, so 72:00:00 becomes
    // 71:00:00, and the second run afterwards just lets the label tick.
    mNow += 3600;
    Run(1.0f);
    EXPECT_EQ(o->LabelTime->textValue(), "71:00:00");
    o->OnBtnBuyClick();
    // Unlike the panel inside the shop, this screen turns to the second offer within the click
    // itself.
    EXPECT_EQ(o->specialType(), 2);
    EXPECT_TRUE(o->Offer02->activeSelf());
    EXPECT_EQ(o->LabelPrice->textValue(), "9.99$");
    // Buying the last offer closes the screen; the frame after it lets the closing finish.
    o->OnBtnBuyClick();
    Frame();
    EXPECT_EQ(ShopOpener::SpecialOfferScreen(), nullptr);
    EXPECT_TRUE(StartGame::CanShowExit);
    EXPECT_EQ(mStore.GetInt("special_02", 0), 1);
}

// Holds the bonus screen's helpers. Open counts each dismissal in mDismissed, and Ticked and Upto
// produce index lists that can be compared directly.
class DailyTest : public ShopTest {
protected:
    UIDailyBonus* Open() {
        UIDailyBonus* d = ShopOpener::OpenDailyBonus([this] { ++mDismissed; });
        Frame();
        return d;
    }
    static std::vector<int> Ticked(UIDailyBonus* d) {
        std::vector<int> out;
        for (std::size_t i = 0; i < d->items.size(); ++i)
            if (d->items[i]->ticked()) out.push_back(static_cast<int>(i));
        return out;
    }
    // The indices 0 to n - 1, the ticks expected after n collected days; for 0 the list is empty.
    static std::vector<int> Upto(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(i);
        return out;
    }
    void Close(UIDailyBonus* d) {
        d->OnBgClick();
        // Outlasts the 0.5 s zoom-out, after which the screen must be gone.
        Run(0.6f);
        ASSERT_EQ(ShopOpener::DailyBonus(), nullptr);
    }
    int mDismissed = 0;
};

TEST_F(DailyTest, SevenDaysInARowGiveEachRewardThenTheWeekStartsAgain) {
    // Nine days run through a whole week and two days into the next: days 7 and 8 fall on rewards
    // 0 and 1 again.
    for (int day = 0; day < 9; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        UIDailyBonus* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(StartGame::CanShowExit);
        const int index = day % 7;
        EXPECT_EQ(d->bonus(), index);
        EXPECT_EQ(Ticked(d), Upto(index));
        EXPECT_TRUE(d->items[static_cast<std::size_t>(index)]->current());
        EXPECT_EQ(d->items[static_cast<std::size_t>(index)]->Bg->spriteName(), DailyItem::SELECTED);
        EXPECT_TRUE(d->btnGet->activeSelf());
        const UIDailyBonus::Reward r = UIDailyBonus::RewardOf(index);
        // A reward without an item id pays coins, so the balance is measured instead of the bags.
        // Owned adds up both bags, so the reward counts wherever it was put.
        const int before = r.iid ? Owned(r.iid) : QuillPref::GetUserCoins();
        d->OnBtnGetClick();
        EXPECT_EQ(r.iid ? Owned(r.iid) : QuillPref::GetUserCoins(), before + r.num);
        EXPECT_EQ(d->items[static_cast<std::size_t>(index)]->Tick->spriteName(), DailyItem::TICK);
        EXPECT_FALSE(d->btnGet->activeSelf());
        d->OnBtnGetClick(); // a second tap gives nothing
        EXPECT_EQ(r.iid ? Owned(r.iid) : QuillPref::GetUserCoins(), before + r.num);
        // It closes itself 0.3 s later, through its 0.5 s zoom-out, on real time.
        Run(0.2f);
        // 0.2 s after collecting the 0.3 s delay is still running; at 0.4 s the zoom-out has
        // begun, and another 0.6 s ends it.
        EXPECT_FALSE(d->dismissing());
        Run(0.2f);
        EXPECT_TRUE(d->dismissing());
        Run(0.6f);
        EXPECT_EQ(ShopOpener::DailyBonus(), nullptr);
        // A day dismisses the screen twice, once after collecting and once after the second
        // opening below, so day 0 reads 1 here and day 1 reads 3.
        EXPECT_EQ(mDismissed, 2 * day + 1);
        EXPECT_TRUE(StartGame::CanShowExit);

        // The same day again: today's is ticked, nothing to collect.
        d = Open();
        // -1 means there is nothing to collect. The ticks now include today, so on day 6 all seven
        // are set.
        EXPECT_EQ(d->bonus(), -1);
        EXPECT_FALSE(d->btnGet->activeSelf());
        EXPECT_EQ(Ticked(d), Upto(index + 1));
        Close(d);
        mNow += 86400;
    }
    // Days 0 and 7 both give the first reward, ten of item 2011 each time.
    EXPECT_EQ(Owned(2011), 20) << "day 1 came twice";
}

TEST_F(DailyTest, AMissedDayStartsAgainAtDayOneAndNoCalendarOffersNothing) {
    for (int day = 0; day < 3; ++day) {
        UIDailyBonus* d = Open();
        d->OnBtnGetClick();
        // Long enough for the 0.3 s delay and the 0.5 s zoom-out, so the next opening builds a new
        // screen.
        Run(1.0f);
        mNow += 86400;
    }
    // The loop had already moved to the day after the last collection; one more day breaks the row
    // and the week restarts at index 0.
    mNow += 86400; // a day without playing
    UIDailyBonus* d = Open();
    EXPECT_EQ(d->bonus(), 0);
    EXPECT_TRUE(Ticked(d).empty());
    Close(d);

    // A stored day that cannot be read counts as no row at all and is logged.
    mStore.SetString("BonusTime", "yesterday");
    EXPECT_EQ(Platform::GetBonusCount(), 0);
    EXPECT_TRUE(mLog.Contains("BonusTime"));

    // Without a local calendar the platform has nothing to offer; nothing was ever collected.
    Platform::LocalDay = nullptr;
    // Without this key there are no collected days left to show as ticks.
    mStore.DeleteKey("BonusCount");
    d = Open();
    EXPECT_EQ(d->bonus(), -1);
    EXPECT_TRUE(Ticked(d).empty());
    EXPECT_FALSE(d->btnGet->activeSelf());
    d->OnBgClick();
    // The second tap arrives while the first one's zoom-out is still running and must not dismiss
    // again.
    d->OnBgClick();
    Run(0.6f);
    // Three screens closed themselves in the loop, one was closed after the missed day, and this
    // is the fifth.
    EXPECT_EQ(mDismissed, 5) << "one dismissal however often the background is tapped";
}

} // namespace

namespace {

TEST_F(StoreTest, TheShopFollowsTheCoveringScreenRulesTowardsTheBridge) {
    mPlugin->SetState("118", "1");
    mPlugin->SetState("304", "1");
    mSdk->startAdsState = true;
    int iconOn = 0, iconOff = 0;
    // The hook captures the two local counters by reference, so it has to be cleared before the
    // test returns.
    CoveringScreen::IconAds = [&](bool on) { ++(on ? iconOn : iconOff); };
    UIStore* s = ShopOpener::OpenStore(true);
    Frame();
    EXPECT_EQ(Sent("PluginCall 906 "), 1u);
    EXPECT_FALSE(mSdk->startAdsState) << "the timed interstitial stops";
    EXPECT_EQ(iconOff, 1);
    EXPECT_EQ(Sent("PluginCall 112 "), 1u) << "from the HUD's button the banner closes";
    EXPECT_EQ(mSdk->index, 0);
    // Nothing at opening: the interstitial is asked for with a delay of a second, and 1.1 s later
    // it has been sent once.
    EXPECT_EQ(Sent("PluginCall 118 "), 0u);
    Run(1.1f);
    EXPECT_EQ(Sent("PluginCall 118 "), 1u) << "the coin screen's interstitial a second later";
    int backs = 0;
    // Added before the back click, since the callbacks run as part of closing.
    s->OnBack.Add([&] { ++backs; });
    s->OnBtnBackClick();
    Frame();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(mSdk->startAdsState) << "\"304\" on: the timed interstitial again";
    EXPECT_EQ(iconOn, 1);
    EXPECT_EQ(mSdk->index, -1) << "the banner may show again";
    EXPECT_FALSE(mSdk->opened);
    // The hook is empty once the shop has closed, so a later delivery cannot reach into the screen
    // that is gone.
    EXPECT_FALSE(static_cast<bool>(PurchaseDelivery::FreePack));
    CoveringScreen::IconAds = nullptr;
}

} // namespace

namespace {

// Every label text under `g` that is shown, in tree order.
void Texts_(const eng::Transform& t, std::vector<std::string>& out) {
    // A node scaled to almost nothing or switched off hides everything below it, so the walk stops
    // there and its children are not visited.
    if (t.localScale().x < 0.01f || !t.gameObject().activeSelf()) return;
    // A single space is how some labels show nothing, so it does not count as a text.
    if (auto* l = t.gameObject().GetComponent<eng::UILabel>(); l && !l->textValue().empty() && l->textValue() != " ")
        out.push_back(l->textValue());
    for (const eng::Transform* c : t.children()) Texts_(*c, out);
}

bool HasChinese(const std::string& s) {
    // The bytes must be read as unsigned: as signed chars they would be negative and never match.
    // Continuation bytes lie between 0x80 and 0xBF, so they cannot be mistaken for lead bytes. The
    // first character of 商店 begins with 0xE5 and is found at once.
    for (unsigned char c : s)
        if (c >= 0xE4 && c <= 0xE9) return true; // the lead bytes of the CJK ideographs in UTF-8
    return false;
}

TEST_F(StoreTest, EveryShopSideTextFollowsALanguageSwitchAtOnce) {
    mPlugin->SetServerTime(500000000);
    OfferPeriods::Start();
    mSdk->GetCompanyName("Saltwake Games");
    UIStore* store = Open();
    // Opens the offer tab so that the panel's own labels are part of the comparison.
    store->OnBtnClick(store->OfferTab()); // the offer panel inside the shop
    ASSERT_NE(store->special(), nullptr);
    UIDailyBonus* daily = ShopOpener::OpenDailyBonus();
    UISpecialOffer* offer = ShopOpener::OpenSpecialOffer();
    AboutUI* about = ShopOpener::OpenAbout();
    ASSERT_TRUE(daily && offer && about);
    Run(1.0f);
    const std::vector<eng::GameObject*> roots = {&store->gameObject(), &daily->gameObject(), &offer->gameObject(),
                                                 &about->gameObject()};
    // Collects from the four screens in a fixed order, so lists taken before and after a switch
    // can be compared by length.
    auto shown = [&] {
        std::vector<std::string> out;
        for (eng::GameObject* g : roots) Texts_(g->transform(), out);
        return out;
    };
    const std::vector<std::string> zh = shown();
    EXPECT_NE(std::find(zh.begin(), zh.end(), "商店"), zh.end());
    EXPECT_NE(std::find(zh.begin(), zh.end(), "每日奖励"), zh.end());
    EXPECT_NE(std::find(zh.begin(), zh.end(), "公司名称：Saltwake Games"), zh.end());

    Texts::SetLanguage(Texts::lang::en, false);
    Frame();
    const std::vector<std::string> en = shown();
    // A label that went blank would pass the checks below unnoticed; the equal count catches it.
    EXPECT_EQ(en.size(), zh.size()) << "every label still shows a text";
    for (const std::string& t : en) {
        EXPECT_FALSE(HasChinese(t)) << "still Chinese after the switch: " << t;
        // A string that is itself a known text id means that a label was given the id without
        // looking it up.
        EXPECT_FALSE(Texts::Has(t)) << "a text id shown instead of its text: " << t;
    }
    for (const char* want : {"Shop", "Daily bonus", "Limited-time offer", "Company: Saltwake Games", "Day 7",
                             "User agreement", "Coins", "Supplies"})
        EXPECT_NE(std::find(en.begin(), en.end(), want), en.end()) << want;
    // The coin tab's free pack, and the messages the player is told in passing.
    store->OnBtnClick(0);
    Frame();
    EXPECT_EQ(FreeLabel(store), "Free: take it");
    // Collecting starts the hour's wait, which the next tap and the label below depend on.
    store->OnGridClick(3);
    EXPECT_NE(std::find(mPopups.begin(), mPopups.end(), "Collected !"), mPopups.end());
    store->OnGridClick(3);
    EXPECT_EQ(mPopups.back(), "Come back a bit later !");
    Frame();
    // One frame is far less than a second, so the label still shows the full hour.
    EXPECT_EQ(FreeLabel(store), "Free in 01:00:00");

    Texts::SetLanguage(Texts::lang::zh, false);
    Frame();
    const std::vector<std::string> back = shown();
    EXPECT_NE(std::find(back.begin(), back.end(), "商店"), back.end());
    // The switch rewords the label and keeps the remaining time.
    EXPECT_EQ(FreeLabel(store), "请在01:00:00后领取") << "the free pack's wait, worded again";
}

} // namespace
