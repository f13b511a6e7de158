// The debris stream on its own: a spawner over a small world with the game's debris
// models and a stream table of the test's choosing. The pool's relabelling and fallback,
// the deck-like draw, the spawn period and band, the first fill, special boxes, pieces
// leaving past the right border, nets, and mixes that can spawn nothing.
#include "support/run_process.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/debris_content.h"
#include "game/content/structure_templates.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/tag.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/flow_store.h"
#include "game/ocean/debris/game_params.h"
#include "game/ocean/debris/net.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_pool.h"
#include "game/ocean/debris/res_spawn.h"
#include "game/raft/grid_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets its own world, pool and in-memory preference store, but ResPool, FlowStore,
// GridStore and the other static stores outlive it. SetUp therefore sets them up again, and
// TearDown must undo the asset root, the seed and the table.
class DebrisStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedRoot = eng::Assets::Root();
        mDir = MakeTempDir("saltwake-debris");
        // The store goes in first, because the flags below are written through it and
        // NoviceGuide::Init comes after them. A test that wants another flag value has to set it
        // and call Init again.
        eng::Prefs::Install(&store);
        eng::Prefs::SetInt("isFirst", 0);
        eng::Prefs::SetInt("isNovice", 0);
        NoviceGuide::Init();
        GameStore::ResetForTests();
        GridStore::Init();
        DebrisContent::Register();
        StructureTemplates::Register();
        ResSpawn::SetSeed(11);
        eng::Time::SetTimeScale(1.0f);
        pool = world.CreateObject("ResPool");
        pool->transform().SetPosition({0, -50, 0});
        std::vector<ResPool::Pfb> pfbs;
        for (const auto& [name, iid] : DebrisContent::Templates()) pfbs.push_back({name, iid});
        ResPool::Init(pfbs, pool);
        ResCtrl::SetDriftMaterial(DebrisContent::DriftMaterial());
        params = world.CreateObject("GameParams")->AddComponent<GameParams>();
    }
    void TearDown() override {
        // The world is emptied while the preference store is still installed. Prefs was given the
        // address of a member of this fixture, so it must be detached before the fixture goes.
        world.Clear();
        ResSpawn::SetSeed(0);
        FlowStore::ResetForTests();
        eng::Assets::SetRoot(mSavedRoot);
        eng::Prefs::Install(nullptr);
        fs::remove_all(mDir);
    }
    // The stream table for the test: rows of "stage,mid,count,min,max".
    void Table(const std::string& rows) {
        fs::create_directories(fs::path(mDir) / "CSV");
        std::ofstream(fs::path(mDir) / "CSV" / "flowmaterials.csv") << rows;
        eng::Assets::SetRoot(mDir);
        FlowStore::ResetForTests();
    }
    // The component is returned before it has started: the box model and the speed are set here,
    // and a test can still disable it before the first Frame() runs its first fill.
    ResSpawn* Spawner(float speed = 0.5f) {
        spawner = world.CreateObject("Spawner");
        auto* rs = spawner->AddComponent<ResSpawn>();
        rs->pfbSpecicalBox = DebrisContent::SPECIAL_BOX;
        rs->DirftSpeed = speed;
        return rs;
    }
    // Physics steps after the world, so contacts are found at the positions the pieces have
    // reached in this frame.
    void Frame(float dt = 1.0f / 60.0f) {
        world.Step(dt);
        eng::Physics::Step();
    }
    void Frames(float seconds, float dt = 1.0f / 60.0f) {
        // The small margin keeps rounding in the summed float from adding one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
    // Counts by parent: a piece that is parked, held by a net or left as the guide crate hangs
    // elsewhere and drops out of the count.
    int Drifting() const { return spawner ? spawner->transform().childCount() : 0; }

    eng::MemoryPrefStore store;
    eng::World world;
    eng::GameObject* pool = nullptr;
    eng::GameObject* spawner = nullptr;
    GameParams* params = nullptr;
    std::string mDir, mSavedRoot;
};

TEST_F(DebrisStreamTest, CratesShareOneParkedModelAndAreRelabelledOnReuse) {
    eng::GameObject* a = ResPool::Reuse(4);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<ResCtrl>()->Iid, 4);
    ResPool::Recycle(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(a->GetComponent<ResCtrl>()->enabled());
    EXPECT_EQ(a->parent(), pool);
    ResPool::Recycle(a); // a second park changes nothing
    // One entry, not two: a crate parked twice would later be handed out to two callers at once.
    EXPECT_EQ(ResPool::ParkedCount(), 1u);
    eng::GameObject* b = ResPool::Reuse(7);
    EXPECT_EQ(b, a) << "the parked crate serves id 7 too";
    EXPECT_EQ(b->GetComponent<ResCtrl>()->Iid, 7);
    EXPECT_TRUE(b->activeSelf() && b->GetComponent<ResCtrl>()->enabled());
    // A plank is never served by a crate, nor a crate by a plank.
    ResPool::Recycle(b);
    eng::GameObject* plank = ResPool::Reuse(Iid::PLANK);
    EXPECT_NE(plank, b);
    EXPECT_EQ(plank->GetComponent<ResCtrl>()->Iid, Iid::PLANK);
    // Three ids were asked for, but only two models made: the crate served 4 and then 7, the plank
    // needed its own.
    EXPECT_EQ(ResPool::MadeCount(), 2u);
    // An item with no model of its own comes as the first model, labelled as that model.
    int warned = 0;
    const int id = eng::Log::AddListener([&](eng::Log::level, const std::string& l) {
        if (l.find("no debris model for item 1006") != std::string::npos) ++warned;
    });
    eng::GameObject* soil = ResPool::Reuse(Iid::SOIL);
    // The listener holds a reference to the local counter, so it must be removed before the test
    // ends.
    eng::Log::RemoveListener(id);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->GetComponent<ResCtrl>()->Iid, DebrisContent::Templates().front().second);
    EXPECT_EQ(warned, 1);
}

TEST_F(DebrisStreamTest, TheMixIsDrawnLikeADeckAndAnEmptiedKindIsStillChosen) {
    Table("1,1001,2,2,4"); // weight 3
    ResSpawn* rs = Spawner();
    Frame(); // starts: the first fill draws the deck twice
    // Puts back the weights the first fill has used up, so that the draws below start from a full
    // deck of 3.
    rs->RefreshFlow();
    ASSERT_EQ(rs->flow().MtrlList.size(), 1u);
    EXPECT_FLOAT_EQ(rs->flow().MtrlList[0].weight, 3.0f);
    EXPECT_FLOAT_EQ(rs->period(), 20.0f) << "60 s for a deck of 3";
    const int before = Drifting();
    // Three draws take the weight from 3 to 0. The fourth finds nothing left, yet still makes a
    // piece and leaves the weight at 0 rather than -1, hence four new pieces.
    for (float left : {2.0f, 1.0f, 0.0f, 0.0f}) {
        rs->CreateResource(rs->left());
        EXPECT_FLOAT_EQ(rs->flow().MtrlList[0].weight, left);
    }
    EXPECT_EQ(Drifting() - before, 4);
    // Every piece enters on the spawn line, inside the band, at sea level.
    for (eng::Transform* t : spawner->transform().children()) {
        const glm::vec3 p = t->position();
        EXPECT_NEAR(p.y, ResSpawn::SPAWN_Y, 1e-4f);
        EXPECT_GE(p.z, rs->back());
        EXPECT_LE(p.z, rs->forward());
    }
}

TEST_F(DebrisStreamTest, PiecesComeALittleMoreThanEveryPeriodAndLeavePastTheRightBorder) {
    Table("1,1001,2,2,4");
    ResSpawn* rs = Spawner(0.5f);
    Frame();
    // The first fill: a deck's worth from half-way to the raft and a deck's worth from the
    // spawn line, a period's drift apart.
    EXPECT_EQ(Drifting(), 6);
    std::vector<float> spawnedAt;
    float last = rs->lastSpawnTime();
    for (float t = 0.0f; t < 70.0f; t += 1.0f / 60.0f) {
        Frame();
        // A spawn shows only as a change of the last spawn time. With a period of 20 s, 70 s hold
        // spawns near 20, 40 and 60, enough for two gaps.
        if (rs->lastSpawnTime() != last) spawnedAt.push_back(rs->lastSpawnTime());
        last = rs->lastSpawnTime();
    }
    ASSERT_GE(spawnedAt.size(), 3u);
    for (std::size_t i = 1; i < spawnedAt.size(); ++i) {
        EXPECT_GT(spawnedAt[i] - spawnedAt[i - 1], 19.99f);
        EXPECT_LT(spawnedAt[i] - spawnedAt[i - 1], 20.1f);
    }
    // Nothing drifting is past the border; what drifted past it went back to the pool.
    for (eng::Transform* c : spawner->transform().children())
        EXPECT_LE(c->position().x, GridStore::GetRightBorder() + 0.5f / 60.0f);
    EXPECT_GT(ResPool::ParkedCount(), 0u) << "what drifted past the border waits in the pool";
}

TEST_F(DebrisStreamTest, AMixThatCannotBeDrawnSpawnsNothing) {
    struct Case {
        const char* rows;
        bool warns;
    };
    // In turn: a weight of 0, two kinds with negative weights, and a table with rows for stage 2
    // only while play is in stage 1. Only the negative weights are worth a warning.
    for (const Case c : {Case{"1,1001,2,0,0", false}, Case{"1,1001,2,-3,-1\r\n1,1003,2,-1,-1", true}, Case{"2,1001,2,2,4", false}}) {
        Table(c.rows);
        int warned = 0;
        const int id = eng::Log::AddListener([&](eng::Log::level, const std::string& l) {
            if (l.find("negative weight") != std::string::npos) ++warned;
        });
        ResSpawn* rs = Spawner();
        // Two full minutes would show any spawn, yet stay short of the 300 s at which a special
        // box would join the spawner's children and spoil the count.
        Frames(120.0f, 0.25f);
        eng::Log::RemoveListener(id);
        EXPECT_EQ(Drifting(), 0) << c.rows;
        EXPECT_EQ(warned > 0, c.warns) << c.rows;
        // Dividing 60 s by a weight of 0 gives infinity, but midpoints of -2 and -1 would give a
        // finite -20, so this also checks that a negative mix gets no usable period.
        EXPECT_FALSE(std::isfinite(rs->period())) << c.rows;
        // Until the next Spawner() call the pointer still names the destroyed object, so
        // Drifting() must not be called in between.
        world.Destroy(spawner);
        Frame();
    }
}

TEST_F(DebrisStreamTest, TheFirstPlayLeavesOneStillCrateOffTheBoat) {
    eng::Prefs::SetInt("isFirst", 1);
    // SetUp has already initialised the guide with isFirst at 0, so the new flag needs a second
    // Init before the spawner starts.
    NoviceGuide::Init();
    Table("1,1001,2,2,4");
    ResSpawn* rs = Spawner();
    Frame();
    ASSERT_NE(rs->guidePiece(), nullptr);
    EXPECT_EQ(rs->guidePiece()->parent(), nullptr);
    EXPECT_EQ(rs->guidePiece()->GetComponent<ResCtrl>()->Iid, 0);
    EXPECT_LT(glm::length(rs->guidePiece()->transform().position() - glm::vec3(-7.5f, -0.2f, 3.4f)), 1e-4f);
    EXPECT_EQ(Drifting(), 3) << "only the fill from the spawn line";
    // At speed 0.5 a drifting piece would move 2.5 units in this time, far beyond the tolerance
    // below.
    Frames(5.0f);
    EXPECT_LT(glm::length(rs->guidePiece()->transform().position() - glm::vec3(-7.5f, -0.2f, 3.4f)), 1e-4f);
}

TEST_F(DebrisStreamTest, ASpecialBoxEveryFiveMinutesUnlessANetHoldsIt) {
    Table("1,1001,2,2,4");
    ResSpawn* rs = Spawner();
    Frame();
    Frames(299.0f, 0.5f);
    EXPECT_EQ(rs->specialBox(), nullptr);
    Frames(2.0f, 0.5f);
    eng::GameObject* box = rs->specialBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), spawner);
    // The timer fires at about 300 s and the check comes a second or so later, so the box has
    // drifted roughly 0.75 from the spawn line.
    EXPECT_NEAR(box->transform().position().x, rs->left() + 0.5f * 1.5f, 1.0f);
    Frames(300.0f, 0.5f);
    EXPECT_EQ(rs->specialBox(), box) << "the same box goes back to the spawn line";
    // Without being sent back it would be some 150 units further along after 300 s.
    EXPECT_NEAR(box->transform().position().x, rs->left(), 1.0f);
    // Caught in a net when the timer fires: it stays, and no second box is made.
    eng::GameObject* net = eng::GOTools::Instantiate("Stct/ItemNet", {40.0f, 0.0f, 40.0f});
    box->transform().SetParent(&net->transform(), false);
    Frames(301.0f, 0.5f);
    EXPECT_EQ(box->parent(), net);
    // Searched by tag through the whole world, because the held box is no longer a child of the
    // spawner.
    EXPECT_EQ(world.FindAllWithTag(Tag::SPECIAL_BOX).size(), 1u);
}

TEST_F(DebrisStreamTest, ANetHoldsFivePiecesLosesTheSixthAndAlwaysTakesTheBox) {
    Table("1,1001,2,2,4");
    // Disabled before its first frame, the spawner makes no first fill and serves only as the
    // parent of the pieces placed by hand.
    Spawner(0.0f)->SetEnabled(false); // still water
    // Keeps the pieces at x = 30 and beyond from being recycled as past the border, so that only
    // the net can take them.
    GridStore::SetRightBorder(1000.0f);
    Frame();
    eng::GameObject* net = eng::GOTools::Instantiate("Stct/ItemNet", {30.0f, 0.0f, 30.0f});
    ASSERT_NE(net->GetComponent<Net>(), nullptr);
    ASSERT_EQ(net->transform().childCount(), 0) << "the net's model has no children of its own";
    Frame();
    std::vector<eng::GameObject*> pieces;
    for (int i = 0; i < 6; ++i) {
        eng::GameObject* p = ResPool::Reuse(Iid::PLANK);
        p->transform().SetParent(&spawner->transform(), false);
        p->transform().SetPosition({30.0f + 0.1f * static_cast<float>(i), ResSpawn::SPAWN_Y, 30.0f});
        pieces.push_back(p);
        // One frame for each piece makes the net meet them in the order of the list, so the sixth
        // is known to be the one too many.
        Frame();
    }
    EXPECT_EQ(net->transform().childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->parent(), net);
        // Held pieces stay active but stop being driven, unlike parked ones, which are switched
        // off as well.
        EXPECT_FALSE(pieces[static_cast<std::size_t>(i)]->GetComponent<ResCtrl>()->enabled());
        const float z = pieces[static_cast<std::size_t>(i)]->transform().localPosition().z;
        EXPECT_GE(z, 0.1f);
        EXPECT_LE(z, 0.3f);
    }
    EXPECT_FALSE(pieces[5]->activeSelf()) << "a full net loses the piece to the pool";
    eng::GameObject* box = eng::GOTools::Instantiate(DebrisContent::SPECIAL_BOX, {30.0f, -0.2f, 30.0f});
    box->transform().SetParent(&spawner->transform(), true);
    Frame();
    EXPECT_EQ(box->parent(), net);
    // The net is already full with five, so the box does not count against that limit. It sits at
    // a fixed z of 0.2, the middle of the 0.1 to 0.3 range the pieces are spread over.
    EXPECT_LT(glm::length(box->transform().localPosition() - glm::vec3(0, 0, 0.2f)), 1e-4f);
}

} // namespace
