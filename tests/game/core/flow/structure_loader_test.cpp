// Rebuilding the raft from structure records: numbering with gaps, facing, layers, the
// grid, nets and stairs, the side-record hooks, and records that cannot be used.
#include "tests/game/core/state/spine_fixture.h"

#include "engine/core/world.h"
#include "game/core/ids/sid.h"
#include "game/core/flow/structure_loader.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"

#include <climits>
#include <map>

namespace {

// Fixture that replaces the loader's template and numbering hooks with plain objects. mSpawned
// holds every object in the order it was requested, even one taken away later, while mByNo holds
// those that were given a number. Comparing the two tells a refused copy from a loaded structure.
class StructureLoaderTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // Reload returns the grid to the bare boat and Init prepares it. Init alone keeps the
        // cells that are already filled, so structures of an earlier test would block this one.
        GridStore::Reload();
        GridStore::Init();
        mRoot = mWorld.CreateObject("AssetsTrans");
        StructureLoader::Hooks h;
        // The argument is not the record's first field as written: the last digit moves to the
        // front as thousands. Field 14 arrives as 4001, 104 as 4010 and a pillar's 86 as 6008,
        // which is why 6008 is the number that can be made to fail.
        h.spawn = [this](int iid) -> eng::GameObject* {
            if (iid == 6008 && mNoPillarTemplate) return nullptr;
            eng::GameObject* g = mWorld.CreateObject("Stct_" + std::to_string(iid), mRoot);
            mWorld.CreateObject("part", g); // a child, as doors have
            mSpawned.push_back(g);
            return g;
        };
        // The map sorts by number, so LoadedNumbers is ascending whatever the load order was;
        // tests about order must look at mSpawned instead.
        h.setNo = [this](eng::GameObject& g, int no) { mByNo[no] = &g; };
        StructureLoader::SetHooks(h);
    }
    void TearDown() override {
        GridStore::Reload();
        SpineTest::TearDown();
    }
    // Writes the record under the key the loader reads, the number followed by "stct", so
    // structure 3 is "3stct". It leaves "maxNo" alone; tests set that themselves.
    void Record(int no, const std::string& text) { mStore.SetString(std::to_string(no) + "stct", text); }
    std::vector<int> LoadedNumbers() const {
        std::vector<int> out;
        for (const auto& [no, g] : mByNo) out.push_back(no);
        return out;
    }
    // Counts the copies that are still in the scene. A copy taken away may be marked destroyed or
    // merely detached from its parent, so both are checked.
    int LiveSpawned() const {
        return static_cast<int>(std::count_if(mSpawned.begin(), mSpawned.end(), [](eng::GameObject* g) {
            return !g->destroyed() && g->parent() != nullptr;
        }));
    }

    eng::World mWorld;
    eng::GameObject* mRoot = nullptr;
    std::vector<eng::GameObject*> mSpawned;
    std::map<int, eng::GameObject*> mByNo;
    bool mNoPillarTemplate = false;
};

// Pillars (8006 -> sid 86) stand on single cells of the layer above the boat.
std::string Pillar(float x, float z, int face = 0, float y = 0.0f) {
    return "86," + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "," + std::to_string(face);
}

TEST_F(StructureLoaderTest, GapsAreSkippedAndNumberingContinuesAfterTheHighest) {
    mStore.SetInt("maxNo", 4);
    Record(1, Pillar(0, 0));
    Record(3, Pillar(1, 0));
    Record(4, Pillar(2, 0));
    mStore.SetString("2stct", "");
    // Taken after the last write of the set-up, so a later difference can come from Load alone.
    const auto before = mStore.Snapshot();

    SaveAndLoad::Load();
    EXPECT_EQ(LoadedNumbers(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(StructureLoader::LastLoaded(), 3);
    EXPECT_EQ(mByNo[3]->transform().position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(mStore.Snapshot(), before) << "loading writes nothing";
    EXPECT_EQ(mWarnings.Size(), 0u);
    // The next number is the highest plus one, 4 + 1 = 5. The gap at 2 is not filled.
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 5);
}

TEST_F(StructureLoaderTest, NoMaxNoMeansNoStructuresAndNumberingFromOne) {
    // A number left in memory from an earlier game. Load must replace it with 0 when "maxNo" is
    // absent, or the new game would go on counting from 10.
    SaveAndLoad::SetMaxNo(9);
    // This record is usable, yet it stays unread: an absent "maxNo" means no structures, unlike a
    // damaged one, where the records are still searched.
    Record(1, Pillar(0, 0));
    SaveAndLoad::Load();
    EXPECT_TRUE(mSpawned.empty());
    EXPECT_EQ(SaveAndLoad::MaxNo(), 0);
}

TEST_F(StructureLoaderTest, StructuresAreInNumberOrderOnTheirLayer) {
    mStore.SetInt("maxNo", 12);
    // Written out of order, and with numbers that sort differently as text (10, 12, 2) than as
    // values (2, 10, 12). The spawn order below has to follow the values.
    Record(12, Pillar(0, 1));
    // A height of 2.5 is one building layer up, so this object ends on layer 12 while those at
    // height 0 are on layer 11.
    Record(2, Pillar(0, 2, 0, 2.5f));
    Record(10, Pillar(0, 3));
    SaveAndLoad::Load();
    ASSERT_EQ(mSpawned.size(), 3u);
    EXPECT_EQ(mSpawned[0], mByNo[2]);
    EXPECT_EQ(mSpawned[1], mByNo[10]);
    EXPECT_EQ(mSpawned[2], mByNo[12]);
    EXPECT_EQ(mByNo[2]->layer(), 12);  // building layer 1
    EXPECT_EQ(mByNo[10]->layer(), 11); // building layer 0
    EXPECT_EQ(mByNo[10]->parent(), mRoot);
    // Grid indices are shifted by 32 from world cells: x 0 and z 3 become 32 and 35. Height 0 is
    // grid layer 1, the one above the boat.
    EXPECT_EQ(GridStore::GetSid(1, 32, 35), Sid::PILLAR); // registered in the grid
}

TEST_F(StructureLoaderTest, FaceTurnsTheStructureByQuarterTurns) {
    mStore.SetInt("maxNo", 4);
    // Each face gets its own cell along x, so no pillar is refused for lack of room. Numbers start
    // at 1, hence face + 1 here and in the lookup below.
    for (int face = 0; face < 4; ++face) Record(face + 1, Pillar(static_cast<float>(face), -2, face));
    SaveAndLoad::Load();
    // Forward directions for faces 0 to 3: +z, +x, -z, -x. Each step up is a quarter turn to the
    // right seen from above.
    const glm::vec3 expected[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (int face = 0; face < 4; ++face) {
        const glm::vec3 f = mByNo[face + 1]->transform().forward();
        EXPECT_NEAR(glm::distance(f, expected[face]), 0.0f, 1e-5f) << face;
        EXPECT_EQ(SaveAndLoad::FaceOf(f), face) << "a saved structure saves back the same face";
    }
}

TEST_F(StructureLoaderTest, UnusableRecordsAreSkippedLoggedAndKept) {
    // Nine numbers, of which 1 and 9 are usable. The good record at the end shows that a bad one
    // does not stop the loop.
    mStore.SetInt("maxNo", 9);
    Record(1, Pillar(0, 0));
    Record(2, "999,0,0,0,0");        // unknown structure
    Record(3, Pillar(100, 0));       // off the grid
    Record(4, Pillar(1, 1, 4));      // face out of range
    Record(5, "86,a,0,0,0");         // position not a number
    Record(6, "86,0,0");             // fields missing
    mStore.SetInt("7stct", 86);      // not text
    Record(8, "66,0,0,0,0");         // a chair on the cell of pillar 1
    Record(9, Pillar(2, 2));
    // A side record belonging to the refused structure 3. It must survive with its owner, which
    // the snapshot comparison covers.
    mStore.SetString("3chest", "1001,5");
    const auto before = mStore.Snapshot();

    SaveAndLoad::Load();
    EXPECT_EQ(LoadedNumbers(), (std::vector<int>{1, 9}));
    // One warning per bad record, naming its key. A count of exactly 1 also catches a record that
    // is reported twice on its way through the checks.
    for (int no = 2; no <= 8; ++no) EXPECT_EQ(mWarnings.Count({std::to_string(no) + "stct", "skipped"}), 1) << no;
    EXPECT_EQ(mStore.Snapshot(), before);
    EXPECT_EQ(LiveSpawned(), 2) << "copies the grid refused are taken away again";
    // The refused numbers 2 to 8 stay taken because their records are kept; a new structure saved
    // under one of them would overwrite the old data.
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 10);
}

TEST_F(StructureLoaderTest, EnteringTheRaftSceneAgainRebuildsEverything) {
    mStore.SetInt("maxNo", 3);
    Record(1, Pillar(0, 0));
    Record(2, "124,5,0,1,0");
    Record(3, "14,0.5,0,-3,1");
    SaveAndLoad::Load();
    ASSERT_EQ(StructureLoader::LastLoaded(), 3);

    // The next raft scene: the grid survives (GridStore::Init keeps it), the objects do not.
    for (eng::GameObject* g : mSpawned) mWorld.Destroy(g);
    // Destroying takes effect with a world step, so the old objects are gone before the second
    // load starts.
    mWorld.Step(0.0f);
    // Cleared so that the counts after the second load describe that load alone.
    mSpawned.clear();
    mByNo.clear();
    GridStore::Init();
    // The cells still carry these same structures from the first load. The loader has to accept
    // them as its own and not refuse the records as overlapping.
    SaveAndLoad::Load();
    EXPECT_EQ(LoadedNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LiveSpawned(), 3);
    // The net must not be entered a second time: one net after two loads, not two.
    EXPECT_EQ(NetStore::Count(), 1u);
}

TEST_F(StructureLoaderTest, AMissingTemplateSkipsTheRecord) {
    mNoPillarTemplate = true;
    mStore.SetInt("maxNo", 1);
    Record(1, Pillar(0, 0));
    SaveAndLoad::Load();
    EXPECT_TRUE(mByNo.empty());
    EXPECT_EQ(mWarnings.Count({"1stct", "template"}), 1);
    // The cell of world position (0, 0) stays empty. A structure registered before its object was
    // obtained would leave an invisible pillar blocking the cell.
    EXPECT_EQ(GridStore::GetSid(1, 32, 32), 0);
}

TEST_F(StructureLoaderTest, ADamagedMaxNoNeverHandsOutATakenNumber) {
    // Text where a number belongs. The loader then takes the range from the records themselves,
    // finds 2 and 5, and hands out 6 next.
    mStore.SetString("maxNo", "three");
    Record(2, Pillar(0, 0));
    Record(5, Pillar(1, 0));
    SaveAndLoad::Load();
    EXPECT_EQ(LoadedNumbers(), (std::vector<int>{2, 5}));
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 6);
    EXPECT_GE(mWarnings.Count({"maxNo"}), 1);

    mStore.SetInt("maxNo", 1); // below the records
    // Wipes the 5 that the first load left in memory, so the 5 expected below has to come from the
    // records.
    SaveAndLoad::SetMaxNo(0);
    SaveAndLoad::Load();
    EXPECT_EQ(SaveAndLoad::MaxNo(), 5);
}

TEST_F(StructureLoaderTest, WithoutTemplatesTheNumberingIsStillLoaded) {
    // Empty hooks leave nothing to spawn with. The highest number must still be taken over, or the
    // next structure built would be saved as 1 although number 7 is already in the store.
    StructureLoader::SetHooks({});
    mStore.SetInt("maxNo", 7);
    Record(7, Pillar(0, 0));
    SaveAndLoad::Load();
    EXPECT_EQ(SaveAndLoad::MaxNo(), 7);
    // One warning for the whole load, not one per record.
    EXPECT_EQ(mWarnings.Count({"templates"}), 1);
}

TEST_F(StructureLoaderTest, NetsAndStairsJoinTheirStores) {
    mStore.SetInt("maxNo", 2);
    Record(1, "124,5,0,1,0");  // item net beside the boat
    Record(2, "46,0.5,0,1,0"); // stairs on the boat's standing layer
    SaveAndLoad::Load();
    EXPECT_EQ(NetStore::Count(), 1u);
    EXPECT_EQ(StairsStore::Count(), 1u);
    // The stairs lie at height 0, which counts as layer 1 here, as it does in the grid.
    EXPECT_EQ(StairsStore::MaxLayer(), 1);
}

TEST_F(StructureLoaderTest, DoorChildrenGoOnTheStructureLayer) {
    mStore.SetInt("maxNo", 1);
    Record(1, "26,0,2.5,-0.5,0");
    SaveAndLoad::Load();
    // An ASSERT because operator[] on the map would insert a null pointer for a refused door, and
    // the next lines would follow it.
    ASSERT_EQ(mByNo.count(1), 1u) << "door record refused";
    eng::GameObject* door = mByNo[1];
    EXPECT_EQ(door->layer(), 12);
    // The "part" child added by the spawn hook gives this loop something to check. A child left on
    // its old layer would not be treated as part of the structure's layer.
    for (eng::Transform* c : door->transform().children()) EXPECT_EQ(c->gameObject().layer(), 12);
}

// ---- Side records -------------------------------------------------------------------

class StructureSideRecordTest : public StructureLoaderTest {
protected:
    void SetUp() override {
        StructureLoaderTest::SetUp();
        // The hooks are changed in place, so the spawn and setNo set by the base fixture stay in
        // force.
        auto& h = StructureLoader::GetHooks();
        h.loadChest = [this](eng::GameObject& g, const StructureLoader::Fields& f) {
            mCalls.push_back("chest " + g.name() + " " + std::to_string(f.size()));
        };
        // A pointer, not a reference: null tells the hook that the chest has no tool record. The
        // plantation hook works the same way, while chest and queue hooks run only with a record
        // to pass.
        h.loadChestTool = [this](eng::GameObject&, const StructureLoader::Fields* f) {
            mCalls.push_back(f ? "tool " + std::to_string(f->size()) : "tool none");
        };
        // The last field is reported as proof that the record arrived split and complete, next to
        // the seconds spent away.
        h.loadQueue = [this](eng::GameObject& g, const StructureLoader::Fields& f, int elapsed) {
            mCalls.push_back("queue " + g.name() + " " + f.back() + " after " + std::to_string(elapsed));
        };
        h.loadPlantation = [this](eng::GameObject& g, const StructureLoader::Fields* f) {
            mCalls.push_back("plot " + g.name() + " " + (f ? (*f)[0] : std::string("none")));
        };
        h.showBoat = [this](eng::GameObject&) { mCalls.push_back("boat"); };
        // Answers for step 7 alone. While it is false the loader passes the water purifier to
        // setWaterPurifier; once true that call is left out.
        h.guideStepDone = [this](int step) { return step == 7 && mStep7Done; };
        h.setWaterPurifier = [this](eng::GameObject& g) { mCalls.push_back("guide " + g.name()); };
        // Away time is 1000 - 940 = 60 seconds. Tests that depend on it call GameStore::Reload
        // afterwards, because the values are written behind GameStore's back.
        mStore.SetInt("time", 1000);
        mStore.SetInt("lastHomeTime", 940);
    }
    std::vector<std::string> mCalls;
    bool mStep7Done = false;
};

TEST_F(StructureSideRecordTest, EachKindGetsItsOwnRecord) {
    mStore.SetInt("maxNo", 6);
    mStore.SetInt("raft_Level", 1);
    GameStore::Reload();
    Record(1, "14,0.5,0,-3,0");    // chest, with contents and no tools
    // Empty fields count, so this text splits into six. There is no "1tool" key, which gives the
    // "tool none" call.
    mStore.SetString("1chest", "1001,5,,,3000,1");
    Record(2, "14,2.5,0,-3,0");    // chest never opened: no record
    Record(3, "24,0,0,2,0");       // water purifier with a queue
    mStore.SetString("3queue", "2001,0,0,0,0,17");
    Record(4, "34,1,0,2,0");       // cooking station, idle
    Record(5, "94,2,0,2,0");       // crop plot
    mStore.SetString("5plantation", "7000,30");
    Record(6, "114,10.5,0,0.5,0"); // shipway
    const auto before = mStore.Snapshot();

    SaveAndLoad::Load();
    EXPECT_EQ(LoadedNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Calls come in number order, and for the purifier the guide hook runs before its queue. The
    // unopened chest 2 and the idle station 4 leave no line at all.
    EXPECT_EQ(mCalls, (std::vector<std::string>{"chest Stct_4001 6", "tool none", "guide Stct_4002",
                                                "queue Stct_4002 17 after 60", "plot Stct_4009 7000", "boat"}));
    // Only "lastHomeTime" moves on, to the present: the 60 s away are credited once.
    auto expected = before;
    // The snapshot writes an integer as "i:" and its value.
    expected["lastHomeTime"] = "i:1000";
    EXPECT_EQ(mStore.Snapshot(), expected);
    mCalls.clear();
    // Init without Reload, as on entering the scene again: the grid stays filled and the same
    // records must load once more.
    GridStore::Init();
    SaveAndLoad::Load();
    EXPECT_NE(std::find(mCalls.begin(), mCalls.end(), "queue Stct_4002 17 after 0"), mCalls.end())
        << "a second load right away credits nothing";
}

TEST_F(StructureSideRecordTest, GuideAndBoatOnlyWhenDue) {
    mStep7Done = true;
    GameStore::Reload(); // raft level 0: no boat on the shipway
    // Three structures but a single expected call: the purifier's guide step is done and it has no
    // queue, the shipway has no boat yet, and the tree plot is announced even without a record, as
    // "none".
    mStore.SetInt("maxNo", 3);
    Record(1, "24,0,0,2,0");
    Record(2, "114,10.5,0,0.5,0");
    Record(3, "104,2,0,4,0"); // tree plot without a record
    mStore.SetString("1tool", "0,5"); // a stray side record of another kind is ignored
    SaveAndLoad::Load();
    EXPECT_EQ(mCalls, (std::vector<std::string>{"plot Stct_4010 none"}));
}

TEST_F(StructureSideRecordTest, ElapsedTimeDefaultsToNone) {
    // Without a stored home time the away time is 0. Counting from 0 instead would credit the full
    // 1000 seconds of play.
    mStore.DeleteKey("lastHomeTime");
    GameStore::Reload();
    mStore.SetInt("maxNo", 1);
    Record(1, "54,0,0,2,0");
    mStore.SetString("1queue", "1009,0,0,0,1,3");
    SaveAndLoad::Load();
    EXPECT_EQ(mCalls, (std::vector<std::string>{"queue Stct_4005 3 after 0"}));
}

TEST_F(StructureSideRecordTest, AHomeTimeOutsideTheClockCreditsNothing) {
    // INT_MIN would overflow the subtraction from 1000, 1001 is a single second ahead of the
    // clock, and INT_MAX is the far end. In each case the present time is used, so the difference
    // is 0.
    for (const int home : {INT_MIN, 1001, INT_MAX}) {
        SCOPED_TRACE(home);
        mCalls.clear();
        // Both lists are emptied on each pass, so the expected single call and single warning
        // belong to the value being tried.
        mWarnings.Clear();
        // Init alone would keep the structure of the previous pass in the grid.
        GridStore::Reload(); // the bare boat again
        GridStore::Init();
        mStore.SetInt("lastHomeTime", home);
        GameStore::Reload(); // "time" is 1000
        mStore.SetInt("maxNo", 1);
        Record(1, "54,0,0,2,0");
        mStore.SetString("1queue", "1009,0,0,0,1,3");
        SaveAndLoad::Load();
        EXPECT_EQ(mCalls, (std::vector<std::string>{"queue Stct_4005 3 after 0"}));
        EXPECT_EQ(mWarnings.Count({"\"lastHomeTime\"", std::to_string(home), "using 1000"}), 1);
    }
}

TEST_F(StructureSideRecordTest, NumbersBeyondWhatNumberingCanReachAreNotTakenUp) {
    // The next number is the highest plus one, and INT_MAX plus one does not fit an int. The
    // loader falls back to the highest usable record, here 1.
    mStore.SetInt("maxNo", INT_MAX);
    Record(1, "54,0,0,2,0");
    // It stands at x 4, clear of structure 1, so its number is the only reason to leave it out.
    // The record remains in the store.
    mStore.SetString("2147483647stct", "54,4,0,2,0");
    SaveAndLoad::Load();
    EXPECT_EQ(LoadedNumbers(), (std::vector<int>{1}));
    EXPECT_EQ(SaveAndLoad::MaxNo(), 1);
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 2); // no overflow into negative numbers
    EXPECT_EQ(mWarnings.Count({"\"maxNo\"", "2147483647"}), 1);
    EXPECT_EQ(mWarnings.Count({"2147483647stct", "kept"}), 1);
    EXPECT_TRUE(mStore.HasKey("2147483647stct"));
}

} // namespace
