// The hub's rule for arriving items and the stand-in hub's tool in hand: crates opened by
// the crate table, the starter pack once, the bag filled or the full-bag hint, unknown
// items refused, a tool worn by each use and the hook back in hand when it breaks.
#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/core/ids/iid.h"
#include "game/core/tables/box_store.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hub/item_intake.h"
#include "game/ui/hub/screen_log.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Sends item ids through the hub's AddItem, or straight through ItemIntake::AddItem, and reads the
// outcome from the preference store, the bag and the ScreenLog hub. SetUp installs the in-memory
// store before the tables and the bag load, then swaps the shared UIHub controller for one whose
// hooks record the tools handed over and count spawner openings. TearDown puts a default
// controller back and uninstalls the store, because both are shared beyond the fixture and would
// otherwise refer to a destroyed one.
class ItemIntakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        eng::Prefs::Install(&store);
        TableStores::InitAll();
        NewBag();
        hub.Reset();
        UIHub::Controller& c = UIHub::GetController();
        c = UIHub::Controller();
        c.UseTool = [this](int iid) { inHand.push_back(iid); };
        c.TakeTool = [this](int iid) { taken.push_back(iid); };
        c.ShowSpawner = [this] { ++spawnerShown; };
    }
    void TearDown() override {
        UIHub::GetController() = UIHub::Controller();
        hub.Reset();
        eng::Prefs::Install(nullptr);
    }
    // The bag of a new game: the hook alone.
    void NewBag() {
        // Deletes the two bag keys before Reload, so the reload finds no saved bag and builds the
        // starting one. IsFirstBox is left alone, so a test can empty the bag without making the
        // starter pack due again.
        store.DeleteKey("bag");
        store.DeleteKey("tool");
        NewInvStore::Reload();
    }
    std::map<int, int> Bag() const {
        std::map<int, int> out;
        // Sums by item id over the slots and skips empty ones, so a stack split across two slots
        // compares as one total.
        for (int i = 0; i < NewInvStore::SIZE; ++i)
            if (const auto& s = NewInvStore::GetBagItem(i)) out[s->iid] += s->num;
        return out;
    }

    eng::MemoryPrefStore store;
    eng::World world; // the hub reads game time
    ScreenLog hub;
    std::vector<int> inHand, taken;
    int spawnerShown = 0;
};

TEST_F(ItemIntakeTest, TheFirstCrateAfterTheOpeningGivesTheStarterPackOnce) {
    ItemIntake::AddItem(hub, 0, 1, /*firstPlay=*/true);
    EXPECT_FALSE(store.HasKey("IsFirstBox")) << "the opening's own crate is an ordinary crate";
    EXPECT_EQ(spawnerShown, 0);
    // The ordinary crate above has put items in the bag; they must go, or the exact comparison of
    // the pack would fail.
    NewBag();
    hub.AddItem(0, 1); // the controller says the opening is over (no FirstPlay hook: false)
    EXPECT_EQ(store.GetInt("IsFirstBox"), 1);
    EXPECT_EQ(spawnerShown, 1);
    EXPECT_TRUE(hub.IsOpen("state-hint"));
    // The hook comes from the new bag, the other three from the pack. Comparing whole maps also
    // rules out ordinary crate contents on top.
    const std::map<int, int> expected = {{Iid::HOOK, 1}, {Iid::PLANK, 30}, {Iid::SCRAP, 30}, {Iid::THATCH, 30}};
    EXPECT_EQ(Bag(), expected);
    hub.AddItem(0, 1);
    EXPECT_EQ(spawnerShown, 1) << "only once";
}

TEST_F(ItemIntakeTest, LaterCratesGiveTwoToFourKindsOfTheirRowsWithinBounds) {
    // Marks the starter pack as already given, otherwise the first round would receive it instead
    // of a crate's rows.
    store.SetInt("IsFirstBox", 1);
    const int crate = BoxStore::GetBoxIndex(0);
    ASSERT_GE(crate, 0);
    std::map<int, std::pair<int, int>> rows;
    for (const Box& b : BoxStore::GetBoxes())
        if (b.iid == 0)
            for (const BoxMtrl& m : b.mtrlList) rows[m.mid] = {m.min, m.max};
    ASSERT_FALSE(rows.empty());
    // Each round starts from a new bag, so the amounts belong to a single crate and are not summed
    // over rounds.
    for (int round = 0; round < 40; ++round) {
        NewBag();
        hub.AddItem(0, 1);
        std::map<int, int> got = Bag();
        // The hook was in the bag before the crate; left in, it would count as one more kind.
        got.erase(Iid::HOOK);
        EXPECT_GE(got.size(), 2u);
        EXPECT_LE(got.size(), 4u);
        for (const auto& [iid, num] : got) {
            ASSERT_TRUE(rows.count(iid)) << iid << " is not in the crate's rows";
            EXPECT_GE(num, rows[iid].first) << iid;
            EXPECT_LE(num, rows[iid].second) << iid;
        }
    }
}

TEST_F(ItemIntakeTest, AFullBagShowsTheHintAndAnUnknownItemChangesNothing) {
    // Starts at 1 because the hook already takes a slot. The fill relies on each axe occupying a
    // slot of its own.
    for (int i = 1; i < NewInvStore::SIZE; ++i) NewInvStore::AddBagItem(Iid::AXE, 1);
    hub.AddItem(Iid::PLANK, 2);
    ASSERT_EQ(hub.hints().size(), 1u);
    EXPECT_EQ(hub.hints().back(), ItemIntake::BAG_FULL);
    EXPECT_EQ(hub.bannerIid(), 0) << "no banner for what did not fit";
    NewBag();
    hub.AddItem(424242, 1);
    // NewBag does not reset the hub, so the one hint counted here is still the earlier full-bag
    // hint and means that none was added.
    EXPECT_EQ(hub.hints().size(), 1u) << "no full-bag hint for an item that does not exist";
    hub.AddItem(Iid::PLANK, 3);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 3);
    EXPECT_EQ(hub.bannerIid(), Iid::PLANK);
    EXPECT_EQ(hub.bannerNum(), 3);
}

TEST_F(ItemIntakeTest, EachUseWearsTheToolInHandAndTheLastPutsTheHookBack) {
    NewInvStore::AddBagItem(Iid::HAMMER, 1);
    const int slot = NewInvStore::GetNextItemIndex(0, Iid::HAMMER);
    // Leaves the hammer with 2 uses: the first UseTool brings it to 1 and returns false, the
    // second breaks it and returns true.
    NewInvStore::TryAddOldToolToBag(slot, Iid::HAMMER, 2);
    hub.ToCollect();
    hub.OnItemClick(slot, Iid::HAMMER, true);
    ASSERT_EQ(taken, std::vector<int>{Iid::HAMMER});
    EXPECT_EQ(hub.toolHP(), 2);
    EXPECT_FALSE(hub.UseTool());
    EXPECT_EQ(hub.toolHP(), 1);
    EXPECT_EQ(NewInvStore::GetBagToolHP(slot), 1);
    EXPECT_TRUE(hub.UseTool());
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::HAMMER), 0);
    // Picking the hammer went through TakeTool, so the single entry here is the hook put back by
    // the break.
    EXPECT_EQ(inHand, std::vector<int>{Iid::HOOK});
    EXPECT_EQ(hub.toolId(), Iid::HOOK);
    EXPECT_EQ(hub.buttons().mainMode(), ActionButtons::main_mode::collect);
}

TEST_F(ItemIntakeTest, FetchingTurnsEveryEmptyCupIntoSeaWater) {
    for (int i = 0; i < 3; ++i) NewInvStore::AddBagItem(Iid::CUP, 1);
    hub.FetchWater();
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::CUP), 0);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::SWATER), 3);
    EXPECT_EQ(hub.buttons().icon(), ActionButtons::ItemIcon(Iid::SWATER));
}

} // namespace
