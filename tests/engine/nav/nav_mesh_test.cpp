// Navigation meshes: ways around obstacles, nearest points, what is not walkable, ways to
// places out of reach, and the agent that walks them.
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using eng::NavGeometry;
using eng::NavMesh;

// A flat square of ground from (x0, z0) to (x1, z1) at height y, in 1-unit quads.
void Ground(NavGeometry& g, float x0, float z0, float x1, float z1, float y = 0.0f) {
    for (float x = x0; x < x1; x += 1.0f)
        for (float z = z0; z < z1; z += 1.0f) {
            g.AddTriangle({x, y, z}, {x, y, z + 1}, {x + 1, y, z + 1});
            g.AddTriangle({x, y, z}, {x + 1, y, z + 1}, {x + 1, y, z});
        }
}

float Length(const std::vector<glm::vec3>& way) {
    float d = 0.0f;
    for (std::size_t i = 1; i < way.size(); ++i) d += glm::distance(way[i - 1], way[i]);
    return d;
}

// Ground 20 x 20 with a wall across x = 0 from z = -10 to z = 6: the way from the left
// half to the right half must go round its end near z = 8.
std::unique_ptr<NavMesh> WalledGround() {
    NavGeometry g;
    Ground(g, -10, -10, 10, 10);
    g.AddObstacleBox({0.0f, 1.0f, -2.0f}, {0.5f, 1.0f, 8.0f});
    std::string error;
    auto mesh = NavMesh::Build(g, eng::NavSettings{}, &error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

TEST(NavMeshWays, GoRoundAnObstacleAndStayOnTheGround) {
    auto mesh = WalledGround();
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->polygonCount(), 0);
    std::vector<glm::vec3> way;
    bool reached = false;
    ASSERT_TRUE(mesh->FindPath({-5, 0, -5}, {5, 0, -5}, way, &reached));
    EXPECT_TRUE(reached);
    ASSERT_GE(way.size(), 3u);
    EXPECT_NEAR(way.front().x, -5.0f, 0.3f);
    EXPECT_NEAR(way.back().x, 5.0f, 0.3f);
    // Round the wall's end: every corner but the ends is beyond z = 6, and the way is long.
    for (std::size_t i = 1; i + 1 < way.size(); ++i) EXPECT_GT(way[i].z, 6.0f) << i;
    EXPECT_GT(Length(way), 2.0f * std::sqrt(25.0f + 121.0f) - 1.0f);
    for (const glm::vec3& p : way) EXPECT_NEAR(p.y, 0.0f, 0.3f);
    // The same way back is as long.
    std::vector<glm::vec3> back;
    ASSERT_TRUE(mesh->FindPath({5, 0, -5}, {-5, 0, -5}, back));
    EXPECT_NEAR(Length(back), Length(way), 0.5f);
}

TEST(NavMeshWays, NearestPointsAndHeights) {
    auto mesh = WalledGround();
    ASSERT_TRUE(mesh);
    // Above the ground: straight down onto it.
    auto p = mesh->NearestPoint({3.0f, 1.5f, 3.0f});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 3.0f, 1e-3f);
    EXPECT_NEAR(p->z, 3.0f, 1e-3f);
    EXPECT_NEAR(p->y, 0.0f, 0.3f);
    // Inside the wall: pushed out of it, kept off by the agent's radius.
    auto out = mesh->NearestPoint({0.0f, 0.0f, -2.0f});
    ASSERT_TRUE(out);
    EXPECT_GT(std::fabs(out->x), 0.5f + 0.3f);
    // Far from everything: none.
    EXPECT_FALSE(mesh->NearestPoint({50.0f, 0.0f, 50.0f}));
    EXPECT_FALSE(mesh->HeightAt(50.0f, 50.0f, 0.0f));
    auto h = mesh->HeightAt(-4.0f, 4.0f, 1.0f);
    ASSERT_TRUE(h);
    EXPECT_NEAR(*h, 0.0f, 0.3f);
}

TEST(NavMeshWays, OutOfReachEndsAtTheClosestReachablePoint) {
    // Two pads 4 units apart with nothing between: the way from one to the other stops at
    // the near edge of the first.
    NavGeometry g;
    Ground(g, -10, -3, -2, 3);
    Ground(g, 2, -3, 10, 3);
    auto mesh = NavMesh::Build(g, eng::NavSettings{});
    ASSERT_TRUE(mesh);
    std::vector<glm::vec3> way;
    bool reached = true;
    ASSERT_TRUE(mesh->FindPath({-8, 0, 0}, {8, 0, 0}, way, &reached));
    EXPECT_FALSE(reached);
    ASSERT_FALSE(way.empty());
    EXPECT_LT(way.back().x, -2.0f);
    EXPECT_GT(way.back().x, -3.0f);
    // A start off the mesh has no way at all.
    EXPECT_FALSE(mesh->FindPath({0, 0, 0}, {8, 0, 0}, way));
}

TEST(NavMeshBuild, RefusesWhatCannotBeWalked) {
    struct Case {
        const char* name;
        NavGeometry geo;
    };
    std::vector<Case> cases(4);
    cases[0].name = "nothing";
    cases[1].name = "a wall only";
    for (float y = 0; y < 10; ++y) cases[1].geo.AddTriangle({0, y, 0}, {0, y + 1, 0}, {0, y + 1, 10});
    cases[2].name = "obstacles only";
    cases[2].geo.AddObstacleBox({0, 0, 0}, {5, 0.05f, 5});
    cases[3].name = "a slope of 60 degrees";
    cases[3].geo.AddTriangle({0, 0, 0}, {0, 17.3f, 10}, {10, 17.3f, 10});
    cases[3].geo.AddTriangle({0, 0, 0}, {10, 17.3f, 10}, {10, 0, 0});
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(NavMesh::Build(c.geo, eng::NavSettings{}, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    NavGeometry bad;
    bad.AddTriangle({0, 0, 0}, {0, NAN, 1}, {1, 0, 1});
    std::string error;
    EXPECT_FALSE(NavMesh::Build(bad, eng::NavSettings{}, &error));
    EXPECT_NE(error.find("finite"), std::string::npos);
    // A gentle slope is walkable, wound either way.
    NavGeometry ramp;
    ramp.AddTriangle({0, 0, 0}, {0, 2, 10}, {10, 2, 10});
    ramp.AddTriangle({0, 0, 0}, {10, 0, 0}, {10, 2, 10});
    EXPECT_TRUE(NavMesh::Build(ramp, eng::NavSettings{}));
}

TEST(NavMeshBuild, BytesRoundTripAndForgedBytesAreRefused) {
    auto mesh = WalledGround();
    ASSERT_TRUE(mesh);
    auto copy = NavMesh::FromData(mesh->data());
    ASSERT_TRUE(copy);
    std::vector<glm::vec3> a, b;
    mesh->FindPath({-5, 0, -5}, {5, 0, -5}, a);
    copy->FindPath({-5, 0, -5}, {5, 0, -5}, b);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
    std::string error;
    EXPECT_FALSE(NavMesh::FromData({}, &error));
    std::vector<unsigned char> junk(mesh->data().size(), 0x5a);
    EXPECT_FALSE(NavMesh::FromData(junk, &error));
    EXPECT_FALSE(error.empty());
}

TEST(NavAgentWalk, WalksTheWayAtItsSpeedAndStops) {
    std::shared_ptr<const NavMesh> mesh = WalledGround();
    ASSERT_TRUE(mesh);
    eng::World world;
    eng::GameObject* beast = world.CreateObject("beast");
    auto* agent = beast->AddComponent<eng::NavAgent>();
    agent->SetMesh(mesh);
    EXPECT_TRUE(agent->Warp({-5, 0.5f, -5}));
    EXPECT_NEAR(beast->transform().position().y, 0.0f, 0.3f);
    agent->speed = 3.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    const float total = agent->remainingDistance();
    EXPECT_GT(total, 20.0f);
    agent->Advance(1.0f);
    EXPECT_NEAR(agent->remainingDistance(), total - 3.0f, 0.05f);
    // Facing the way it walks (towards +z, round the wall's end).
    EXPECT_GT(beast->transform().forward().z, 0.5f);
    for (int i = 0; i < 20 && !agent->isStopped(); ++i) agent->Advance(1.0f);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_NEAR(beast->transform().position().x, 5.0f, 0.3f);
    // Stop holds it where it is.
    agent->SetDestination({-5, 0, -5});
    agent->Advance(0.5f);
    const glm::vec3 at = beast->transform().position();
    agent->Stop();
    agent->Advance(1.0f);
    EXPECT_EQ(beast->transform().position(), at);
    // Without a mesh nothing moves.
    auto* lost = world.CreateObject("lost")->AddComponent<eng::NavAgent>();
    EXPECT_FALSE(lost->SetDestination({1, 0, 1}));
    EXPECT_TRUE(lost->isStopped());
}

} // namespace
