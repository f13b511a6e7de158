// Production queues: catch-up after time away, slots and the save record, the clock,
// damaged records and recipe times.
#include "tests/game/crafting/crafting_fixture.h"

#include "game/crafting/queue/production.h"
#include "game/core/tables/compose_store.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Drives production queues through their whole life: loading a saved record with time away, taking
// orders, ticking with the game clock and giving out products. A queue is compared through its
// text record, which holds four recipe slots, the index of the current one and its seconds left.
// LoadInto credits the elapsed seconds and stores the result, while PollID, Tick and RemoveID
// change a live queue. Records are stored under the structure's number followed by "queue", so
// structures in one test need different numbers.
constexpr int kPurifier = 4002, kCooking = 4003;

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    // The added comma closes the last field, so the loop needs no extra step at the end. Empty
    // fields are kept, which matters for records with a wrong field count.
    for (char c : text + ",") {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

// Recipes: 2001 water 40 s (purifier); 2002 potato 25 s, 2004 fish 30 s (cooking station).
struct CatchUp {
    const char* name;
    int iid;
    // Four recipe ids, the current index, then the seconds left: "2002,2004,0,0,0,5" is the potato
    // with 5 s to go and the fish behind it.
    const char* stored;
    int elapsed;
    const char* after;
    ComposeQueue::state state;
};

TEST_F(CraftingTest, TimeAwayIsCreditedSlotBySlotAndStoredAtOnce) {
    // Time left over passes to the next slot. With 20 s away the potato uses 5 and the fish 15 of
    // its 30, leaving 15; with 40 s the fish is finished too and 5 s go unused.
    const CatchUp cases[] = {
        {"water finished on an island", kPurifier, "2001,0,0,0,0,45", 100, "2001,0,0,0,0,0", ComposeQueue::state::done},
        {"the second recipe part made", kCooking, "2002,2004,0,0,0,5", 20, "2002,2004,0,0,1,15", ComposeQueue::state::running},
        {"both made", kCooking, "2002,2004,0,0,0,5", 40, "2002,2004,0,0,1,0", ComposeQueue::state::done},
        // Time away ending exactly with the first product: the second has started, whole.
        {"the first ends as the trip ends", kCooking, "2002,2004,0,0,0,5", 5, "2002,2004,0,0,1,30",
         ComposeQueue::state::running},
        {"no time away", kCooking, "2002,2004,0,0,0,5", 0, "2002,2004,0,0,0,5", ComposeQueue::state::running},
        {"a finished one waits, the next runs", kCooking, "2002,2004,0,0,1,10", 4, "2002,2004,0,0,1,6",
         ComposeQueue::state::running},
    };
    int no = 1;
    for (const CatchUp& c : cases) {
        SCOPED_TRACE(c.name);
        mStore.SetString(std::to_string(no) + "queue", c.stored);
        ComposeQueue* q = Stct(c.iid, no)->AddComponent<ComposeQueue>();
        ComposeQueue::LoadInto(q->gameObject(), Fields(c.stored), c.elapsed);
        EXPECT_EQ(q->RecordText(), c.after);
        EXPECT_EQ(q->State(), c.state);
        // Read without a tick in between, so the credit must be stored by the load itself;
        // otherwise a second load could grant it again.
        EXPECT_EQ(Stored(std::to_string(no) + "queue"), c.after);
        ++no;
    }
}

TEST_F(CraftingTest, FinishedProductsWaitAndTheQueueHoldsFour) {
    ComposeQueue* q = Queue(kCooking, 3);
    ASSERT_TRUE(q->PollID(2002));
    Run(*q, 25);
    EXPECT_EQ(q->State(), ComposeQueue::state::done);
    // A finished product keeps its slot, and the index stays on it with 0 s left.
    EXPECT_EQ(Stored("3queue"), "2002,0,0,0,0,0");

    // A new order goes behind the finished one and runs; taking the finished one out keeps it running.
    ASSERT_TRUE(q->PollID(2004));
    EXPECT_EQ(q->CurrentIndex, 1);
    EXPECT_EQ(q->CurrentTime, 30);
    EXPECT_EQ(q->State(), ComposeQueue::state::running);
    // The later slots move up by one and the index goes from 1 to 0 with them, so the fish keeps
    // its 30 s.
    q->RemoveID(0);
    EXPECT_EQ(q->RecordText(), "2004,0,0,0,0,30");
    EXPECT_EQ(q->State(), ComposeQueue::state::running);
    q->RemoveID(0); // the one being made does not come out
    EXPECT_EQ(q->GetID(0), 2004);

    ASSERT_TRUE(q->PollID(2002));
    ASSERT_TRUE(q->PollID(2006));
    ASSERT_TRUE(q->PollID(2014));
    EXPECT_FALSE(q->PollID(2004));
    q->SkipAll();
    EXPECT_EQ(q->RecordText(), "2004,2002,2006,2014,3,0");
    EXPECT_FALSE(q->PollID(2004)) << "four finished products leave no room";
    // Slot 0 each time, because the rest move up after a removal.
    for (int i = 0; i < 4; ++i) q->RemoveID(0);
    EXPECT_EQ(q->State(), ComposeQueue::state::idle);
    EXPECT_EQ(q->RecordText(), "0,0,0,0,0,0");
}

TEST_F(CraftingTest, AFullQueueRefusesAnOrderAndTakesNoMaterials) {
    ComposeQueue* q = Queue(kPurifier, 2);
    NewInvStore::AddBagItem(2000, 10); // salt water
    NewInvStore::AddBagItem(1001, 10);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Production::Order(*q, 2001), "") << i;
    // Counted after the four accepted orders, so the checks cover what the refused fifth one
    // takes.
    const int salt = NewInvStore::GetBagItemNum(2000), planks = NewInvStore::GetBagItemNum(1001);
    EXPECT_EQ(Production::Order(*q, 2001), Production::QUEUE_FULL);
    EXPECT_EQ(NewInvStore::GetBagItemNum(2000), salt);
    EXPECT_EQ(NewInvStore::GetBagItemNum(1001), planks);
}

TEST_F(CraftingTest, TheQueueNeverRunsAheadOfTheGameClock) {
    ComposeQueue* q = Queue(kPurifier, 1);
    ASSERT_TRUE(q->PollID(2001));
    for (int i = 0; i < 5; ++i) q->Tick(); // the game clock has not moved
    EXPECT_EQ(q->CurrentTime, 40);
    Run(*q, 3);
    EXPECT_EQ(q->CurrentTime, 37);
    EXPECT_EQ(Stored("1queue"), "2001,0,0,0,0,37") << "every running tick is stored";
    // Three game seconds in one go still make one second of work per tick.
    for (int i = 0; i < 3; ++i) GameStore::Clock();
    // The clock is now three seconds ahead and four ticks follow: 36, 35, 34, and the fourth finds
    // the queue level with the clock and does nothing.
    q->Tick();
    EXPECT_EQ(q->CurrentTime, 36);
    q->Tick();
    q->Tick();
    q->Tick();
    EXPECT_EQ(q->CurrentTime, 34);
    EXPECT_EQ(q->OwnClock(), GameStore::PresentTime());
}

TEST_F(CraftingTest, ADamagedQueueRecordIsSkippedKeptAndLeavesTheStationEmpty) {
    // In order: a field short, a field too many, a slot that is no number, an unknown recipe,
    // negative time, an empty slot before a filled one, an index past the slots, and an index with
    // nothing queued.
    const char* bad[] = {"2001,0,0,0,0",        "2001,0,0,0,0,45,1", "2001,x,0,0,0,45", "9999,0,0,0,0,5",
                         "2001,0,0,0,0,-3",     "0,2001,0,0,0,5",    "2001,0,0,0,5,5",  "0,0,0,0,2,0"};
    int no = 10;
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // The recorder lives as long as the test, so it is emptied for the count of one below.
        mLog.Clear();
        const std::string key = std::to_string(no) + "queue";
        mStore.SetString(key, text);
        ComposeQueue* q = Stct(kPurifier, no)->AddComponent<ComposeQueue>();
        ComposeQueue::LoadInto(q->gameObject(), Fields(text), 30);
        EXPECT_EQ(q->State(), ComposeQueue::state::idle);
        EXPECT_EQ(q->RecordText(), "0,0,0,0,0,0");
        // The station shows an empty queue, but the stored text must not be overwritten by it.
        EXPECT_EQ(Stored(key), text);
        EXPECT_EQ(mLog.Count({key, "skipped", "record kept"}), 1);
        ++no;
    }
}

TEST_F(CraftingTest, ARecipeTimeBelowOneSecondCountsAsOne) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("saltwake-recipes-" + std::to_string(::getpid()));
    fs::create_directories(root / "CSV");
    // The unnamed stream closes at the end of the statement, so the rows are on disk before Init
    // reads them.
    std::ofstream(root / "CSV" / "buildcompose.csv") << "2001,1,4002,0\n2004,1,4003,-5\n";
    eng::Assets::SetRoot(root.string());
    // Resets the recipe store alone; the other stores keep the tables loaded in SetUp.
    ComposeStore::ResetForTests();
    ComposeStore::Init();

    ComposeQueue* q = Queue(kPurifier, 1);
    ASSERT_TRUE(q->PollID(2001));
    EXPECT_EQ(q->CurrentTime, 1);
    EXPECT_EQ(mLog.Count({"recipe 2001", "counted as 1 s"}), 1);
    Run(*q, 1);
    EXPECT_EQ(q->State(), ComposeQueue::state::done);

    // Catching up over a damaged recipe ends too.
    mStore.SetString("2queue", "2004,2004,2004,0,0,1");
    ComposeQueue* r = Stct(kCooking, 2)->AddComponent<ComposeQueue>();
    ComposeQueue::LoadInto(r->gameObject(), Fields("2004,2004,2004,0,0,1"), 1000000);
    // The -5 of recipe 2004 counts as 1 s, so the three fish use 3 of the 1000000 s and the queue
    // stops on the last one, index 2.
    EXPECT_EQ(r->RecordText(), "2004,2004,2004,0,2,0");
    fs::remove_all(root);
}

} // namespace
