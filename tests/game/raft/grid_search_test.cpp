// Floor grid proposals: the ring search and its order, the next-floor suggestion and turning.
#include "game/core/ids/stct_kinds.h"
#include "tests/game/raft/raft_grid_fixture.h"

using namespace raft_test;

using GridSearch = RaftGridTest;

TEST_F(GridSearch, FloorAimedFarOutReturnsTheSnappedTileItself) {
    const glm::vec3 aim(20.3f, 0.0f, 20.2f);
    const glm::vec3 snapped(20.5f, 0.0f, 20.5f);
    EXPECT_TRUE(SamePos(GridStore::GetNearestBuildPos(Sid::BASE, 2, GridStore::ToStdCo2x2(snapped), GridStore::CoTo2x2Pos),
                        GridStore::NOT_FOUND));
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::BASE, aim), snapped));
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, GridStore::GetBuildPos(Sid::BASE, aim), kForward));
}

TEST_F(GridSearch, AimedAtAPlaceableSpotTheSpotIsKept) {
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::BASE, {4.2f, 0.0f, 0.9f}), {4.5f, 0.0f, 0.5f}));
    Floor(36, 32);
    Floor(36, 34);
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::STAIRS, {4.4f, 0.0f, 0.6f}), {4.5f, 0.0f, 1.0f}));
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::CHEST, {4.4f, 0.0f, 0.1f}), {4.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::FURNACE, {4.4f, 0.0f, 2.4f}), {4.5f, 0.0f, 2.5f}));
}

TEST_F(GridSearch, RingsAreWalkedRowByRowFromTheLowestZ) {
    // Aimed at the boat's centre tile: every ring-1 tile is boat, and on ring 2 the
    // lowest row comes first; in it (28, 28) has no neighbour and (30, 28) touches the boat.
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::BASE, {0.5f, 0.0f, 0.5f}), {-1.5f, 0.0f, -3.5f}));
}

TEST_F(GridSearch, FloorSearchReachesThreeTilesOutAndNoFurther) {
    // From (42, 32) the nearest placeable tiles touch the boat three tiles away; the first
    // met is (36, 30) on the row below the aim.
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::BASE, TileAt(42, 32)), TileAt(36, 30)));
    EXPECT_TRUE(SamePos(GridStore::GetBuildPos(Sid::BASE, TileAt(44, 32)), TileAt(44, 32)));
}

class GridTieBreak : public RaftGridTest {
protected:
    // Floor under 40..43 x 40..43, chairs on every standing cell of 41..43 x 41..43
    // except the open ones: the chair search aimed at (42, 42) can only find those.
    void Open(std::initializer_list<std::pair<int, int>> open) {
        Floor(40, 40);
        Floor(42, 40);
        Floor(40, 42);
        Floor(42, 42);
        for (int y = 41; y <= 43; ++y) {
            for (int z = 41; z <= 43; ++z) {
                bool isOpen = false;
                for (const auto& [oy, oz] : open) isOpen = isOpen || (oy == y && oz == z);
                if (!isOpen) Put(Sid::CHAIR, GridStore::CoTo1x1Pos(CoOrds(0, y, z)));
            }
        }
    }
    static glm::vec3 Found() { return GridStore::GetBuildPos(Sid::CHAIR, {10.1f, 0.0f, 9.9f}); }
};

TEST_F(GridTieBreak, SmallerZStepWinsOverSmallerYStep) {
    Open({{43, 41}, {41, 43}}); // (i, j) = (1, -1) and (-1, 1)
    EXPECT_TRUE(SamePos(Found(), GridStore::CoTo1x1Pos(CoOrds(0, 43, 41))));
}

TEST_F(GridTieBreak, WithEqualZStepsTheSmallerYStepWins) {
    Open({{43, 41}, {41, 41}}); // (1, -1) and (-1, -1)
    EXPECT_TRUE(SamePos(Found(), GridStore::CoTo1x1Pos(CoOrds(0, 41, 41))));
}

TEST_F(GridTieBreak, OnlyTheFarSideOpen) {
    Open({{41, 43}});
    EXPECT_TRUE(SamePos(Found(), GridStore::CoTo1x1Pos(CoOrds(0, 41, 43))));
}

TEST_F(GridSearch, NextPosForADoorIsNeverASuggestion) {
    for (int z = 30; z <= 34; z += 2) Floor(34, z, 1); // +x side of the edges (1, 17, 31..35)
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, WallStore::CoToWallPos({1, 17, 33}), kForward, true));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::DOOR, 1), GridStore::NO_SUGGESTION));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::CHEST, 1), GridStore::NO_SUGGESTION));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::WALL, 1), WallStore::CoToWallPos({1, 17, 31})));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::WINDOW, 1), WallStore::CoToWallPos({1, 17, 31})));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::RAIL, 0), GridStore::NO_SUGGESTION)); // other layer
}

TEST_F(GridSearch, NextFloorWithoutHistoryOrOnAnotherLayerIsNone) {
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::BASE, 0), GridStore::NO_SUGGESTION));
    Floor(36, 32);
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::BASE, 1), GridStore::NO_SUGGESTION));
}

TEST_F(GridSearch, NextFloorGoesToTheFirstFreeNeighbour) {
    Floor(36, 32);
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::BASE, 0), TileAt(38, 32)));
}

TEST_F(GridSearch, NextFloorGoesStraightOn) {
    Floor(36, 32);
    Floor(36, 34);
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::BASE, 0), TileAt(36, 36)));
}

TEST_F(GridSearch, NextFloorCompletesASquareFirst) {
    Floor(36, 32);
    Floor(38, 32);
    Floor(38, 34);
    // Straight on would be (38, 36); the tile that closes the 2 x 2 block wins.
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::BASE, 0), TileAt(36, 34)));
}

TEST_F(GridSearch, NextFloorAfterRemovalStartsFromTheRemovedTile) {
    Floor(36, 32);
    Floor(38, 32);
    ASSERT_TRUE(GridStore::RegistStct(Sid::BASE, TileAt(38, 32), kForward, false));
    EXPECT_EQ(GridStore::LastCo(), CoOrds(0, 38, 32));
    EXPECT_EQ(GridStore::PreCo(), CoOrds(0, 38, 32));
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::BASE, 0), TileAt(38, 32)));
}

TEST_F(GridSearch, NextFloorStraightOnStaysOnTheEditedLayer) {
    Floor(38, 32, 2);  // a layer-2 tile that would carry (4, 36, 32)
    Floor(36, 32);     // layer 0
    Floor(36, 32, 1);  // then layer 1 directly above
    // "Straight on" from layer 0 through layer 1 would land on layer 2; the suggestion
    // stays on layer 1 and takes the first free neighbour there.
    EXPECT_TRUE(SamePos(GridStore::NextPos(Sid::BASE, 1), TileAt(38, 32, 1)));
}

TEST_F(GridSearch, FourQuarterTurnsOfEveryKindComeBackToTheStart) {
    for (const StctKind& kind : StctKinds::All()) {
        const int sid = kind.sid;
        SCOPED_TRACE(kind.name);
        const glm::vec3 start = GridStore::ToStdPos(sid, {3.2f, 0.0f, -1.1f}, kForward);
        glm::vec3 p = start;
        for (const glm::vec3& d : {kRight, kBack, kLeft, kForward}) p = GridStore::ToRotatePos(sid, p, d);
        EXPECT_TRUE(SamePos(p, start));
    }
    EXPECT_TRUE(SamePos(GridStore::ToRotatePos(Sid::CHAIR, {1.0f, 0.0f, 2.0f}, kRight), {1.0f, 0.0f, 2.0f}));
}

TEST_F(GridSearch, TurnedStairsStayOnTheirTile) {
    const glm::vec3 dirs[] = {kForward, kBack, kRight, kLeft};
    for (const glm::vec3& centre : {TileAt(36, 32), TileAt(28, 26, 1), TileAt(40, 46, 3)}) {
        for (const glm::vec3& from : dirs) {
            for (const glm::vec3& to : dirs) {
                const glm::vec3 p = GridStore::BaseToStairs(centre, from);
                EXPECT_TRUE(SamePos(GridStore::ToRotatePos(Sid::STAIRS, p, to), GridStore::BaseToStairs(centre, to)));
            }
        }
    }
}
