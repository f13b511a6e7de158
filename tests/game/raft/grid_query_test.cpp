// Floor grid outline queries: borders, the water point, the octopus's tile and edge runs.
#include "tests/game/raft/raft_grid_fixture.h"

using namespace raft_test;

using GridQuery = RaftGridTest;

namespace {

::testing::AssertionResult SameRuns(const std::vector<GridStore::Run>& got, const std::vector<GridStore::Run>& want) {
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " runs instead of " << want.size();
    for (std::size_t r = 0; r < got.size(); ++r) {
        if (got[r].size() != want[r].size())
            return ::testing::AssertionFailure() << "run " << r << " has " << got[r].size() << " tiles instead of "
                                                 << want[r].size();
        for (std::size_t i = 0; i < got[r].size(); ++i)
            if (auto same = SamePos(got[r][i], want[r][i]); !same) return same << " in run " << r << " at " << i;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(GridQuery, BordersOfTheStartingBoat) {
    EXPECT_EQ(GridStore::GetBorder(kRight), 4);
    EXPECT_EQ(GridStore::GetBorder(kForward), 4);
    EXPECT_EQ(GridStore::GetBorder(kLeft), -3);
    EXPECT_EQ(GridStore::GetBorder(kBack), -3);
}

TEST_F(GridQuery, BorderIsTheFirstEmptyLineEvenPastTilesOffTheCentreLine) {
    Floor(36, 32); // on the centre row: columns 36..37
    EXPECT_EQ(GridStore::GetBorder(kRight), 6);
    Floor(38, 40); // off the centre row: columns 38..39 are still raft
    EXPECT_EQ(GridStore::GetBorder(kRight), 8);
    Floor(30, 22);                             // rows 22..23, off the centre column
    EXPECT_EQ(GridStore::GetBorder(kBack), -3); // row 29 is empty all along
    Floor(30, 28);                              // rows 28..29, then 24..27 empty
    EXPECT_EQ(GridStore::GetBorder(kBack), -5);
    GridStore::UpdateRightBorder(40.0f);
    EXPECT_FLOAT_EQ(GridStore::GetRightBorder(), 48.0f);
}

TEST_F(GridQuery, BorderOfARaftSpanningTheWholeAvailableWidth) {
    for (int y = 36; y <= 58; y += 2) Floor(y, 32);
    for (int y = 4; y <= 28; y += 2) Floor(y, 32);
    EXPECT_EQ(GridStore::GetBorder(kRight), 28); // column 60 is empty
    EXPECT_EQ(GridStore::GetBorder(kLeft), -29); // column 3
    // Started beyond the grid the worker meets only empty cells.
    EXPECT_EQ(GridStore::GetBorder(CoOrds(0, 70, 32), 1, 0), 38);
    EXPECT_EQ(GridStore::GetBorder(CoOrds(0, 32, 32), 0, 0), 0);
}

TEST_F(GridQuery, WaterPointIsTheRaftsFirstCellOnTheCentreRow) {
    EXPECT_TRUE(SamePos(GridStore::GetWaterPos(), {-2.0f, 0.0f, 0.0f}));
    Floor(28, 32);
    EXPECT_TRUE(SamePos(GridStore::GetWaterPos(), {-4.0f, 0.0f, 0.0f}));
}

TEST_F(GridQuery, OctopusComesUpOnTheNearestFreeTile) {
    // In the water: the player's own tile at height 0.
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({10.2f, 1.0f, -7.7f}), {10.5f, 0.0f, -7.5f}));
    // On the boat's centre tile: +y two cells is boat, ..., the first free is (36, 32).
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({0.5f, 0.0f, 0.5f}), {4.5f, 0.0f, 0.5f}));
    // On a corner tile of the boat the +y neighbour is already water.
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({2.5f, 0.3f, 2.5f}), {4.5f, 0.0f, 2.5f}));
    // An upper-layer player is looked at on level 0.
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({0.5f, 5.0f, 0.5f}), {4.5f, 0.0f, 0.5f}));
}

TEST_F(GridQuery, OctopusTriesTheEightNeighboursInOrderThenWalksOut) {
    Floor(36, 32); // +4 in y taken as well
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({0.5f, 0.0f, 0.5f}), TileAt(28, 32)));
    Floor(28, 32);
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({0.5f, 0.0f, 0.5f}), TileAt(32, 36)));
    Floor(32, 36);
    Floor(32, 28);
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({0.5f, 0.0f, 0.5f}), TileAt(38, 32)));
    Floor(38, 32);
    Floor(40, 32);
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({0.5f, 0.0f, 0.5f}), TileAt(42, 32)));
    // An item net is just as solid for it.
    ASSERT_TRUE(GridStore::RegistStct(Sid::ITEM_NET, TileAt(42, 32), kForward, true));
    EXPECT_TRUE(SamePos(GridStore::GetOctopusPos({0.5f, 0.0f, 0.5f}), TileAt(44, 32)));
}

TEST_F(GridQuery, BoatAloneHasNoEdgeRuns) {
    EXPECT_TRUE(GridStore::GetLeft().empty());
    EXPECT_TRUE(GridStore::GetRight().empty());
}

TEST_F(GridQuery, StraightEdgeRunsAlongBothSides) {
    // A strip in front of the boat: the boat's cells are passed over, the tiles taken.
    Floor(30, 36);
    Floor(32, 36);
    Floor(34, 36);
    const std::vector<GridStore::Run> strip{{TileAt(30, 36), TileAt(32, 36), TileAt(34, 36)}};
    EXPECT_TRUE(SameRuns(GridStore::GetLeft(), strip));
    EXPECT_TRUE(SameRuns(GridStore::GetRight(), strip));
    // A second strip further out in +z changes the +z side only.
    Floor(30, 40);
    Floor(32, 40);
    Floor(34, 40);
    EXPECT_TRUE(SameRuns(GridStore::GetLeft(), strip));
    EXPECT_TRUE(SameRuns(GridStore::GetRight(), {{TileAt(30, 40), TileAt(32, 40), TileAt(34, 40)}}));
}

TEST_F(GridQuery, StraightRunsSplitWhereTheEdgeStepsAndShortPiecesAreDropped) {
    for (int y : {36, 38, 40}) Floor(y, 26);
    for (int y : {42, 44}) Floor(y, 24);
    for (int y : {46, 48, 50, 52}) Floor(y, 26);
    EXPECT_TRUE(SameRuns(GridStore::GetLeft(), {{TileAt(36, 26), TileAt(38, 26), TileAt(40, 26)},
                                                {TileAt(46, 26), TileAt(48, 26), TileAt(50, 26), TileAt(52, 26)}}));
}

TEST_F(GridQuery, WithoutAStraightRunTheRunGrowsAlongTheRowFromTheOutermostTile) {
    // Row 38's first tile on the -z side sits one tile further out than its neighbours',
    // so the edge list (36, 28), (38, 26), (40, 28) holds no straight run.
    Floor(36, 28);
    Floor(38, 26);
    Floor(38, 28);
    Floor(40, 28);
    EXPECT_TRUE(SameRuns(GridStore::GetLeft(), {{TileAt(36, 28), TileAt(38, 28), TileAt(40, 28)}}));
    // On the +z side row 38 shows its (38, 28) tile: a straight run.
    EXPECT_TRUE(SameRuns(GridStore::GetRight(), {{TileAt(36, 28), TileAt(38, 28), TileAt(40, 28)}}));
}

TEST_F(GridQuery, GrownRunWalksUpThenDownFromItsFirstTile) {
    // A row of tiles along z = 28 (columns 34..42) with tiles further out at (34, 26)
    // and (38, 26): the edge list (34, 26), (36, 28), (38, 26), (40, 28), (42, 28) has no
    // straight run. Sorted by z up, (34, 26) and (38, 26) give runs of one and are
    // dropped; (36, 28) grows up to 42, then down to 34.
    for (int y = 34; y <= 42; y += 2) Floor(y, 28);
    Floor(34, 26);
    Floor(38, 26);
    EXPECT_TRUE(SameRuns(GridStore::GetLeft(),
                         {{TileAt(36, 28), TileAt(38, 28), TileAt(40, 28), TileAt(42, 28), TileAt(34, 28)}}));
}
