// The table stores on small fixture tables: bad lines, first-match look-ups, the
// fallbacks, crate draws, and the id conversions.
#include "game/core/tables/blueprint_store.h"
#include "game/core/tables/boat_mtrl_store.h"
#include "game/core/tables/box_store.h"
#include "game/core/tables/compose_store.h"
#include "game/core/tables/flow_store.h"
#include "game/core/tables/island_res_store.h"
#include "game/core/tables/island_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/monster_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/core/tables/shop_store.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/core/tables/survival_store.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tables/xp_store.h"

#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Runs the table stores on a small set of CSV files with damaged and duplicate rows, and checks
// both what they answer and what they log. SetUp points the asset root at that set and resets the
// stores, so the next InitAll or look-up loads from it. Some tests call InitAll first to keep the
// loading messages apart from the look-ups; others query a store straight away. The stores and the
// root are shared by the whole process, so TearDown in the base class puts both back. The id
// conversion tests at the end need no tables.
class TableStoreTest : public TableRootTest {
protected:
    // The base must run first: it saves the root that UseRoot then replaces, and TearDown restores
    // that saved value.
    void SetUp() override {
        TableRootTest::SetUp();
        UseRoot(std::string(SALTWAKE_TEST_DATA) + "/csv/lf");
    }
};

TEST_F(TableStoreTest, BadLinesAreSkippedWithFileLineAndReason) {
    LogRecorder log;
    TableStores::InitAll();

    struct Expect {
        const char* file;
        const char* line;
        const char* reason;
    };
    const Expect expected[] = {
        {"CSV/item.csv", "line 4:", "too few cells (2 of 6)"},
        {"CSV/item.csv", "line 5:", "\"abc\" is not a whole number"},
        {"CSV/item.csv", "line 6:", "empty line"},
        {"CSV/survival.csv", "line 3:", "\"x25\" is not a whole number"},
        {"CSV/monster.csv", "line 3:", "\"abc\" is not a number"},
        {"CSV/island.csv", "line 3:", "too few cells (7 of 8)"},
        {"CSV/getexp.csv", "line 3:", "event 1 already has a row"},
        // A second row for a key that look-ups find first would never answer.
        {"CSV/item.csv", "line 3:", "item 1001 is already on line 1"},
        {"CSV/blueprint.csv", "line 3:", "blueprint 1010 is already on line 1"},
        {"CSV/buildcompose.csv", "line 3:", "recipe 2001 is already on line 1"},
        {"CSV/survival.csv", "line 2:", "item 2001 is already on line 1"},
        {"CSV/resources.csv", "line 4:", "resource 7006 of island 1 is already on line 1"},
    };
    for (const Expect& e : expected) {
        // Exactly one, so a bad row that is reported twice fails as well as one that is not
        // reported.
        EXPECT_EQ(log.Count({e.file, e.line, e.reason}), 1) << e.file << " " << e.line;
    }
    // The total ties the log to the 12 rows above, so a good row that gets skipped shows up here.
    EXPECT_EQ(log.Count({"line skipped"}), static_cast<int>(std::size(expected)));

    // The rest of each table loads.
    EXPECT_EQ(ItemStore::GetItems().size(), 3u);
    EXPECT_TRUE(ItemStore::HasItem(2012));
    EXPECT_EQ(SurvivalStore::GetAll().size(), 1u);
    EXPECT_EQ(MonsterStore::GetAll().size(), 3u);
    EXPECT_EQ(IslandStore::GetAll().size(), 2u);
    EXPECT_EQ(XPStore::GetXP(1), 1); // the first row for an event stays
}

TEST_F(TableStoreTest, EachStoreLoadsOncePerRun) {
    TableStores::InitAll();
    EXPECT_EQ(ItemStore::GetItem(1002).name, "scrap");
    // Another root does not matter until the stores are reset: Init does not re-read.
    eng::Assets::SetRoot(std::string(SALTWAKE_TEST_DATA) + "/csv/none");
    // Made after the first load, so it hears the second InitAll alone. A re-read from csv/none
    // would log missing files, so silence shows that nothing was read.
    LogRecorder log;
    TableStores::InitAll();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ItemStore::GetItem(1002).name, "scrap");
}

TEST_F(TableStoreTest, LookupsTakeTheFirstMatchInTableOrder) {
    EXPECT_EQ(ItemStore::GetItem(1001).name, "plank");
    // The trailing space belongs to the name; cells are not trimmed on loading.
    EXPECT_EQ(ItemStore::GetItem(2012).name, "palm seed ");
    EXPECT_EQ(BlueprintStore::GetBlueprint(1010).openlvl, 1);
    // GetIndex gives a position counted from 0: blueprint 1010 is first, so 4002 is at 1.
    EXPECT_EQ(BlueprintStore::GetIndex(4002), 1);
    EXPECT_EQ(ComposeStore::GetCompose(2001).time, 40);
    EXPECT_EQ(SurvivalStore::GetSurvaival(2001)->drink, 25);
    // Both arguments take part in the match: 8002 has one row under 1 and another under 2, with
    // different times.
    EXPECT_FLOAT_EQ(MonsterStore::GetMonster(1, 8002).time, 2.5f);
    EXPECT_FLOAT_EQ(MonsterStore::GetMonster(2, 8002).time, 1.75f);
    EXPECT_EQ(IslandResStore::GetIslandRes(1, 7006)->max, 6);
    EXPECT_EQ(FlowStore::GetFlow(1).GetCount(1001), 2);
    EXPECT_EQ(ToolStore::GetTool(3002)->atk, 20);
}

TEST_F(TableStoreTest, ListsKeepTableOrderAndAreEmptyWhenNothingMatches) {
    auto mtrl = MtrlStore::GetMtrlList(4002);
    // The expected order 1001, 1010, 1008 is not sorted by id, so a store that sorts its rows
    // fails here.
    ASSERT_EQ(mtrl.size(), 3u);
    EXPECT_EQ(mtrl[0].material, 1001);
    EXPECT_EQ(mtrl[1].material, 1010);
    EXPECT_EQ(mtrl[2].material, 1008);
    EXPECT_TRUE(MtrlStore::GetMtrlList(9999).empty());

    auto composes = ComposeStore::GetComposeList(4003);
    ASSERT_EQ(composes.size(), 2u);
    // Recipe 2004 comes before 2002 because the table lists it first.
    EXPECT_EQ(composes[0].iid, 2004);
    EXPECT_EQ(composes[1].iid, 2002);

    auto shop = ShopStore::GetShopList(1);
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[1].iid, 2012);
    EXPECT_EQ(shop[1].type, 1);
    EXPECT_TRUE(ShopStore::GetShopList(7).empty());

    auto boat = BoatMtrlStore::GetMtrlList(2);
    ASSERT_EQ(boat.size(), 2u);
    EXPECT_EQ(boat[1].iid, 1010);

    auto res = IslandResStore::GetIslandResList(1);
    ASSERT_EQ(res.size(), 2u);
    EXPECT_EQ(res[1].iid, 7007);
    EXPECT_TRUE(IslandResStore::GetIslandResList(6).empty());

    const Flow& stage1 = FlowStore::GetFlow(1);
    ASSERT_EQ(stage1.MtrlList.size(), 3u);
    EXPECT_EQ(stage1.MtrlList[1].mid, 1003);
    EXPECT_FLOAT_EQ(stage1.MtrlList[1].weight, 6.0f);
    EXPECT_FLOAT_EQ(stage1.TotalWeight, 9.0f + 6.0f + 1.0f);
    // A material that the stage does not list counts as 1, not 0.
    EXPECT_EQ(stage1.GetCount(4242), 1);
}

TEST_F(TableStoreTest, MustAnswerLookupsWarnAndGiveTheFirstRecord) {
    struct Case {
        const char* warning;
        // Wrapped in a function so that the look-up runs inside the loop, once the recorder for
        // that case is listening.
        std::function<int()> lookup; // the id of what came back
        int first;
    };
    const Case cases[] = {
        {"Item : 9999 doesn't exist !", [] { return ItemStore::GetItem(9999).iid; }, 1001},
        {"Blueprint : 9999 doesn't exist !", [] { return BlueprintStore::GetBlueprint(9999).iid; }, 1010},
        {"Compose : 9999 doesn't exist !", [] { return ComposeStore::GetCompose(9999).iid; }, 2001},
        {"Monster : 8003 doesn't exist !", [] { return MonsterStore::GetMonster(6, 8003).iid; }, 8000},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        EXPECT_EQ(c.lookup(), c.first) << c.warning;
        // The first look-up may also load the table and log its bad rows, so the check counts the
        // warning text and not the total of lines.
        EXPECT_EQ(log.Count({c.warning}), 1) << c.warning;
    }
}

TEST_F(TableStoreTest, QuietFallbacks) {
    TableStores::InitAll(); // the fixture's bad lines are logged here, not below
    LogRecorder log;
    EXPECT_EQ(IslandStore::GetIsland(0).islandID, 1); // the raft has no row
    EXPECT_EQ(IslandStore::GetIsland(1).description, "If you like* just visit this small* simple island.");
    EXPECT_EQ(SurvivalStore::GetSurvaival(1001), nullptr);
    EXPECT_EQ(ToolStore::GetTool(3001), nullptr);
    EXPECT_EQ(IslandResStore::GetIslandRes(2, 7007), nullptr);
    EXPECT_EQ(XPStore::GetXP(8), 0);
    // 0 is also the position of the first blueprint, so this answer alone does not tell a missing
    // id from 1010.
    EXPECT_EQ(BlueprintStore::GetIndex(9999), 0);
    EXPECT_EQ(BoxStore::GetBoxIndex(1001), -1);
    EXPECT_TRUE(BoxStore::GetBoxMtrlList(7).empty());
    // Must stay ahead of the flow look-up below, which does log a warning.
    EXPECT_TRUE(log.Lines().empty());

    // Unlike the item or monster look-ups, a missing stage gives an empty flow and not the first
    // record.
    EXPECT_TRUE(FlowStore::GetFlow(3).MtrlList.empty());
    EXPECT_EQ(log.Count({"Flow : 3 doesn't exist !"}), 1);
}

TEST_F(TableStoreTest, MissingTablesLeaveEmptyStoresThatStillAnswer) {
    // Replaces the root chosen in SetUp and resets the stores again. The saved root is untouched,
    // so TearDown still restores the right one.
    UseRoot(std::string(SALTWAKE_TEST_DATA) + "/csv/none");
    LogRecorder log;
    TableStores::InitAll();
    EXPECT_EQ(log.Count({"missing file"}), 14);
    EXPECT_TRUE(ItemStore::GetItems().empty());
    // With no first record to fall back on, the look-up gives a blank one whose id is 0.
    EXPECT_EQ(ItemStore::GetItem(1001).iid, 0);
    EXPECT_EQ(MonsterStore::GetMonster(0, 8000).hp, 0);
    EXPECT_EQ(IslandStore::GetIsland(3).islandID, 0);
    EXPECT_EQ(BoxStore::GetBoxIndex(0), -1);
    EXPECT_EQ(XPStore::GetXP(1), 0);
}

// Draws scripted in advance: each call hands out the next value.
Box::Draw Scripted(std::deque<int>& values) {
    // Holds the deque by reference: it must outlive the returned function, and the test can check
    // afterwards how many values were used.
    return [&values](int n) {
        EXPECT_FALSE(values.empty());
        // A draw beyond the script fails the test but still gets 0, since front() on an empty
        // deque is undefined.
        int v = values.empty() ? 0 : values.front();
        if (!values.empty()) values.pop_front();
        EXPECT_GE(v, 0);
        EXPECT_LT(v, n);
        return v;
    };
}

TEST_F(TableStoreTest, CrateDraws) {
    // Crate 0: 1001 weight 10, 1003 weight 20, 1002 weight 30 (file order).
    int index = BoxStore::GetBoxIndex(0);
    // An assert and not an expect, because the index is used as a subscript on the next line.
    ASSERT_EQ(index, 0);
    const Box& box = BoxStore::GetBoxes()[index];
    EXPECT_EQ(box.totalWeight, 60);
    EXPECT_EQ(BoxStore::GetBoxIndex(1), 1);

    std::deque<int> none;
    // Asking for as many entries as the crate holds returns them in file order without a draw; one
    // call to the empty script would fail.
    auto all = box.GetList(3, Scripted(none));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].mid, 1001);
    EXPECT_EQ(all[2].mid, 1002);
    EXPECT_TRUE(box.GetList(0, Scripted(none)).empty());

    // Walk from the last entry: r = 35 passes 1002 (30, r -> 5) and takes 1003 (20 > 5);
    // then r = 29 over {1001, 1002} (total 40) takes 1002; then r = 0 takes 1001; the
    // fourth draw finds nothing left.
    std::deque<int> draws{35, 29, 0};
    // Asking for 4 of 3 entries does go through the draws, unlike asking for 3, and the result
    // stops at the three there are.
    auto four = box.GetList(4, Scripted(draws));
    ASSERT_EQ(four.size(), 3u);
    EXPECT_EQ(four[0].mid, 1003);
    EXPECT_EQ(four[1].mid, 1002);
    EXPECT_EQ(four[2].mid, 1001);
    EXPECT_TRUE(draws.empty());

    // Through the store: the first draw picks k in 2..4 (0 -> 2).
    std::deque<int> store{0, 0, 0};
    // After k = 2, both picks use r = 0 and take the last entry left: 1002, then 1003.
    auto two = BoxStore::GetBoxMtrlList(index, Scripted(store));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].mid, 1002); // r = 0 is below the last entry's weight
}

TEST(SidConversion, KnownCodes) {
    // The code is the number within the family times 10, plus the family: 4012 is number 12 of
    // family 4, so 12 * 10 + 4 = 124.
    EXPECT_EQ(Sid::ToSid(4012), 124);
    EXPECT_EQ(Sid::ToIid(124), 4012);
    EXPECT_EQ(Sid::ToSid(6000), 6);
    EXPECT_EQ(Sid::ToSid(1008), 81); // the cup, in the structure form the bag accepts
    EXPECT_EQ(Sid::ToIid(81), 1008);
}

TEST(SidConversion, RoundTripsOverEveryStructure) {
    for (const StctKind& kind : StctKinds::All()) {
        EXPECT_EQ(Sid::ToSid(Sid::ToIid(kind.sid)), kind.sid) << kind.sid;
        // The code has to fit in one byte.
        EXPECT_LE(kind.sid, 255) << kind.sid;
    }
    // Every item id whose number within its family fits a byte code round-trips.
    for (int family = 0; family <= 9; ++family) {
        // 24 is the last number that fits for all ten families: 24 * 10 + 9 = 249, while 25 in
        // family 6 would give 256.
        for (int n = 0; n <= 24; ++n) {
            int iid = family * 1000 + n;
            EXPECT_EQ(Sid::ToIid(Sid::ToSid(iid)), iid) << iid;
        }
    }
}


} // namespace
