// What a death restart and a new game leave of the bag, the overflow list, the chests and
// the guide, through the save store's own reset operations; and the console commands.
#include "bag_fixture.h"

#include "engine/core/console.h"
#include "game/core/ids/iid.h"
#include "game/core/guide/guide_console.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/save/save_and_load.h"
#include "engine/core/log.h"
#include "game/inventory/inventory_console.h"
#include "game/inventory/slot_codec.h"

#include <string>
#include <vector>

namespace {

// Warnings and errors logged while alive.
class LogRecorderForBag {
public:
    LogRecorderForBag() {
        // The listener captures this, so the recorder must stay at one address until the
        // destructor removes it; that is why copying is deleted.
        mId = eng::Log::AddListener([this](eng::Log::level l, const std::string& line) {
            if (l != eng::Log::level::info) mLines.push_back(line);
        });
    }
    ~LogRecorderForBag() { eng::Log::RemoveListener(mId); }
    LogRecorderForBag(const LogRecorderForBag&) = delete;
    LogRecorderForBag& operator=(const LogRecorderForBag&) = delete;
    // Counts the lines that contain all the given parts, in any order. An empty list of parts
    // matches every recorded line.
    int Count(const std::vector<std::string>& parts) const {
        int n = 0;
        for (const std::string& line : mLines) {
            bool all = true;
            for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
            n += all;
        }
        return n;
    }

private:
    int mId = 0;
    std::vector<std::string> mLines;
};

// Each test starts from the same game in progress, written mostly as raw records, then runs a
// reset or a reload and compares the records with what the stores report.
class BagLifecycleTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        NoviceGuide::Init();
        // A game in progress: a worn hammer and planks in the bag, a reward waiting, and
        // chest 2 holding rope and an axe.
        LoadBag({"3000,1", "3001,1", "", "", "", "", "1001,20"}, "1,12");
        store.mem.SetString("storeBag", "1007,50");
        store.mem.SetInt("maxNo", 2);
        // The highest structure number is set in the running state as well as in the record above,
        // so the two agree when a reset runs.
        SaveAndLoad::SetMaxNo(2);
        store.mem.SetString("2stct", "14,1,0,1,0");
        // Two filled slots bring 3 commas and the tail 36 more: 39 commas make 40 fields, which is
        // 20 slots of id and count.
        store.mem.SetString("2chest", "1010,4,3003,1" + std::string(36, ','));
        // Pairs of slot and durability: the axe in slot 1 has 30 left.
        store.mem.SetString("2tool", "1,30");
        store.mem.SetInt("xp", 40);
        NoviceGuide::AddStep(NoviceGuide::ROPE);
        NoviceGuide::NotFirst();
        // LoadBag reloaded before storeBag was written, so a second reload is needed to bring the
        // waiting reward into memory.
        NewInvStore::Reload();
    }
    void TearDown() override {
        // The guide and the highest number are global and would leak into the next test. The store
        // is emptied first and is still installed here, so the guide starts again from nothing;
        // the base teardown uninstalls it afterwards.
        store.mem.DeleteAll();
        NoviceGuide::Init();
        SaveAndLoad::SetMaxNo(0);
        BagTest::TearDown();
    }
};

TEST_F(BagLifecycleTest, DeathLeavesTheHookAloneAndKeepsChestsAndWaitingRewards) {
    const std::string chest = store.mem.GetString("2chest");
    SaveAndLoad::Dead();
    // Stands for the restart after the death, so the checks below see what a reloaded game would
    // hold and not leftovers in memory.
    NewInvStore::Reload();
    EXPECT_EQ(store.mem.GetString("bag"), BagText({"3000,1"}));
    // The hammer's durability goes with the hammer. A leftover entry for slot 1 would otherwise
    // pass to the next tool placed there.
    EXPECT_EQ(NewInvStore::GetBagToolHP(1), 0);
    EXPECT_EQ(store.mem.GetString("tool"), "");
    EXPECT_EQ(store.mem.GetString("2chest"), chest);
    EXPECT_EQ(store.mem.GetString("2tool"), "1,30");
    ASSERT_EQ(NewInvStore::GetStoreBag().size(), 1u);
    EXPECT_EQ(NewInvStore::GetStoreBag()[0], (ItemInfo{Iid::NAIL, 50}));
    EXPECT_TRUE(NoviceGuide::HasStep(NoviceGuide::ROPE));

    // A separate object that reads only the stored records, which shows that the kept chest can
    // still be loaded with its axe's durability.
    ChestSlots reloaded(2);
    reloaded.LoadFromPrefs();
    EXPECT_EQ(reloaded.GetItemNum(Iid::ROPE), 4);
    EXPECT_EQ(reloaded.GetToolHP(1), 30);
}

TEST_F(BagLifecycleTest, NewGameEmptiesBagOverflowAndChestsButKeepsTheGuide) {
    SaveAndLoad::DeleteAll();
    NewInvStore::Reload();
    // Runs again after the reset so that the guide checks below rest on what survived in the
    // store.
    NoviceGuide::Init();
    EXPECT_EQ(store.mem.GetString("bag"), BagText({"3000,1"}));
    EXPECT_TRUE(NewInvStore::GetStoreBag().empty());
    EXPECT_FALSE(store.mem.HasKey("2chest"));
    EXPECT_FALSE(store.mem.HasKey("2tool"));
    // A chest built in the new game under the reused number 2 starts empty.
    ChestSlots fresh(2);
    fresh.LoadFromPrefs();
    for (int i = 0; i < ChestSlots::SIZE; ++i) EXPECT_FALSE(fresh.GetItem(i)) << i;
    EXPECT_FALSE(NoviceGuide::IsFirst());
    EXPECT_TRUE(NoviceGuide::HasStep(NoviceGuide::ROPE));
}

TEST_F(BagLifecycleTest, ReloadWithoutResetGivesBackExactlyTheSavedState) {
    const std::string bag = store.mem.GetString("bag");
    NewInvStore::Reload();
    EXPECT_EQ(store.mem.GetString("bag"), bag);
    EXPECT_EQ(NewInvStore::GetBagToolHP(1), 12);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 20);
    EXPECT_EQ(store.mem.GetString("storeBag"), "1007,50");
}

TEST_F(BagLifecycleTest, ConsoleCommandsGoThroughTheStores) {
    InventoryConsole::Register();
    GuideConsole::Register();
    auto give = eng::Console::Execute("give 1001 15");
    EXPECT_TRUE(give.ok) << give.output;
    // 20 planks from the setup plus the 15 given.
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 35);
    EXPECT_FALSE(eng::Console::Execute("give 99999 1").ok);
    EXPECT_FALSE(eng::Console::Execute("give 1001 0").ok);
    EXPECT_FALSE(eng::Console::Execute("give 1001").ok);
    // Still 35: an unknown item, a count of zero and a missing count are each refused without
    // touching the bag.
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 35);

    // 25 hammers do not fit: they wait in the overflow list as one entry.
    give = eng::Console::Execute("give 3001 25");
    EXPECT_TRUE(give.ok);
    EXPECT_NE(give.output.find("overflow"), std::string::npos) << give.output;
    // The 50 nails from the setup are the first entry and the hammers the second.
    EXPECT_EQ(NewInvStore::GetStoreBag().size(), 2u);

    const auto bag = eng::Console::Execute("bag");
    EXPECT_TRUE(bag.ok);
    // The 12 comes from the tool record "1,12" that the fixture loaded.
    EXPECT_NE(bag.output.find(" 1: 3001 hammer x 1 (durability 12)"), std::string::npos) << bag.output;

    EXPECT_TRUE(eng::Console::Execute("guide-done").ok);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.mem.GetInt("isNovice", -1), 0);
    EXPECT_EQ(store.mem.GetString("noviceStep"), "0,1,2,3,4,5,6,7,8");
}

TEST_F(BagLifecycleTest, AStoredCountNoSlotCanHoldIsCutAndCountsStayInRange) {
    // A count near the int limit, in the bag and in a chest, then a gift on top of it.
    LogRecorderForBag log;
    LoadBag({"3000,1", "", "", "", "", "", "1001,2147483647"});
    // The slot is cut to the limit and not emptied, so the player keeps as many planks as a slot
    // can hold.
    EXPECT_EQ(NewInvStore::GetBagItem(6)->num, SlotCodec::kMaxCount);
    // One warning has to name the record, the count found and the count kept.
    EXPECT_EQ(log.Count({"bag", "2147483647", std::to_string(SlotCodec::kMaxCount)}), 1);
    InventoryConsole::Register();
    EXPECT_TRUE(eng::Console::Execute("give 1001 7").ok);
    // The gift is added in full on top of the cut stack. With the stored count left at the int
    // limit, adding 7 would overflow the sum.
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), SlotCodec::kMaxCount + 7);
    EXPECT_GE(NewInvStore::GetItemNum(Iid::PLANK), SlotCodec::kMaxCount + 7);
}

} // namespace
