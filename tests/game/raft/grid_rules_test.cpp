// Floor grid placement rules for every footprint, upper layers, shipway and crop plots.
#include "tests/game/raft/raft_grid_fixture.h"

using namespace raft_test;

using GridRules = RaftGridTest;

TEST_F(GridRules, FloorTileMustTouchTheBoatOrAnotherTileEdgeToEdge) {
    EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, {4.5f, 0.0f, 0.5f}, kForward));  // first cell (36, 32)
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, {6.5f, 0.0f, 0.5f}, kForward)); // one tile further out
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(36, 36), kForward));      // corner to corner only
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, {0.5f, 0.0f, 0.5f}, kForward));  // on the boat itself
    Floor(36, 32);
    EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, {6.5f, 0.0f, 0.5f}, kForward));
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, {4.5f, 0.0f, 0.5f}, kForward)); // taken now
}

TEST_F(GridRules, NothingIsPlacedInTheFourOutermostRowsAndColumns) {
    Floor(58, 32);
    Floor(32, 58);
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(60, 32), kForward));
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(32, 60), kForward));
    EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(56, 32), kForward));
    EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(58, 34), kForward));
    // A chair on the far cell of the edge tile stands at column 59, still inside.
    EXPECT_TRUE(GridStore::CanSettle(Sid::CHAIR, {27.0f, 0.0f, 0.0f}, kForward));
}

TEST_F(GridRules, StandingStructuresNeedFloorTilesNotTheBoat) {
    const struct {
        int sid;
        glm::vec3 onBoat, onTile;
        glm::vec3 dir;
    } cases[] = {
        {Sid::CHAIR, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, kForward},
        {Sid::WATER_PURIFIER, {1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 1.0f}, kForward},
        {Sid::CHEST, {0.5f, 0.0f, 0.0f}, {4.5f, 0.0f, 0.0f}, kForward},
        {Sid::TABLE, {0.0f, 0.0f, 0.5f}, {4.0f, 0.0f, 0.5f}, kLeft},
        {Sid::FURNACE, {0.5f, 0.0f, 0.5f}, {4.5f, 0.0f, 0.5f}, kForward},
        {Sid::TREE_CROPPLOT, {0.5f, 0.0f, 0.5f}, {4.5f, 0.0f, 0.5f}, kForward},
        {Sid::BED, {0.5f, 0.0f, 0.0f}, {4.5f, 0.0f, 1.0f}, kForward},
        {Sid::STAIRS, {0.5f, 0.0f, 1.0f}, {4.5f, 0.0f, 1.0f}, kForward},
    };
    // Tiles (36, 32) and (36, 34): a 2 x 4 block of floor cells to the boat's +x side.
    Floor(36, 32);
    Floor(36, 34);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sid);
        EXPECT_FALSE(GridStore::CanSettle(c.sid, c.onBoat, c.dir));
        EXPECT_TRUE(GridStore::CanSettle(c.sid, c.onTile, c.dir));
    }
}

TEST_F(GridRules, StandingStructuresRefuseHalfOverWaterAndTakenCells) {
    Floor(36, 32);
    EXPECT_FALSE(GridStore::CanSettle(Sid::CHEST, {5.5f, 0.0f, 0.0f}, kForward));    // cells 37 and 38
    EXPECT_FALSE(GridStore::CanSettle(Sid::FURNACE, {3.5f, 0.0f, 0.5f}, kForward));  // cells 35..36, 35 is boat
    EXPECT_FALSE(GridStore::CanSettle(Sid::BED, {4.5f, 0.0f, 1.0f}, kForward));      // third row over water
    Put(Sid::CHAIR, {5.0f, 0.0f, 1.0f});                                             // cell (37, 33)
    EXPECT_FALSE(GridStore::CanSettle(Sid::CHAIR, {5.0f, 0.0f, 1.0f}, kForward));
    EXPECT_FALSE(GridStore::CanSettle(Sid::CHEST, {5.0f, 0.0f, 0.5f}, kLeft));       // (37, 32) and (37, 33)
    EXPECT_FALSE(GridStore::CanSettle(Sid::FURNACE, {4.5f, 0.0f, 0.5f}, kForward));
    EXPECT_TRUE(GridStore::CanSettle(Sid::CHEST, {4.5f, 0.0f, 0.0f}, kForward));     // (36, 32) and (37, 32)
    // A facing off the four axes names no footprint.
    EXPECT_FALSE(GridStore::CanSettle(Sid::CHEST, {4.5f, 0.0f, 0.0f}, glm::vec3(0.7071f, 0.0f, 0.7071f)));
}

TEST_F(GridRules, ShipwayNeedsThreeFloorTilesAlongOneWholeSide) {
    // Block c = (0, 40, 40): cells 40..45 x 40..45, tile centre of its anchor (0, 42, 42).
    const glm::vec3 ship = TileAt(42, 42);
    const struct {
        const char* side;
        int tiles[3][2];
    } sides[] = {
        {"-y row", {{38, 40}, {38, 42}, {38, 44}}},
        {"+y row", {{46, 40}, {46, 42}, {46, 44}}},
        {"-z column", {{40, 38}, {42, 38}, {44, 38}}},
        {"+z column", {{40, 46}, {42, 46}, {44, 46}}},
    };
    for (const auto& s : sides) {
        SCOPED_TRACE(s.side);
        GridStore::Reload();
        Floor(s.tiles[0][0], s.tiles[0][1]);
        Floor(s.tiles[1][0], s.tiles[1][1]);
        EXPECT_FALSE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward)); // two of three
        Floor(s.tiles[2][0], s.tiles[2][1]);
        EXPECT_TRUE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward));
    }
    // Tiles on two different sides do not make one whole side.
    GridStore::Reload();
    Floor(38, 40);
    Floor(38, 42);
    Floor(40, 46);
    EXPECT_FALSE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward));
}

TEST_F(GridRules, ShipwayBesideTheBoatOnlyIsRefused) {
    // Block 36..41 x 30..35 lies along the boat's +x side: the boat does not count.
    const glm::vec3 ship = TileAt(38, 32);
    EXPECT_FALSE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward));
    Floor(36, 28);
    Floor(38, 28);
    Floor(40, 28);
    EXPECT_TRUE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward));
    EXPECT_FALSE(GridStore::CanSettle(Sid::SHIPWAY, TileAt(38, 32, 1), kForward)); // lowest layer only
}

TEST_F(GridRules, ShipwayBlockMustBeFreeAtLevelZeroAndOnLayerOne) {
    const glm::vec3 ship = TileAt(42, 42);
    Floor(38, 40);
    Floor(38, 42);
    Floor(38, 44);
    ASSERT_TRUE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward));
    Put(Sid::ITEM_NET, TileAt(44, 44)); // far corner of the block, level 0
    EXPECT_FALSE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward));
    ASSERT_TRUE(GridStore::RegistStct(Sid::ITEM_NET, TileAt(44, 44), kForward, false));
    Floor(40, 40, 1); // a layer-1 floor over the block
    EXPECT_FALSE(GridStore::CanSettle(Sid::SHIPWAY, ship, kForward));
}

TEST_F(GridRules, ItemNetsOnlyOnTheLowestLayer) {
    EXPECT_TRUE(GridStore::CanSettle(Sid::ITEM_NET, {4.5f, 0.0f, 0.5f}, kForward));
    EXPECT_FALSE(GridStore::CanSettle(Sid::ITEM_NET, {6.5f, 0.0f, 0.5f}, kForward));
    Floor(36, 32, 1);
    EXPECT_FALSE(GridStore::CanSettle(Sid::ITEM_NET, TileAt(38, 32, 1), kForward));
    EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(38, 32, 1), kForward));
}

TEST_F(GridRules, UpperFloorNeedsANeighbourOrAStairReachingIt) {
    Floor(36, 32);
    Floor(38, 32);
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(36, 32, 1), kForward)); // nothing on layer 1
    Floor(38, 32, 1);
    EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(36, 32, 1), kForward));
}

TEST_F(GridRules, StairOfEachFacingCarriesTheTileItLeadsTo) {
    // A stair on tile (40, 40) fills its tile and one extra row; the layer above takes
    // a first tile on the far side through the stair's first and third cells.
    const struct {
        const char* facing;
        glm::vec3 dir;
        int reachedY, reachedZ;
    } cases[] = {
        {"forward", kForward, 40, 38},
        {"back", kBack, 40, 42},
        {"right", kRight, 38, 40},
        {"left", kLeft, 42, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        GridStore::Reload();
        for (int y = 36; y <= 44; y += 2)
            for (int z = 36; z <= 44; z += 2) Floor(y, z);
        const glm::vec3 stair = GridStore::BaseToStairs(TileAt(40, 40), c.dir);
        ASSERT_TRUE(GridStore::CanSettle(Sid::STAIRS, stair, c.dir));
        Put(Sid::STAIRS, stair, c.dir);
        EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::STAIRS)), 6);
        EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(c.reachedY, c.reachedZ, 1), kForward));
        // Directly above the stair's own tile a floor is refused, neighbour or not.
        Floor(c.reachedY, c.reachedZ, 1);
        EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(40, 40, 1), kForward));
        // Nor above the stair's extra row, on the opposite side.
        const int oy = 2 * 40 - c.reachedY;
        const int oz = 2 * 40 - c.reachedZ;
        EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(oy, oz, 1), kForward));
    }
}

TEST_F(GridRules, UpperFloorRefusedAboveTreePlotOrShipwayEvenWithANeighbour) {
    for (int y = 36; y <= 46; y += 2)
        for (int z = 28; z <= 30; z += 2) Floor(y, z);
    Floor(40, 32, 1); // layer-1 neighbours
    Floor(34, 28, 1);
    ASSERT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(40, 30, 1), kForward));
    Put(Sid::TREE_CROPPLOT, TileAt(40, 30));
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(40, 30, 1), kForward));
    // A tree plot straddling two tiles (cells 36..37 x 29..30) blocks the tile above
    // its first row as well.
    ASSERT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(36, 28, 1), kForward));
    Put(Sid::TREE_CROPPLOT, {4.5f, 0.0f, -2.5f});
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(36, 28, 1), kForward));

    GridStore::Reload();
    Floor(36, 28);
    Floor(38, 28);
    Floor(40, 28);
    Floor(40, 28, 1);
    ASSERT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(40, 30, 1), kForward));
    Put(Sid::SHIPWAY, TileAt(38, 32)); // cells 36..41 x 30..35
    EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, TileAt(40, 30, 1), kForward));
    EXPECT_TRUE(GridStore::CanSettle(Sid::BASE, TileAt(42, 28, 1), kForward)); // beside, not above
}

TEST_F(GridRules, TreePlotRefusedUnderAnUpperFloor) {
    Floor(36, 32);
    Floor(38, 32);
    Floor(36, 34);
    Floor(38, 34);
    EXPECT_TRUE(GridStore::CanSettle(Sid::TREE_CROPPLOT, TileAt(36, 32), kForward));
    EXPECT_TRUE(GridStore::CanSettle(Sid::TREE_CROPPLOT, {5.5f, 0.0f, 1.5f}, kForward)); // cells 37..38 x 33..34
    Floor(38, 34, 1);
    EXPECT_TRUE(GridStore::CanSettle(Sid::TREE_CROPPLOT, TileAt(36, 32), kForward));
    EXPECT_FALSE(GridStore::CanSettle(Sid::TREE_CROPPLOT, {5.5f, 0.0f, 1.5f}, kForward));
    // A plain 2 x 2 structure may stand there.
    EXPECT_TRUE(GridStore::CanSettle(Sid::FURNACE, {5.5f, 0.0f, 1.5f}, kForward));
}

TEST_F(GridRules, StandingStructuresRefuseAWallAcrossTheirFootprint) {
    Floor(36, 32);
    Floor(38, 32);
    Floor(36, 34);
    Floor(38, 34);
    // Wall along z between columns 37 and 38, rows 32..33.
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, {5.5f, 0.0f, 0.5f}, kForward, true));
    EXPECT_FALSE(GridStore::CanSettle(Sid::CHEST, {5.5f, 0.0f, 0.0f}, kForward));  // cells 37, 38 on row 32
    EXPECT_TRUE(GridStore::CanSettle(Sid::CHEST, {5.5f, 0.0f, 2.0f}, kForward));   // row 34: no wall there
    EXPECT_FALSE(GridStore::CanSettle(Sid::FURNACE, {5.5f, 0.0f, 1.5f}, kForward)); // cells 37..38 x 33..34
    EXPECT_TRUE(GridStore::CanSettle(Sid::FURNACE, {5.5f, 0.0f, 2.5f}, kForward));  // 37..38 x 34..35
    EXPECT_TRUE(GridStore::CanSettle(Sid::FURNACE, TileAt(36, 32), kForward));      // inside one tile
    EXPECT_FALSE(GridStore::CanSettle(Sid::STAIRS, GridStore::BaseToStairs(TileAt(36, 32), kRight), kRight));
    EXPECT_TRUE(GridStore::CanSettle(Sid::STAIRS, GridStore::BaseToStairs(TileAt(38, 32), kForward), kForward));
}

TEST_F(GridRules, FloorTileComesUpOnlyWithNothingOnItAndItsWallsHeld) {
    Floor(36, 32);
    EXPECT_TRUE(GridStore::CanMoveFloor(TileAt(36, 32)));
    Put(Sid::CHAIR, {5.0f, 0.0f, 1.0f});
    EXPECT_FALSE(GridStore::CanMoveFloor(TileAt(36, 32)));
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHAIR, {5.0f, 0.0f, 1.0f}, kForward, false));
    // A wall on the tile's +x edge needs the tile beyond.
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, {5.5f, 0.0f, 0.5f}, kForward, true));
    EXPECT_FALSE(GridStore::CanMoveFloor(TileAt(36, 32)));
    Floor(38, 32);
    EXPECT_TRUE(GridStore::CanMoveFloor(TileAt(36, 32)));
    // On the boat side the boat does not hold a wall.
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, {3.5f, 0.0f, 0.5f}, kForward, true));
    EXPECT_FALSE(GridStore::CanMoveFloor(TileAt(36, 32)));
}
