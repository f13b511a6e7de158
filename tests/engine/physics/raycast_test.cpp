// Ray casts: masks, closest and all hits, rays through a screen point, disabled and
// moved colliders, shapes, bad input.
#include "engine/physics/mesh_collider.h"
#include "physics_scene.h"
#include "support/log_capture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace eng;

// Casts rays into small scenes with known geometry and compares the object hit, the distance,
// point and normal with values worked out by hand. The fixture lines up three plates on different
// layers, so that masks, lengths and state changes show in which plate answers first; the later
// tests build their own scenes for shapes, screen rays, bad input and collider lifetime. Transform
// changes are followed by a sync or a step before the next cast, while enabling, layer and size
// changes are cast against directly.
class RaycastTest : public ::testing::Test {
protected:
    PhysicsScene s;
    // Three plates across the +z axis, on layers 0, 4 and 11.
    void SetUp() override {
        // Each plate is 0.2 thick, so the front faces lie 0.1 before the centres: at 1.9, 3.9 and
        // 5.9.
        s.Box("near", {0, 0, 2}, {2, 2, 0.2f}, 0);
        s.Box("water", {0, 0, 4}, {2, 2, 0.2f}, 4);
        s.Box("far", {0, 0, 6}, {2, 2, 0.2f}, 11);
    }
    // Casts from the origin along +z and returns the name of the closest hit. A miss gives an
    // empty string, which works only while no object in the scene has an empty name.
    std::string HitName(std::uint32_t mask, float len = 100.0f) {
        RaycastHit h;
        if (!s.physics().Raycast({0, 0, 0}, {0, 0, 1}, len, mask, h)) return "";
        return h.gameObject()->name();
    }
};

TEST_F(RaycastTest, MaskPicksTheFirstHitOnItsLayers) {
    EXPECT_EQ(HitName(kAllLayers), "near");
    // Bit 4 is 16 and bit 11 is 2048, together 2064. The near plate on layer 0 is passed through
    // as if it were absent.
    EXPECT_EQ(HitName(LayerBit(4) | LayerBit(11)), "water"); // the water fetch's 2064
    EXPECT_EQ(2064u, LayerBit(4) | LayerBit(11));
    EXPECT_EQ(HitName(LayerBit(11)), "far");
    EXPECT_EQ(HitName(LayerBit(8)), "");
    EXPECT_EQ(HitName(kAllLayers, 1.5f), "");   // too short
    EXPECT_EQ(HitName(kAllLayers, 1.95f), "near"); // face at 1.9
}

TEST_F(RaycastTest, ClosestHitHasPointNormalAndDistance) {
    RaycastHit h;
    // The direction has length 3 on purpose: the distance must still come out as 1.9 world units,
    // not 1.9 / 3 = 0.63, so the cast may not depend on a unit direction.
    ASSERT_TRUE(s.physics().Raycast({0.5f, 0.25f, 0}, {0, 0, 3}, 100.0f, kAllLayers, h));
    EXPECT_NEAR(h.distance, 1.9f, 1e-5f);
    EXPECT_NEAR(h.point.z, 1.9f, 1e-5f);
    EXPECT_NEAR(h.point.x, 0.5f, 1e-5f);
    EXPECT_NEAR(h.normal.z, -1.0f, 1e-5f);
}

TEST_F(RaycastTest, AllHitsNearestFirst) {
    auto hits = s.physics().RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "near");
    EXPECT_EQ(hits[1].gameObject()->name(), "water");
    EXPECT_EQ(hits[2].gameObject()->name(), "far");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // The mask drops the near plate and the length of 5 ends before the far one at 5.9, which
    // leaves only the water at 3.9.
    EXPECT_EQ(s.physics().RaycastAll({0, 0, 0}, {0, 0, 1}, 5.0f, ~LayerBit(0)).size(), 1u);
}

TEST_F(RaycastTest, DisabledAndInactiveCollidersAreSkippedAtOnce) {
    auto* near = s.world.Find("near")->GetComponent<BoxCollider>();
    // There is no step or sync between the changes in this test and the casts: a cast has to see
    // the current enabled, active and layer state itself.
    near->SetEnabled(false);
    EXPECT_EQ(HitName(kAllLayers), "water");
    near->SetEnabled(true);
    near->gameObject().SetActive(false);
    EXPECT_EQ(HitName(kAllLayers), "water");
    near->gameObject().SetActive(true);
    EXPECT_EQ(HitName(kAllLayers), "near");
    near->gameObject().SetLayer(8); // layer changes are seen at once too
    EXPECT_EQ(HitName(LayerBit(8)), "near");
}

TEST_F(RaycastTest, CollidersFollowTheirTransformsAfterSync) {
    GameObject* near = s.world.Find("near");
    near->transform().SetPosition({0, 10, 2});
    Physics::SyncTransforms();
    EXPECT_EQ(HitName(kAllLayers), "water");
    RaycastHit h;
    ASSERT_TRUE(s.physics().Raycast({0, 10, 0}, {0, 0, 1}, 100.0f, kAllLayers, h));
    EXPECT_EQ(h.gameObject(), near);
    // A moved parent carries its child's collider.
    GameObject* parent = s.world.CreateObject("parent");
    // The parent is still at the origin here, so near keeps its position (0, 10, 2). Moving the
    // parent by -10 in y then brings it to (0, 0, 2), in front of the water again.
    near->transform().SetParent(&parent->transform(), true);
    parent->transform().SetPosition({0, -10, 0});
    // A physics step brings the colliders up to date as well, with no separate SyncTransforms
    // call.
    Physics::Step();
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, h));
    EXPECT_EQ(h.gameObject(), near);
}

TEST_F(RaycastTest, RotationAndScaleShapeTheBox) {
    // A scene of its own, since the fixture's plates at 1.9 and beyond would stop the ray before
    // it reached this box.
    PhysicsScene t;
    auto* box = t.Box("b", {0, 0, 5}, {1, 1, 1});
    box->transform().SetLocalScale({1, 1, 4}); // 4 deep: front face at 3
    // After the quarter turn the box reaches 2 to each side along x and 0.5 along z, so its front
    // face is at 5 - 0.5 = 4.5 and its left face at x = -2.
    box->transform().SetLocalEulerAngles({0, 90, 0}); // depth now along x: front face at 4.5
    t.physics().SyncTransforms();
    RaycastHit h;
    ASSERT_TRUE(t.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, h));
    EXPECT_NEAR(h.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(t.physics().Raycast({0, 0, 5}, {1, 0, 0}, 100.0f, kAllLayers, h)); // from inside
    ASSERT_TRUE(t.physics().Raycast({-10, 0, 5}, {1, 0, 0}, 100.0f, kAllLayers, h));
    EXPECT_NEAR(h.point.x, -2.0f, 1e-4f);
    EXPECT_NEAR(h.normal.x, -1.0f, 1e-4f);
}

struct ShapeCase {
    const char* name;
    glm::vec3 origin, dir;
    float distance; // -1: miss
};

TEST(RaycastShapes, SphereCapsuleAndMesh) {
    PhysicsScene s;
    s.Sphere("ball", {0, 0, 10}, 1.0f);
    GameObject* cap = s.world.CreateObject("cap");
    cap->transform().SetPosition({10, 0, 0});
    auto* cc = cap->AddComponent<CapsuleCollider>();
    // The height includes both caps: 3 / 2 - 0.5 = 1 gives the cap centres, and the top is at y =
    // 1.5. The ray down from y = 10 therefore travels 8.5, and the one at y = 2.1 passes over.
    cc->SetRadius(0.5f);
    cc->SetHeight(3.0f); // caps centred at y = +-1
    GameObject* ground = s.world.CreateObject("ground");
    ground->transform().SetPosition({0, -5, 0});
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    ground->AddComponent<MeshCollider>()->SetMesh(mesh);
    const ShapeCase cases[] = {
        {"ball", {0, 0, 0}, {0, 0, 1}, 9.0f},
        {"ball from inside", {0, 0, 10}, {0, 0, 1}, -1.0f},
        {"cap side", {0, 0.5f, 0}, {1, 0, 0}, 9.5f},
        {"cap top", {10, 10, 0}, {0, -1, 0}, 8.5f},
        {"cap past", {0, 2.1f, 0}, {1, 0, 0}, -1.0f},
        {"mesh from above", {3, 0, 3}, {0, -1, 0}, 5.0f},
        {"mesh from below", {3, -9, 3}, {0, 1, 0}, 4.0f},
    };
    for (const auto& c : cases) {
        RaycastHit h;
        bool hit = s.physics().Raycast(c.origin, c.dir, 100.0f, kAllLayers, h);
        // Any negative distance marks an expected miss, and h is not read for it.
        if (c.distance < 0) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_NEAR(h.distance, c.distance, 1e-3f) << c.name;
        // The normal must point back against the ray. For the ground this holds from above and
        // from below, so a mesh is hit on both sides whichever way its triangles are wound.
        EXPECT_LT(glm::dot(h.normal, c.dir), 0.0f) << c.name;
    }
}

TEST(RaycastScreen, ThroughTheScreenPointOfACamera) {
    PhysicsScene s;
    s.Box("centre", {0, 0, 10}, {1, 1, 1}, 0);
    s.Box("right", {4, 0, 10}, {1, 1, 1}, 0);
    s.Box("surface", {0, -20, 10}, {100, 0, 100}, 30); // flat aiming surface
    // The game's camera: left-handed, looking along +z with +x to the right.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 800.0f / 600.0f, 0.3f, 1000.0f);
    glm::vec4 viewport(0, 0, 800, 600);
    Ray mid = Physics::ScreenPointToRay(view, proj, viewport, {400, 300});
    EXPECT_NEAR(mid.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(mid.origin.z, 0.3f, 1e-4f); // on the near plane
    RaycastHit h;
    ASSERT_TRUE(Physics::Raycast(mid, 100.0f, kAllLayers, h));
    EXPECT_EQ(h.gameObject()->name(), "centre");
    // The pixel where (4, 0, 9.5) projects: the "right" box's front face centre, right of the middle.
    glm::vec3 sp = glm::project(glm::vec3(4, 0, 9.5f), view, proj, viewport);
    EXPECT_GT(sp.x, 400.0f);
    Ray r = Physics::ScreenPointToRay(view, proj, viewport, {sp.x, sp.y});
    ASSERT_TRUE(Physics::Raycast(r, 100.0f, kAllLayers, h));
    EXPECT_EQ(h.gameObject()->name(), "right");
    // Bottom of the screen, against the aiming surface layer only.
    Ray low = Physics::ScreenPointToRay(view, proj, viewport, {400, 0});
    // An infinite length is valid, unlike NaN. Half of the 60 degree view is 30 degrees down, so
    // the ray meets y = -20 at about z = 34.6, inside the surface's range of -40 to 60.
    ASSERT_TRUE(Physics::Raycast(low, std::numeric_limits<float>::infinity(), LayerBit(30), h));
    EXPECT_EQ(h.gameObject()->name(), "surface");
    EXPECT_NEAR(h.point.y, -20.0f, 1e-3f);
    // A degenerate viewport still gives a usable ray along the view.
    Ray bad = Physics::ScreenPointToRay(view, proj, {0, 0, 0, 0}, {1, 1});
    EXPECT_NEAR(bad.direction.z, 1.0f, 1e-6f);
}

TEST(RaycastInput, TriggersOnRequestAndBadRays) {
    PhysicsScene s;
    s.Box("trigger", {0, 0, 2}, {1, 1, 1}, 0, true);
    s.Box("wall", {0, 0, 5}, {1, 1, 1});
    RaycastHit h;
    // Triggers count as hits unless the caller passes TriggerQuery::ignore.
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, h));
    EXPECT_EQ(h.gameObject()->name(), "trigger");
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, h, TriggerQuery::ignore));
    EXPECT_EQ(h.gameObject()->name(), "wall");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero direction cannot be normalised, and NaN makes comparisons false. Such rays have to
    // end as a plain miss, or as an empty list from RaycastAll.
    EXPECT_FALSE(s.physics().Raycast({0, 0, 0}, {0, 0, 0}, 100, kAllLayers, h));
    EXPECT_FALSE(s.physics().Raycast({nan, 0, 0}, {0, 0, 1}, 100, kAllLayers, h));
    EXPECT_FALSE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, nan, kAllLayers, h));
    EXPECT_TRUE(s.physics().RaycastAll({0, 0, 0}, {nan, 0, 1}, 100, kAllLayers).empty());
}

TEST(ColliderSize, ZeroSizeIsLoggedAndIgnoredUntilFixed) {
    // The capture has to exist before the colliders are made, because the message is logged while
    // Box and Sphere set their sizes.
    LogCapture log;
    PhysicsScene s;
    // Two zero edges leave only a line, which has no face to hit.
    auto* box = s.Box("flat", {0, 0, 3}, {0, 0, 1});
    EXPECT_TRUE(log.Contains("collider on \"flat\" has no usable size; ignored"));
    EXPECT_FALSE(box->hasShape());
    RaycastHit h;
    EXPECT_FALSE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, h));
    auto* ball = s.Sphere("dot", {0, 0, 6}, 0.0f);
    EXPECT_TRUE(log.Contains("\"dot\""));
    EXPECT_FALSE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, h));
    // A plate (one zero edge) is a shape; a zero scale is not.
    box->SetSize({2, 2, 0});
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, h));
    EXPECT_NEAR(h.distance, 3.0f, 1e-5f);
    ball->SetRadius(1.0f);
    // With scale 0 the box drops out after the sync, and the ray goes on to the ball behind it,
    // which has had a radius since the line above.
    box->transform().SetLocalScale({0, 0, 0});
    s.physics().SyncTransforms();
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, h));
    EXPECT_EQ(h.gameObject()->name(), "dot");
    // A bad mesh is refused with its reason.
    GameObject* m = s.world.CreateObject("mesh");
    auto bad = std::make_shared<MeshData>();
    // Two vertices allow only the indices 0 and 1, so the 2 below is out of range.
    bad->vertices = {{0, 0, 0}, {1, 0, 0}};
    bad->indices = {0, 1, 2};
    m->AddComponent<MeshCollider>()->SetMesh(bad);
    EXPECT_TRUE(log.Contains("mesh collider on \"mesh\": an index is out of range; ignored"));
}

TEST(ColliderLife, DestroyedCollidersLeaveAndTheWorldEmpties) {
    PhysicsScene s;
    auto* a = s.Box("a", {0, 0, 2}, {1, 1, 1});
    s.Box("b", {0, 0, 4}, {1, 1, 1});
    EXPECT_EQ(s.physics().colliderCount(), 2u);
    // Destroying takes effect in two stages: casts skip the object at once, but its collider stays
    // in the count until the world steps. Clear empties the count without a step.
    s.world.Destroy(&a->gameObject());
    RaycastHit h;
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, h)); // destroyed: skipped already
    EXPECT_EQ(h.gameObject()->name(), "b");
    s.world.Step(0.016f);
    EXPECT_EQ(s.physics().colliderCount(), 1u);
    s.world.Clear();
    EXPECT_EQ(s.physics().colliderCount(), 0u);
}

} // namespace
