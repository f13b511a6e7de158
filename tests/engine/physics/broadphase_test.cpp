// Broadphase work: colliders built together at one spot and placed before the next sync
// join the broadphase once, where they are placed, not on top of each other.
#include "physics_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace eng;

// What a structure copy does: added at the origin, sized, centred (every fifth a trigger).
BoxCollider* BuiltAtOrigin(PhysicsScene& s, int i) {
    GameObject* g = s.world.CreateObject("piece");
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize({1.5f, 0.3f, 1.5f});
    box->SetCenter({0.0f, -0.15f, 0.0f});
    box->SetTrigger(i % 5 == 0);
    return box;
}

TEST(BroadphaseWork, ManyCollidersBuiltAtOneSpotAndMovedApartMeetNoOne) {
    PhysicsScene s;
    constexpr int kCount = 500, kRow = 25;
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < kCount; ++i) {
        boxes.push_back(BuiltAtOrigin(s, i));
        boxes.back()->transform().SetPosition({2.0f * (i % kRow), 0.0f, 2.0f * (i / kRow)}); // 0.5 apart
    }
    Physics::Step();
    // Every copy meeting every earlier one at the origin would be kCount^2 / 2 checks.
    EXPECT_LT(s.physics().broadphasePairChecks(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(s.physics().triggerContactCount(), 0u);
    // All of them are there, each where it was moved to.
    for (float z : {0.0f, 2.0f * (kCount / kRow - 1)}) {
        auto hits = s.physics().RaycastAll({-5.0f, -0.15f, z}, {1, 0, 0}, 100.0f, kAllLayers);
        ASSERT_EQ(hits.size(), static_cast<std::size_t>(kRow)) << z;
        EXPECT_NEAR(hits[0].distance, 4.25f, 1e-4f);
    }

    // The count does see colliders that really share a spot: 20 left at the origin.
    PhysicsScene t;
    for (int i = 0; i < 20; ++i) BuiltAtOrigin(t, i);
    t.physics().SyncTransforms();
    EXPECT_GE(t.physics().broadphasePairChecks(), 20u * 19u / 2u);
}

TEST(BroadphaseWork, NewColliderIsFoundWhereItWasMovedBeforeTheSync) {
    PhysicsScene s;
    BoxCollider* box = BuiltAtOrigin(s, 1);
    box->transform().SetPosition({0, 0, 5});
    RaycastHit h;
    ASSERT_TRUE(s.physics().Raycast({0, -0.15f, 0}, {0, 0, 1}, 100.0f, kAllLayers, h));
    EXPECT_NEAR(h.distance, 4.25f, 1e-4f);
    // Placed now: later moves wait for the sync as always; a new size is seen at once.
    box->transform().SetPosition({0, 0, 8});
    ASSERT_TRUE(s.physics().Raycast({0, -0.15f, 0}, {0, 0, 1}, 100.0f, kAllLayers, h));
    EXPECT_NEAR(h.distance, 4.25f, 1e-4f);
    box->SetSize({1.5f, 0.3f, 3.5f});
    ASSERT_TRUE(s.physics().Raycast({0, -0.15f, 0}, {0, 0, 1}, 100.0f, kAllLayers, h));
    EXPECT_NEAR(h.distance, 6.25f, 1e-4f); // the new size, where it is now
    Physics::SyncTransforms();
    ASSERT_TRUE(s.physics().Raycast({0, -0.15f, 0}, {0, 0, 1}, 100.0f, kAllLayers, h));
    EXPECT_NEAR(h.distance, 6.25f, 1e-4f);
}

} // namespace
