// Trigger volumes: enter and exit exactly once per contact change, to both objects.
#include "engine/physics/mesh_collider.h"
#include "physics_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace eng;

class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>& log) : mLog(log) {}
    void OnTriggerEnter(GameObject& o) override { mLog.push_back(gameObject().name() + "+" + o.name()); }
    void OnTriggerExit(GameObject& o) override { mLog.push_back(gameObject().name() + "-" + o.name()); }

private:
    std::vector<std::string>& mLog;
};

class TriggerTest : public ::testing::Test {
protected:
    PhysicsScene s;
    std::vector<std::string> log;
    BoxCollider* net = nullptr;
    SphereCollider* res = nullptr;

    void SetUp() override {
        net = s.Box("net", {0, 0, 0}, {2, 2, 2}, 0, true);
        res = s.Sphere("res", {5, 0, 0}, 0.5f);
        net->gameObject().AddComponent<Listener>(log);
        res->gameObject().AddComponent<Listener>(log);
    }
    void MoveRes(float x) {
        res->transform().SetPosition({x, 0, 0});
        Physics::Step();
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(TriggerTest, EnterAndExitOncePerChangeToBothObjects) {
    Physics::Step();
    EXPECT_TRUE(Take().empty());
    MoveRes(1.2f); // overlapping by 0.3
    EXPECT_EQ(Take(), (Log{"net+res", "res+net"}));
    MoveRes(0.5f);
    MoveRes(0.0f); // still inside: no repeats
    Physics::Step();
    EXPECT_TRUE(Take().empty());
    MoveRes(1.6f); // just clear (gap 0.1)
    EXPECT_EQ(Take(), (Log{"net-res", "res-net"}));
    MoveRes(3.0f);
    EXPECT_TRUE(Take().empty());
    // Fast through in one frame: no contact was ever seen at a frame, nothing is sent.
    MoveRes(-3.0f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisablingEndsContactsAndEnablingStartsThem) {
    MoveRes(0.0f);
    Take();
    res->SetEnabled(false);
    Physics::Step();
    EXPECT_EQ(Take(), (Log{"net-res", "res-net"}));
    Physics::Step();
    EXPECT_TRUE(Take().empty());
    res->SetEnabled(true);
    Physics::Step();
    EXPECT_EQ(Take(), (Log{"net+res", "res+net"}));
    net->gameObject().SetActive(false);
    Physics::Step();
    // The inactive net's own components are not told; the other object is.
    EXPECT_EQ(Take(), (Log{"res-net"}));
}

TEST_F(TriggerTest, DestroyingEndsContactsForTheObjectThatStays) {
    MoveRes(0.0f);
    Take();
    s.world.Destroy(&res->gameObject());
    s.world.Step(0.02f);
    EXPECT_EQ(Take(), (Log{"net-res"}));
    Physics::Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(s.physics().triggerContactCount(), 0u);
}

TEST_F(TriggerTest, SolidsDoNotTouchAndOwnCollidersAreIgnored) {
    net->SetTrigger(false);
    MoveRes(0.0f);
    EXPECT_TRUE(Take().empty()); // two solids: no trigger contact
    net->SetTrigger(true);
    Physics::Step();
    EXPECT_EQ(Take(), (Log{"net+res", "res+net"}));
    // A second collider on the net's own object overlaps it but is no contact.
    auto* own = net->gameObject().AddComponent<SphereCollider>();
    own->SetRadius(0.5f);
    Physics::Step();
    EXPECT_TRUE(Take().empty());
}

TEST(TriggerOrder, ManyPairsAreDeliveredInColliderOrder) {
    PhysicsScene s;
    std::vector<std::string> log;
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < 6; ++i) {
        auto* b = s.Sphere("b" + std::to_string(i), {100.0f + i * 10.0f, 0, 0}, 0.5f, 0, i % 2 == 0);
        b->gameObject().AddComponent<Listener>(log);
        balls.push_back(b);
    }
    Physics::Step();
    // Pairs (0,1) and (2,3) and (4,5) touch, placed in reverse order.
    for (int i = 5; i >= 0; --i) balls[i]->transform().SetPosition({(i / 2) * 10.0f, 0, (i % 2) * 0.8f});
    Physics::Step();
    EXPECT_EQ(log, (Log{"b0+b1", "b1+b0", "b2+b3", "b3+b2", "b4+b5", "b5+b4"}));
}

} // namespace

namespace {

// Every shape pair the trigger test decides, near the touching distance, rotated boxes too.
TEST(TriggerShapes, OverlapNearTheTouchingDistance) {
    using namespace eng;
    enum Kind { box, rotatedBox, sphere, capsule, mesh };
    auto make = [](PhysicsScene& s, Kind k, const glm::vec3& p, bool trigger) -> float {
        GameObject* g = s.world.CreateObject("o");
        g->transform().SetPosition(p);
        Collider* c = nullptr;
        float halfWidth = 0.5f; // reach along x from the centre
        switch (k) {
        case box: c = g->AddComponent<BoxCollider>(); break;
        case rotatedBox:
            g->transform().SetLocalEulerAngles({0, 45, 0});
            c = g->AddComponent<BoxCollider>();
            halfWidth = 0.70710678f;
            break;
        case sphere: c = g->AddComponent<SphereCollider>(); break;
        case capsule: {
            auto* cap = g->AddComponent<CapsuleCollider>();
            cap->SetDirection(0); // lying along x: reach 1
            c = cap;
            halfWidth = 1.0f;
            break;
        }
        case mesh: { // a vertical square facing x, at the centre
            auto m = std::make_shared<MeshData>();
            m->vertices = {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
            m->indices = {0, 1, 2, 0, 2, 3};
            auto* mc = g->AddComponent<MeshCollider>();
            mc->SetMesh(m);
            c = mc;
            halfWidth = 0.0f;
            break;
        }
        }
        c->SetTrigger(trigger);
        return halfWidth;
    };
    const Kind kinds[] = {box, rotatedBox, sphere, capsule, mesh};
    const char* names[] = {"box", "rotated box", "sphere", "capsule", "mesh"};
    for (Kind a : kinds)
        for (Kind b : kinds) {
            if (a == mesh && b == mesh) continue; // meshes never touch each other
            if (b == mesh && a == rotatedBox) continue;
            for (float gap : {-0.05f, 0.05f}) {
                PhysicsScene s;
                float ra = make(s, a, {0, 0, 0}, true);
                // The other's reach is known only once made: place it, then move it.
                PhysicsScene probe;
                float rb = make(probe, b, {0, 0, 0}, false);
                make(s, b, {ra + rb + gap, 0, 0}, false);
                s.physics().UpdateTriggers();
                EXPECT_EQ(s.physics().triggerContactCount(), gap < 0 ? 1u : 0u)
                    << names[a] << " trigger against " << names[b] << " at gap " << gap;
            }
        }
}

} // namespace
