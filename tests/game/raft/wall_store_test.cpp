// Wall grid: edge snapping, the wall rule, stacking, cut structures, nearest and next edge.
#include "tests/game/raft/raft_grid_fixture.h"

using namespace raft_test;

using WallRules = RaftGridTest;

TEST(WallSnap, PositionsSnapToTheEdgeTheyLeanToMost) {
    const struct {
        glm::vec3 aim, std;
        CoOrds co;
        bool rotate;
    } cases[] = {
        {{0.9f, 0.0f, 0.4f}, {1.5f, 0.0f, 0.5f}, {0, 17, 33}, true},   // +x edge of the centre tile
        {{0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}, {0, 16, 33}, true},  // no lean: the -x edge
        {{1.0f, 0.0f, 1.0f}, {1.5f, 0.0f, 0.5f}, {0, 17, 33}, true},   // a tie goes to the x side
        {{0.5f, 0.0f, 1.2f}, {0.5f, 0.0f, 1.5f}, {0, 16, 34}, false},  // +z edge
        {{0.5f, 0.0f, 0.3f}, {0.5f, 0.0f, -0.5f}, {0, 16, 32}, false}, // -z edge
        {{0.1f, 2.6f, 0.5f}, {-0.5f, 2.5f, 0.5f}, {1, 16, 33}, true},  // layer 1
        {{-3.3f, 0.0f, 4.9f}, {-3.5f, 0.0f, 5.5f}, {0, 14, 38}, false},
    };
    for (const auto& c : cases) {
        const glm::vec3 s = WallStore::ToStdWallPos(c.aim);
        EXPECT_TRUE(SamePos(s, c.std)) << c.aim.x << "," << c.aim.z;
        EXPECT_EQ(WallStore::ToStdCo(s), c.co);
        EXPECT_EQ(WallStore::NeedRotate(s.z), c.rotate);
        EXPECT_TRUE(SamePos(GridStore::ToStdPos(Sid::DOOR, c.aim, kRight), c.std));
    }
}

TEST(WallSnap, EveryEdgeCoordinateSurvivesTheRoundTrip) {
    for (int x = 0; x < WallStore::LAYERS; ++x)
        for (int y = 0; y < WallStore::COLUMNS; ++y)
            for (int z = 0; z < WallStore::EDGES; ++z) {
                const CoOrds co(x, y, z);
                const glm::vec3 p = WallStore::CoToWallPos(co);
                ASSERT_EQ(WallStore::ToStdCo(p), co);
                ASSERT_TRUE(SamePos(WallStore::ToStdWallPos(p), p)) << co.ToString();
            }
}

TEST_F(WallRules, ABoatEdgeWithoutAFloorTileIsRefused) {
    EXPECT_FALSE(WallStore::CanSettleWall(glm::vec3{1.5f, 0.0f, 0.5f})); // between two boat tiles
    EXPECT_FALSE(WallStore::CanSettleWall(glm::vec3{3.5f, 0.0f, 0.5f})); // the boat's outer +x edge
    Floor(36, 32);
    EXPECT_TRUE(WallStore::CanSettleWall(glm::vec3{3.5f, 0.0f, 0.5f}));  // now a tile on the outside
    EXPECT_TRUE(WallStore::CanSettleWall(glm::vec3{5.5f, 0.0f, 0.5f}));  // the tile's own +x edge
    EXPECT_TRUE(WallStore::CanSettleWall(glm::vec3{4.5f, 0.0f, -0.5f})); // its -z edge, along x
    EXPECT_FALSE(WallStore::CanSettleWall(glm::vec3{1.5f, 0.0f, 0.5f}));
    ASSERT_TRUE(WallStore::Regist({5.5f, 0.0f, 0.5f}, Sid::WALL));
    EXPECT_FALSE(WallStore::CanSettleWall(glm::vec3{5.5f, 0.0f, 0.5f})); // taken
    EXPECT_FALSE(GridStore::CanSettle(Sid::RAIL, {5.5f, 0.0f, -1.5f}, kForward)); // water on both sides
}

TEST_F(WallRules, EdgesAtTheGridRimAreRefused) {
    for (const CoOrds& co : {CoOrds(0, 0, 33), CoOrds(0, 32, 33), CoOrds(0, 17, 0), CoOrds(0, 17, 64),
                             CoOrds(-1, 17, 33), CoOrds(8, 17, 33)})
        EXPECT_FALSE(WallStore::CanSettleWall(co)) << co.ToString();
}

TEST_F(WallRules, APieceStacksOnAWallWindowOrDoorButNotOnARail) {
    Floor(36, 32);
    for (int sid : {Sid::WALL, Sid::WINDOW, Sid::DOOR}) {
        SCOPED_TRACE(sid);
        ASSERT_TRUE(WallStore::Regist({5.5f, 0.0f, 0.5f}, sid));
        EXPECT_TRUE(WallStore::CanSettleWall(glm::vec3{5.5f, 2.5f, 0.5f})); // no floor on layer 1 needed
        ASSERT_TRUE(WallStore::Regist({5.5f, 0.0f, 0.5f}, 0));
    }
    ASSERT_TRUE(WallStore::Regist({5.5f, 0.0f, 0.5f}, Sid::RAIL));
    EXPECT_FALSE(WallStore::CanSettleWall(glm::vec3{5.5f, 2.5f, 0.5f}));
    Floor(36, 32, 1);
    EXPECT_TRUE(WallStore::CanSettleWall(glm::vec3{5.5f, 2.5f, 0.5f}));
    EXPECT_FALSE(WallStore::CanSettleWall(glm::vec3{5.5f, 5.0f, 0.5f})); // two layers up: nothing below to stand on
}

TEST_F(WallRules, AWallMayNotCutThroughAStandingStructure) {
    for (int y = 36; y <= 38; y += 2)
        for (int z = 32; z <= 34; z += 2) Floor(y, z);
    const glm::vec3 alongZ = WallStore::CoToWallPos({0, 19, 33}); // between columns 37 and 38, rows 32..33
    const glm::vec3 alongX = WallStore::CoToWallPos({0, 18, 34}); // between rows 33 and 34, columns 36..37

    Put(Sid::CHEST, {5.5f, 0.0f, 0.0f}); // forward: (37, 32) and (38, 32)
    EXPECT_FALSE(WallStore::CanSettleWall(alongZ));
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {5.5f, 0.0f, 0.0f}, kForward, false));
    Put(Sid::CHEST, {5.5f, 0.0f, 1.0f}); // forward on row 33: the second pair across the edge
    EXPECT_FALSE(WallStore::CanSettleWall(alongZ));
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {5.5f, 0.0f, 1.0f}, kForward, false));
    EXPECT_TRUE(WallStore::CanSettleWall(alongZ));

    // Two chests face to face across the edge count as one structure; a chest and a pot do not.
    Put(Sid::CHEST, {5.0f, 0.0f, 0.5f}, kLeft); // (37, 32), (37, 33)
    Put(Sid::CHEST, {6.0f, 0.0f, 0.5f}, kLeft); // (38, 32), (38, 33)
    EXPECT_FALSE(WallStore::CanSettleWall(alongZ));
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {6.0f, 0.0f, 0.5f}, kLeft, false));
    Put(Sid::POT, {6.0f, 0.0f, 0.5f}, kLeft);
    EXPECT_TRUE(WallStore::CanSettleWall(alongZ));

    // Along x: a chest facing right spans rows 33 and 34 on column 36.
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {5.0f, 0.0f, 0.5f}, kLeft, false));
    ASSERT_TRUE(GridStore::RegistStct(Sid::POT, {6.0f, 0.0f, 0.5f}, kLeft, false));
    EXPECT_TRUE(WallStore::CanSettleWall(alongX));
    Put(Sid::CHEST, {4.0f, 0.0f, 1.5f}, kRight);
    EXPECT_FALSE(WallStore::CanSettleWall(alongX));
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {4.0f, 0.0f, 1.5f}, kRight, false));
    Put(Sid::CHEST, {5.0f, 0.0f, 1.5f}, kRight); // column 37: the first pair
    EXPECT_FALSE(WallStore::CanSettleWall(alongX));
}

TEST_F(WallRules, NearestFreeEdgeAndItsSentinel) {
    EXPECT_TRUE(SamePos(WallStore::GetBuildPos(Sid::WALL, {1.5f, 0.0f, 0.5f}), GridStore::NOT_FOUND));
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::WALL, {0.9f, 0.0f, 0.4f}), {1.5f, 0.0f, 0.5f}));
    Floor(36, 32);
    // Aimed inside the boat: the first edge found walking y then z is the tile's -z edge,
    // a quarter turn from the aim.
    const glm::vec3 found = GridStore::GetBuildPos(Sid::WALL, {0.9f, 0.0f, 0.4f});
    EXPECT_TRUE(SamePos(found, {4.5f, 0.0f, -0.5f}));
    EXPECT_FALSE(WallStore::NeedRotate(found.z));
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::WALL, {3.6f, 0.0f, 0.4f}), {3.5f, 0.0f, 0.5f}));
}

TEST_F(WallRules, NextWallAlongZGoesTowardMinusZFirst) {
    for (int z = 30; z <= 34; z += 2) Floor(34, z, 1);
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, WallStore::CoToWallPos({1, 17, 33}), kRight, true));
    EXPECT_TRUE(SamePos(WallStore::NextWallPos(1), WallStore::CoToWallPos({1, 17, 31})));
    EXPECT_TRUE(SamePos(WallStore::NextWallPos(0), GridStore::NO_SUGGESTION));

    GridStore::Reload();
    for (int z = 30; z <= 34; z += 2) Floor(34, z, 1);
    ASSERT_TRUE(GridStore::RegistStct(Sid::WINDOW, WallStore::CoToWallPos({1, 17, 31}), kRight, true));
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, WallStore::CoToWallPos({1, 17, 33}), kRight, true));
    EXPECT_TRUE(SamePos(WallStore::NextWallPos(1), WallStore::CoToWallPos({1, 17, 35})));
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, WallStore::CoToWallPos({1, 17, 35}), kRight, true));
    EXPECT_TRUE(SamePos(WallStore::NextWallPos(1), GridStore::NO_SUGGESTION)); // 33 taken, 37 has no floor
}

TEST_F(WallRules, NextWallAlongXGoesTowardPlusXFirst) {
    for (int y = 36; y <= 40; y += 2) Floor(y, 32);
    ASSERT_TRUE(GridStore::RegistStct(Sid::RAIL, WallStore::CoToWallPos({0, 19, 32}), kForward, true));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::RAIL, 0), WallStore::CoToWallPos({0, 20, 32})));

    GridStore::Reload();
    for (int y = 36; y <= 40; y += 2) Floor(y, 32);
    ASSERT_TRUE(GridStore::RegistStct(Sid::RAIL, WallStore::CoToWallPos({0, 20, 32}), kForward, true));
    ASSERT_TRUE(GridStore::RegistStct(Sid::RAIL, WallStore::CoToWallPos({0, 19, 32}), kForward, true));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::RAIL, 0), WallStore::CoToWallPos({0, 18, 32})));
    // Picking the last piece up again: the suggestion starts from the freed edge.
    ASSERT_TRUE(GridStore::RegistStct(Sid::RAIL, WallStore::CoToWallPos({0, 19, 32}), kForward, false));
    EXPECT_EQ(WallStore::LastWallCo(), CoOrds(0, 19, 32));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::RAIL, 0), WallStore::CoToWallPos({0, 18, 32})));
}

TEST_F(WallRules, RegistRefusesWhatIsNotAWallPiece) {
    LogCatcher log;
    EXPECT_FALSE(WallStore::Regist({5.5f, 0.0f, 0.5f}, Sid::CHEST));
    EXPECT_FALSE(WallStore::Regist({5.5f, 0.0f, 0.5f}, 300));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(WallStore::GetWall({0, 19, 33}), 0);
    EXPECT_FALSE(WallStore::LastWallCo().has_value());
}

TEST_F(WallRules, GridInitAndReloadEmptyTheWalls) {
    for (void (*start)() : {&GridStore::Init, &GridStore::Reload}) {
        ASSERT_TRUE(WallStore::Regist({5.5f, 0.0f, 0.5f}, Sid::DOOR));
        start();
        EXPECT_EQ(WallStore::GetWall({0, 19, 33}), 0);
        EXPECT_FALSE(WallStore::LastWallCo().has_value());
    }
}
