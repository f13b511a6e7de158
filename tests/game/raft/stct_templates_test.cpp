// Structure templates: one for every structure of the item table, each with its StctCtrl,
// tag, layer, colliders and a model that fits the kind's cells; the structure identity.
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/structure_models.h"
#include "game/content/structure_templates.h"
#include "game/core/ids/const.h"
#include "game/core/tables/item_store.h"
#include "game/core/save/save_and_load.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/core/ids/stct_identity.h"
#include "game/core/ids/tag.h"
#include "game/inventory/chest.h"
#include "game/raft/grid_store.h"
#include "game/raft/stct_ctrl.h"
#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

class StctTemplatesTest : public TableRootTest {
protected:
    void SetUp() override {
        TableRootTest::SetUp();
        UseRoot(SALTWAKE_TEST_ASSETS);
        eng::Prefs::Install(&mStore);
        StructureTemplates::Register();
    }
    void TearDown() override {
        mWorld.Clear();
        eng::Prefs::Install(nullptr);
        TableRootTest::TearDown();
    }
    // Every structure of the shipped item table: raft equipment and building parts
    // that the grid knows.
    static std::vector<int> TableStructures() {
        std::vector<int> out;
        for (const Item& it : ItemStore::GetItems()) {
            const int family = it.iid / 1000;
            if ((family == 4 || family == 6) && GridStore::IsKnownSid(Sid::ToSid(it.iid))) out.push_back(it.iid);
        }
        return out;
    }
    eng::GameObject* Build(int iid) { return eng::Templates::Build(mWorld, StructureTemplates::TemplateName(iid)); }

    eng::MemoryPrefStore mStore;
    eng::World mWorld;
};

TEST_F(StctTemplatesTest, EveryStructureOfTheItemTableHasATemplate) {
    const std::vector<int> iids = TableStructures();
    ASSERT_EQ(iids.size(), 20u) << "the shipped table lists 10 devices and 10 building parts";
    EXPECT_EQ(StructureTemplates::Iids(), iids);
    for (const int iid : iids) {
        SCOPED_TRACE("item " + std::to_string(iid));
        const int sid = Sid::ToSid(iid);
        const std::string name = StructureTemplates::TemplateName(iid);
        ASSERT_TRUE(eng::Templates::Exists(name)) << name;
        eng::GameObject* g = Build(iid);
        ASSERT_NE(g, nullptr);
        const StctCtrl* ctrl = g->GetComponent<StctCtrl>();
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->Iid, iid);
        EXPECT_EQ(ctrl->No(), 0) << "numbered by build mode or the loader, not the template";
        // Kinds the player uses ("use" opens a chest, a station, a plot, a door or the shipway).
        const bool used = StctKinds::Find(sid)->opens;
        EXPECT_EQ(g->tag(), used ? Tag::STCT_OPEN : Tag::STCT);
        EXPECT_EQ(StructureTemplates::Opens(iid), used);

        // Colliders: at least one, all on the lowest building layer's engine layer, on
        // the root or (the door's leaf) a direct child the loader moves with it.
        const auto colliders = g->GetComponentsInChildren<eng::Collider>(true);
        EXPECT_FALSE(colliders.empty());
        for (const eng::Collider* c : colliders) {
            EXPECT_EQ(c->gameObject().layer(), Const::BASE_LAYER);
            EXPECT_TRUE(c->hasShape()) << c->gameObject().name();
            EXPECT_TRUE(&c->gameObject() == g || c->gameObject().parent() == g);
            EXPECT_TRUE(c->gameObject().CompareTag(g->tag())) << "a hit on any part names the structure's kind";
        }
        // The model: the kind's shared mesh and material on the root.
        const auto* r = g->GetComponent<eng::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->mesh, nullptr);
        EXPECT_GT(r->mesh->triangleCount(), 10u);
        EXPECT_EQ(r->mesh, StructureModels::MeshOf(sid));
        EXPECT_EQ(r->material, StructureModels::MaterialOf(sid));
        EXPECT_EQ(g->GetComponent<Chest>() != nullptr, StctKinds::Find(sid)->chest);
    }
    EXPECT_TRUE(StructureTemplates::TemplateName(Sid::ToIid(Sid::BOAT)).empty());
    EXPECT_TRUE(StructureTemplates::TemplateName(3000).empty()) << "the hook is no structure";
}

TEST_F(StctTemplatesTest, CopiesShareMeshAndMaterialSoTheyDrawAsOneBatch) {
    for (const int iid : StructureTemplates::Iids()) {
        const auto* a = Build(iid)->GetComponent<eng::MeshRenderer>();
        const auto* b = Build(iid)->GetComponent<eng::MeshRenderer>();
        EXPECT_EQ(a->mesh.get(), b->mesh.get()) << iid;
        EXPECT_EQ(a->material.get(), b->material.get()) << iid;
    }
    EXPECT_NE(StructureModels::MeshOf(Sid::WALL), StructureModels::MeshOf(Sid::WINDOW));
}

// Half extents of a kind's cells in the model frame (width along x, depth along z), and
// whether it lies on the water or at floor height (it may reach below y = 0).
struct Cells {
    int sid;
    float halfX, halfZ;
    bool floating;
};
std::vector<Cells> AllCells() {
    std::vector<Cells> out;
    for (const StctKind& k : StctKinds::All()) {
        const StctKind::Size s = StctKind::SizeOf(k.foot);
        out.push_back({k.sid, s.width * 0.5f, s.depth * 0.5f, StctKind::OnFloorLevel(k.foot)});
    }
    return out;
}

TEST(StructureModelsTest, EveryModelStaysInsideItsCells) {
    // Every kind has models, and only kinds do.
    for (int sid = 0; sid < 256; ++sid) EXPECT_EQ(StructureModels::HasModel(sid), StctKinds::IsKnown(sid)) << sid;
    const std::vector<Cells> cells = AllCells();
    ASSERT_EQ(cells.size(), StructureTemplates::Iids().size());
    for (const Cells& k : cells) {
        SCOPED_TRACE("structure " + std::to_string(k.sid));
        const eng::MeshPtr m = StructureModels::MeshOf(k.sid);
        ASSERT_NE(m, nullptr);
        const eng::Bounds& b = m->bounds;
        EXPECT_LE(b.max.x, k.halfX + 0.001f);
        EXPECT_GE(b.min.x, -k.halfX - 0.001f);
        EXPECT_LE(b.max.z, k.halfZ + 0.001f);
        EXPECT_GE(b.min.z, -k.halfZ - 0.001f);
        if (!k.floating) { EXPECT_GE(b.min.y, -0.001f) << "x"; }
        EXPECT_LE(b.max.y, Const::GRID_HT + 0.001f) << "no higher than one building layer";
        // Centred on its cells and filling a fair part of them: a model pushed to one side
        // would read as standing on the next cell.
        EXPECT_GE(b.max.x - b.min.x, k.halfX);
        EXPECT_LE(std::abs(b.center().x), 0.25f * k.halfX);
        EXPECT_LE(std::abs(b.center().z), 0.25f * k.halfZ);
    }
    // The distance models keep the outline: inside the same cells, bounds within 10 cm of
    // the full model's, for fewer triangles. Only the shipway has none.
    for (const Cells& k : cells) {
        if (k.sid == Sid::SHIPWAY) continue;
        SCOPED_TRACE("far model of structure " + std::to_string(k.sid));
        const eng::MeshPtr far = StructureModels::FarMeshOf(k.sid);
        ASSERT_NE(far, nullptr);
        const eng::Mesh& near = *StructureModels::MeshOf(k.sid);
        EXPECT_LT(far->triangleCount(), near.triangleCount());
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(far->bounds.min[a], near.bounds.min[a], 0.1f) << "axis " << a;
            EXPECT_NEAR(far->bounds.max[a], near.bounds.max[a], 0.1f) << "axis " << a;
        }
        EXPECT_LE(far->bounds.max.x, k.halfX + 0.001f);
        EXPECT_GE(far->bounds.min.x, -k.halfX - 0.001f);
        EXPECT_LE(far->bounds.max.z, k.halfZ + 0.001f);
        EXPECT_GE(far->bounds.min.z, -k.halfZ - 0.001f);
        if (!k.floating) { EXPECT_GE(far->bounds.min.y, -0.001f); }
        EXPECT_LE(far->bounds.max.y, Const::GRID_HT + 0.001f);
    }
    EXPECT_EQ(StructureModels::FarMeshOf(Sid::SHIPWAY), nullptr);
    EXPECT_EQ(StructureModels::FarMeshOf(Sid::BOAT), nullptr);
    // The door's leaf fills the opening left in its frame.
    const eng::Bounds& leaf = StructureModels::DoorLeafMesh()->bounds;
    EXPECT_NEAR(leaf.min.x, 0.0f, 0.03f);
    EXPECT_NEAR(leaf.max.x, StructureModels::DOOR_LEAF_WIDTH, 0.03f);
    EXPECT_EQ(StructureModels::MeshOf(Sid::BOAT), nullptr);
    EXPECT_EQ(StructureModels::MaterialOf(0), nullptr);
}

TEST_F(StctTemplatesTest, StructuresHaveAnIdentityTheRecordWritersRead) {
    eng::GameObject* chest = Build(4001);
    chest->transform().SetPosition({-2.5f, 0.3f, 1.5f});
    chest->transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f}); // facing -x
    chest->GetComponent<StctCtrl>()->SetNo(3);
    const auto id = StctIdentity::Of(*chest);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->no, 3);
    EXPECT_EQ(id->sid, Sid::CHEST);
    EXPECT_EQ(chest->GetComponent<Chest>()->No(), 3) << "the chest's keys follow its structure number";

    SaveAndLoad::AddStct(chest);
    EXPECT_EQ(mStore.GetString("3stct"), "14,-2.5,0.3,1.5,3");

    eng::GameObject* plain = mWorld.CreateObject("NotAStructure");
    EXPECT_FALSE(StctIdentity::Of(*plain).has_value());
    SaveAndLoad::DeleteStct(plain);
    EXPECT_TRUE(mStore.HasKey("3stct")) << "an object that is no structure deletes nothing";
    SaveAndLoad::DeleteStct(chest);
    EXPECT_FALSE(mStore.HasKey("3stct"));
}

TEST_F(StctTemplatesTest, DestroyingAStructureRaisesItsEventWithItemAndNumber) {
    eng::GameObject* furnace = Build(4005);
    auto* ctrl = furnace->GetComponent<StctCtrl>();
    ctrl->SetNo(12);
    std::vector<std::pair<int, int>> seen;
    ctrl->OnStctDestory.Add([&](int iid, int no) { seen.emplace_back(iid, no); });
    mWorld.Destroy(furnace);
    mWorld.Step(0.0f);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4005, 12}}));
}

TEST_F(StctTemplatesTest, SpawningNeedsAStructureItemAndARoot) {
    eng::GameObject* root = mWorld.CreateObject("AssetsTrans");
    root->transform().SetPosition({0, 0, 0});
    eng::GameObject* wall = StructureTemplates::Spawn(root, 6003);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->parent(), root);
    EXPECT_EQ(wall->name(), "Wall");
    EXPECT_EQ(StructureTemplates::Spawn(root, 1001), nullptr) << "a plank is no structure";
    EXPECT_EQ(StructureTemplates::Spawn(nullptr, 6003), nullptr);
}

} // namespace
