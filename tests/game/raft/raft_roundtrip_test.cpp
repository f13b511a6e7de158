// Saving and rebuilding a whole raft with the real templates: the sample raft's two layers
// with every kind come back cell for cell, and records the loader cannot use are skipped,
// logged by key and left in the store.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/content/structure_sample.h"
#include "game/content/structure_templates.h"
#include "game/core/ids/const.h"
#include "game/core/ids/sid.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/raft/wall_store.h"
#include "tests/game/core/state/spine_fixture.h"

#include <array>
#include <map>
#include <set>

namespace {

glm::vec3 FacingOf(int face) {
    const glm::vec3 dirs[] = {GridMath::Forward(), GridMath::Right(), GridMath::Back(), GridMath::Left()};
    return dirs[face];
}

// Every floor cell and every wall edge, in one comparable value.
struct GridPicture {
    std::vector<std::uint8_t> cells;
    std::vector<std::uint8_t> walls;
    static GridPicture Take() {
        GridPicture p;
        p.cells.reserve(GridStore::CELLS);
        for (int x = 0; x < GridStore::LEVELS; ++x)
            for (int y = 0; y < GridStore::LINES; ++y)
                for (int z = 0; z < GridStore::LINES; ++z) p.cells.push_back(GridStore::GetSid(x, y, z));
        for (int x = 0; x < WallStore::LAYERS; ++x)
            for (int y = 0; y < WallStore::COLUMNS; ++y)
                for (int z = 0; z < WallStore::EDGES; ++z) p.walls.push_back(WallStore::GetWall(CoOrds(x, y, z)));
        return p;
    }
    // The first cell or edge that differs, for the failure message.
    static std::string FirstDifference(const GridPicture& a, const GridPicture& b) {
        for (std::size_t i = 0; i < a.cells.size(); ++i)
            if (a.cells[i] != b.cells[i])
                return "cell " + std::to_string(i / 4096) + "," + std::to_string(i / 64 % 64) + "," +
                       std::to_string(i % 64) + ": " + std::to_string(a.cells[i]) + " vs " + std::to_string(b.cells[i]);
        for (std::size_t i = 0; i < a.walls.size(); ++i)
            if (a.walls[i] != b.walls[i]) return "wall edge #" + std::to_string(i);
        return "none";
    }
    bool operator==(const GridPicture&) const = default;
};

class RaftRoundTripTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        GridStore::Reload();
        StructureTemplates::Register();
        mRoot = mWorld.CreateObject("AssetsTrans");
        StructureTemplates::InstallLoader(mRoot);
    }
    void TearDown() override {
        mWorld.Clear();
        GridStore::Reload();
        SpineTest::TearDown();
    }
    // The structures the loader made, by number.
    std::map<int, eng::GameObject*> Rebuilt() const {
        std::map<int, eng::GameObject*> out;
        for (eng::Transform* t : mRoot->transform().children()) {
            eng::GameObject& g = t->gameObject();
            if (g.destroyed()) continue;
            if (const StctCtrl* c = g.GetComponent<StctCtrl>()) out[c->No()] = &g;
        }
        return out;
    }
    void Record(int no, const std::string& text) { mStore.SetString(std::to_string(no) + "stct", text); }

    eng::World mWorld;
    eng::GameObject* mRoot = nullptr;
};

TEST_F(RaftRoundTripTest, SampleRaftFollowsThePlacementRulesAndHasEveryKind) {
    const auto pieces = StructureSample::Layout();
    std::set<int> kinds, layers;
    for (const auto& p : pieces) {
        SCOPED_TRACE("structure " + std::to_string(p.sid) + " at " + std::to_string(p.pos.x) + "," +
                     std::to_string(p.pos.y) + "," + std::to_string(p.pos.z));
        EXPECT_TRUE(GridStore::CanSettle(p.sid, p.pos, FacingOf(p.face)));
        ASSERT_TRUE(GridStore::RegistStct(p.sid, p.pos, FacingOf(p.face), true));
        kinds.insert(Sid::ToIid(p.sid));
        layers.insert(GridStore::GetLayer(p.pos));
    }
    EXPECT_EQ(kinds, std::set<int>(StructureTemplates::Iids().begin(), StructureTemplates::Iids().end()));
    EXPECT_EQ(layers, (std::set<int>{0, 1}));
}

TEST_F(RaftRoundTripTest, ATwoLayerRaftComesBackCellForCell) {
    const auto pieces = StructureSample::Layout();
    for (const auto& p : pieces) ASSERT_TRUE(GridStore::RegistStct(p.sid, p.pos, FacingOf(p.face), true));
    StructureSample::WriteRecords(mWorld, pieces);
    const GridPicture built = GridPicture::Take();
    const auto saved = mStore.Snapshot();

    // A new run of the program: the grids start from the bare boat.
    GridStore::Reload();
    ASSERT_NE(GridPicture::Take(), built);
    SaveAndLoad::SetMaxNo(0);
    GridStore::Init();
    SaveAndLoad::Load();

    const GridPicture loaded = GridPicture::Take();
    EXPECT_TRUE(loaded == built) << "first difference: " << GridPicture::FirstDifference(built, loaded);
    EXPECT_EQ(mWarnings.Size(), 0u);
    EXPECT_EQ(StructureLoader::LastLoaded(), static_cast<int>(pieces.size()));
    EXPECT_EQ(mStore.Snapshot(), saved) << "loading writes nothing";
    EXPECT_EQ(SaveAndLoad::MaxNo(), static_cast<int>(pieces.size()));
    EXPECT_EQ(StairsStore::MaxLayer(), 1);
    EXPECT_EQ(NetStore::Count(), 2u);

    // Each structure is its record's kind, number, place, facing and layer, and saves
    // back exactly the record it came from.
    const auto rebuilt = Rebuilt();
    ASSERT_EQ(rebuilt.size(), pieces.size());
    int no = 0;
    for (const auto& p : pieces) {
        ++no;
        SCOPED_TRACE("record " + std::to_string(no));
        eng::GameObject* g = rebuilt.at(no);
        EXPECT_EQ(g->GetComponent<StctCtrl>()->Iid, Sid::ToIid(p.sid));
        EXPECT_NEAR(glm::distance(g->transform().position(), p.pos), 0.0f, 1e-5f);
        EXPECT_EQ(SaveAndLoad::FaceOf(g->transform().forward()), p.face);
        const int engineLayer = Const::BASE_LAYER + GridStore::GetLayer(p.pos);
        EXPECT_EQ(g->layer(), engineLayer);
        for (const eng::Collider* c : g->GetComponentsInChildren<eng::Collider>(true))
            EXPECT_EQ(c->gameObject().layer(), engineLayer) << c->gameObject().name();
        SaveAndLoad::AddStct(g);
    }
    EXPECT_EQ(mStore.Snapshot(), saved);
}

TEST_F(RaftRoundTripTest, EnteringTheRaftSceneAgainGivesTheSameRaft) {
    const auto pieces = StructureSample::Layout();
    StructureSample::WriteRecords(mWorld, pieces);
    GridStore::Init();
    SaveAndLoad::Load();
    const GridPicture first = GridPicture::Take();

    // The scene ends and starts again: new objects under a new root, same grids.
    mWorld.Destroy(mRoot);
    mWorld.Step(0.0f);
    mRoot = mWorld.CreateObject("AssetsTrans");
    StructureTemplates::InstallLoader(mRoot);
    GridStore::Init();
    SaveAndLoad::Load();
    EXPECT_TRUE(GridPicture::Take() == first);
    EXPECT_EQ(Rebuilt().size(), pieces.size());
    EXPECT_EQ(mWarnings.Size(), 0u);
}

TEST_F(RaftRoundTripTest, UnusableRecordsAreSkippedByKeyAndKept) {
    mStore.SetInt("maxNo", 8);
    Record(1, "6,4.5,0,0.5,0");       // a floor tile beside the boat
    Record(2, "14,4.5,0,0,0");        // a chest on it
    Record(3, "999,4.5,0,0.5,0");     // no such structure
    Record(4, "6,100.5,0,0.5,0");     // off the grid
    Record(5, "66,5,0,1,4");          // face outside 0..3
    Record(6, "76,4.5,0,0,1");        // a table turned across the chest's cells
    Record(7, "6,4.5,0,0.5,0");       // the same floor tile again
    Record(8, "66,5,0,1,0");          // a chair on the free cell of the tile
    mStore.SetString("6queue", "2001,0,0,0,0,45");
    const auto before = mStore.Snapshot();

    SaveAndLoad::Load();
    mWorld.Step(0.0f);

    std::vector<int> numbers;
    for (const auto& [n, g] : Rebuilt()) numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 8}));
    for (const int bad : {3, 4, 5, 6, 7})
        EXPECT_EQ(mWarnings.Count({std::to_string(bad) + "stct", "skipped"}), 1) << bad;
    EXPECT_EQ(mWarnings.Count({"skipped"}), 5);
    EXPECT_EQ(mStore.Snapshot(), before) << "nothing is deleted, so a later version can still read them";
    EXPECT_EQ(mRoot->transform().children().size(), 3u) << "refused copies are taken away again";
    // The first claim keeps its cells: the chest's two cells and the tile.
    EXPECT_EQ(GridStore::GetSid(1, 36, 32), Sid::CHEST);
    EXPECT_EQ(GridStore::GetSid(1, 37, 32), Sid::CHEST);
    EXPECT_EQ(GridStore::GetSid(1, 37, 33), Sid::CHAIR);
    EXPECT_EQ(GridStore::GetSid(0, 36, 32), Sid::BASE);
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 9);
}

TEST_F(RaftRoundTripTest, WithoutItsRootTheLoaderRebuildsNothing) {
    mStore.SetInt("maxNo", 1);
    Record(1, "6,4.5,0,0.5,0");
    mWorld.Destroy(mRoot);
    mWorld.Step(0.0f);
    SaveAndLoad::Load();
    EXPECT_EQ(StructureLoader::LastLoaded(), 0);
    EXPECT_EQ(GridStore::GetSid(0, 36, 32), Sid::EMPTY);
    EXPECT_TRUE(mStore.HasKey("1stct"));
}

} // namespace
