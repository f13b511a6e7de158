// Floor grid registration: the cells each footprint writes and clears, and refused bad input.
#include "tests/game/raft/raft_grid_fixture.h"

#include <limits>

using namespace raft_test;

using GridRegist = RaftGridTest;

namespace {

// One structure and the block of cells it must fill. The first grid axis, y, runs along world x
// and the second, z, along world z; height only picks the level.
struct FootprintCase {
    const char* what;
    int sid;
    // The centre of the whole footprint, not its first cell. Cell n is centred on world n - 32, so
    // a chest over columns 42 and 43 stands at x 10.5, while a chair filling cell 42 alone stands
    // at 10.0.
    glm::vec3 pos;
    glm::vec3 dir;
    // Both ends of the ranges count. Floors lie on even levels and what stands on them one level
    // higher: at height 0 a floor is on level 0 and a chair on level 1; a chair at 2.5 is on level
    // 3 and a tree plot at 5.0 on level 5.
    int level, y0, y1, z0, z1;
};

// Footprints that are not square appear in several facings because a turn swaps their sides: the
// bed is 2 by 3 cells facing +z and 3 by 2 facing -x. The crop plot is put slightly off centre,
// 9.6 and 10.4, and must still snap to cell (42, 42).
const FootprintCase kFootprints[] = {
    {"floor", Sid::BASE, {10.5f, 0.0f, 10.5f}, kForward, 0, 42, 43, 42, 43},
    {"item net", Sid::ITEM_NET, {10.5f, 0.0f, 10.5f}, kForward, 0, 42, 43, 42, 43},
    {"shipway", Sid::SHIPWAY, {10.5f, 0.0f, 10.5f}, kForward, 0, 40, 45, 40, 45},
    {"chair", Sid::CHAIR, {10.0f, 0.0f, 10.0f}, kForward, 1, 42, 42, 42, 42},
    {"chair, layer 1", Sid::CHAIR, {10.0f, 2.5f, 10.0f}, kForward, 3, 42, 42, 42, 42},
    {"crop plot", Sid::SIMPLE_CROPPLOT, {9.6f, 0.4f, 10.4f}, kBack, 1, 42, 42, 42, 42},
    {"furnace", Sid::FURNACE, {10.5f, 0.0f, 10.5f}, kForward, 1, 42, 43, 42, 43},
    {"tree plot", Sid::TREE_CROPPLOT, {10.5f, 5.0f, 10.5f}, kForward, 5, 42, 43, 42, 43},
    {"chest forward", Sid::CHEST, {10.5f, 0.0f, 10.0f}, kForward, 1, 42, 43, 42, 42},
    {"chest back", Sid::CHEST, {9.5f, 0.0f, 10.0f}, kBack, 1, 41, 42, 42, 42},
    {"pot right", Sid::POT, {10.0f, 0.0f, 9.5f}, kRight, 1, 42, 42, 41, 42},
    {"table left", Sid::TABLE, {10.0f, 0.0f, 10.5f}, kLeft, 1, 42, 42, 42, 43},
    {"bed forward", Sid::BED, {10.5f, 0.0f, 10.0f}, kForward, 1, 42, 43, 41, 43},
    {"bed back", Sid::BED, {9.5f, 0.0f, 10.0f}, kBack, 1, 41, 42, 41, 43},
    {"bed right", Sid::BED, {10.0f, 0.0f, 9.5f}, kRight, 1, 41, 43, 41, 42},
    {"bed left", Sid::BED, {10.0f, 0.0f, 10.5f}, kLeft, 1, 41, 43, 42, 43},
    {"stairs forward", Sid::STAIRS, {10.5f, 0.0f, 11.0f}, kForward, 1, 42, 43, 42, 44},
    {"stairs left", Sid::STAIRS, {10.0f, 0.0f, 10.5f}, kLeft, 1, 41, 43, 42, 43},
};

} // namespace

// The area check and the cell-by-cell check work as a pair: if every cell of the block holds the
// code and the whole grid holds no more of them than the block's area, nothing was written outside
// it.
TEST_F(GridRegist, EachFootprintWritesExactlyItsCellsAndClearsThem) {
    for (const FootprintCase& c : kFootprints) {
        SCOPED_TRACE(c.what);
        // Starts each case with the boat alone, so that cells left by an earlier case cannot upset
        // the counts.
        GridStore::Reload();
        ASSERT_TRUE(GridStore::RegistStct(c.sid, c.pos, c.dir, true));
        // Inclusive ends need the + 1: for the bed facing +z, (43 - 42 + 1) * (43 - 41 + 1) = 6.
        const int area = (c.y1 - c.y0 + 1) * (c.z1 - c.z0 + 1);
        EXPECT_EQ(CountCells(static_cast<std::uint8_t>(c.sid)), area);
        for (int y = c.y0; y <= c.y1; ++y)
            for (int z = c.z0; z <= c.z1; ++z) EXPECT_EQ(GridStore::GetSid(c.level, y, z), c.sid) << y << "," << z;
        // Clearing works out the cells afresh from code, position and facing, so it needs the same
        // three values as the placing.
        ASSERT_TRUE(GridStore::RegistStct(c.sid, c.pos, c.dir, false));
        EXPECT_EQ(CountCells(static_cast<std::uint8_t>(c.sid)), 0);
        // The boat fills 6 by 6 cells, 30..35 both ways, and must come through both steps whole.
        EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::BOAT)), 36);
    }
}

TEST_F(GridRegist, SavedFacesMapToTheFourDirections) {
    // face 1 = +x: a chest's second cell is one row toward -z.
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {10.0f, 0.0f, 9.5f}, 1, true));
    // Centre z 9.5 lies between cells 41 and 42.
    EXPECT_EQ(GridStore::GetSid(1, 42, 41), Sid::CHEST);
    EXPECT_EQ(GridStore::GetSid(1, 42, 42), Sid::CHEST);
    // face 3 = -x: the second cell toward +z.
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {20.0f, 0.0f, 10.5f}, 3, true));
    EXPECT_EQ(GridStore::GetSid(1, 52, 43), Sid::CHEST);
    // face 2 = -z: toward -y.
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {9.5f, 0.0f, 20.0f}, 2, true));
    EXPECT_EQ(GridStore::GetSid(1, 41, 52), Sid::CHEST);
    // Three chests of two cells each: none overlaps another or leaves a stray cell.
    EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::CHEST)), 6);
}

// The cases share one grid without a reload, so a refused call that wrote anything would also fail
// the cases after it.
TEST_F(GridRegist, BadInputIsRefusedLoggedAndLeavesTheGridAlone) {
    // Comparisons with NaN are false, so a test that only asks whether a value is too small or too
    // large would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        // An int, wider than the byte a cell holds: 256 + CHAIR cut down to a byte would pass for
        // a plain chair, so the code has to be checked before it is narrowed.
        int sid;
        glm::vec3 pos;
        int face;
    } cases[] = {
        {"unknown code", 7, {10.0f, 0.0f, 10.0f}, 0},
        {"empty code", Sid::EMPTY, {10.0f, 0.0f, 10.0f}, 0},
        {"the boat's code", Sid::BOAT, {10.0f, 0.0f, 10.0f}, 0},
        {"code past a byte", 256 + Sid::CHAIR, {10.0f, 0.0f, 10.0f}, 0},
        {"far off the grid", Sid::CHAIR, {100.0f, 0.0f, 0.0f}, 0},
        {"below the sea floor level", Sid::CHAIR, {0.0f, -5.0f, 4.0f}, 0},
        {"above the top layer", Sid::FURNACE, {0.5f, 20.0f, 4.5f}, 0},
        {"in the outermost columns", Sid::BASE, {-29.5f, 0.0f, 0.5f}, 0},
        {"shipway block over the edge", Sid::SHIPWAY, {30.5f, 0.0f, 0.5f}, 0},
        {"not a number", Sid::CHAIR, {nan, 0.0f, 3.0f}, 0},
        {"face 4", Sid::CHEST, {10.5f, 0.0f, 10.0f}, 4},
        {"face -1", Sid::BED, {10.5f, 0.0f, 10.0f}, -1},
        {"wall off the grid", Sid::WALL, {70.5f, 0.0f, 0.5f}, 0},
        {"wall below the sea", Sid::WALL, {1.5f, -3.0f, 0.5f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so exactly one line per refusal is expected below.
        LogCatcher log;
        EXPECT_FALSE(GridStore::RegistStct(c.sid, c.pos, c.face, true));
        EXPECT_EQ(log.lines.size(), 1u);
        // All cells but the boat's 36 are still empty.
        EXPECT_EQ(CountCells(0), GridStore::CELLS - 36);
        EXPECT_FALSE(GridStore::LastCo().has_value());
        EXPECT_FALSE(WallStore::LastWallCo().has_value());
    }
}

TEST_F(GridRegist, AFacingOffTheAxesIsRefusedOnlyWhereTheFootprintNeedsOne) {
    // Unit length (0.36 + 0.64 = 1) but between +x and +z, so only its direction can be the reason
    // for a refusal.
    const glm::vec3 slanted(0.6f, 0.0f, 0.8f);
    LogCatcher log;
    EXPECT_FALSE(GridStore::RegistStct(Sid::CHEST, {10.5f, 0.0f, 10.0f}, slanted, true));
    EXPECT_FALSE(GridStore::RegistStct(Sid::STAIRS, {10.5f, 0.0f, 11.0f}, slanted, true));
    EXPECT_EQ(log.lines.size(), 2u);
    // One cell, like the furnace's 2 by 2 block, covers the same cells whichever way it faces, so
    // the facing is not needed.
    EXPECT_TRUE(GridStore::RegistStct(Sid::CHAIR, {10.0f, 0.0f, 10.0f}, slanted, true));
    EXPECT_TRUE(GridStore::RegistStct(Sid::FURNACE, {20.5f, 0.0f, 20.5f}, slanted, true));
    // A forward vector a hair off +z (as a rotation leaves it) is still forward.
    EXPECT_TRUE(GridStore::RegistStct(Sid::CHEST, {10.5f, 0.0f, 14.0f}, {-4.4e-8f, 0.0f, 1.0f}, true));
    // Column 43 is the second cell on the +y side, which proves the facing was read as +z; read as
    // -z, the chest would not reach it.
    EXPECT_EQ(GridStore::GetSid(1, 43, 46), Sid::CHEST);
}

// Refusal is all or nothing: every cell must be found free before the first is written.
TEST_F(GridRegist, ASecondStructureOnTakenCellsIsRefusedAndTheFirstKept) {
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {10.5f, 0.0f, 10.0f}, kForward, true)); // (42..43, 42)
    LogCatcher log;
    EXPECT_FALSE(GridStore::RegistStct(Sid::CHAIR, {11.0f, 0.0f, 10.0f}, kForward, true)); // (43, 42)
    // Placing is not repeatable: cells that already hold the same code count as taken too.
    EXPECT_FALSE(GridStore::RegistStct(Sid::CHEST, {10.5f, 0.0f, 10.0f}, kForward, true)); // the same again
    EXPECT_FALSE(GridStore::RegistStct(Sid::BED, {11.0f, 0.0f, 10.5f}, kLeft, true));      // 42..44 x 42..43
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::CHEST)), 2);
    EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::CHAIR)), 0);
    // Four of the bed's six cells were free, so a count of 0 shows that no part of it was written.
    EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::BED)), 0);
    // Floors: the boat's cells are taken, and so is a tile already laid.
    EXPECT_FALSE(GridStore::RegistStct(Sid::BASE, {0.5f, 0.0f, 0.5f}, kForward, true));
    Floor(36, 32);
    // Nets, tiles and shipways share the floor level, so each blocks the others.
    EXPECT_FALSE(GridStore::RegistStct(Sid::ITEM_NET, TileAt(36, 32), kForward, true));
    // One laid tile, 4 of the block's 36 cells, is enough to refuse it.
    EXPECT_FALSE(GridStore::RegistStct(Sid::SHIPWAY, TileAt(38, 34), kForward, true)); // block 36..41 x 32..37
    EXPECT_EQ(GridStore::LastCo(), CoOrds(0, 36, 32)); // refusals leave the floor history alone
    EXPECT_FALSE(GridStore::PreCo().has_value());
    // Walls: one piece per edge.
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, {5.5f, 0.0f, 0.5f}, kForward, true));
    // The edge is taken whatever the kind of piece, so a door does not replace a wall; the wall
    // has to be cleared first.
    EXPECT_FALSE(GridStore::RegistStct(Sid::DOOR, {5.5f, 0.0f, 0.5f}, kForward, true));
    EXPECT_EQ(WallStore::GetWall({0, 19, 33}), Sid::WALL);
}

// Clearing compares the code before it empties anything, so a wrong kind or position cannot wipe
// out a neighbour.
TEST_F(GridRegist, ClearingLeavesAnotherStructuresCellsAlone) {
    ASSERT_TRUE(GridStore::RegistStct(Sid::CHEST, {10.5f, 0.0f, 10.0f}, kForward, true));
    LogCatcher log;
    // A chair "removed" from a cell the chest holds.
    EXPECT_FALSE(GridStore::RegistStct(Sid::CHAIR, {11.0f, 0.0f, 10.0f}, kForward, false));
    EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::CHEST)), 2);
    ASSERT_TRUE(GridStore::RegistStct(Sid::WALL, {5.5f, 0.0f, 0.5f}, kForward, true));
    EXPECT_FALSE(GridStore::RegistStct(Sid::RAIL, {5.5f, 0.0f, 0.5f}, kForward, false));
    EXPECT_EQ(WallStore::GetWall({0, 19, 33}), Sid::WALL);
    // Counted before the last call, so this test leaves open whether clearing empty cells logs a
    // line.
    EXPECT_EQ(log.lines.size(), 2u);
    // Clearing what is not there at all is harmless.
    EXPECT_TRUE(GridStore::RegistStct(Sid::CHAIR, {20.0f, 0.0f, 20.0f}, kForward, false));
}

// The history holds the last two floor positions that were changed, newest first, and a clearing
// is entered just like a placing.
TEST_F(GridRegist, FloorHistoryFollowsPlacingAndClearing) {
    Floor(36, 32);
    EXPECT_EQ(GridStore::LastCo(), CoOrds(0, 36, 32));
    EXPECT_FALSE(GridStore::PreCo().has_value());
    ASSERT_TRUE(GridStore::RegistStct(Sid::ITEM_NET, TileAt(38, 32), kForward, true));
    EXPECT_EQ(GridStore::LastCo(), CoOrds(0, 38, 32));
    EXPECT_EQ(GridStore::PreCo(), CoOrds(0, 36, 32));
    Put(Sid::CHAIR, {4.0f, 0.0f, 0.0f}); // other kinds do not count
    EXPECT_EQ(GridStore::LastCo(), CoOrds(0, 38, 32));
    ASSERT_TRUE(GridStore::RegistStct(Sid::BASE, TileAt(36, 32), kForward, false));
    // The tile just cleared is now the newest entry, so LastCo can name a place where no floor
    // lies any more.
    EXPECT_EQ(GridStore::LastCo(), CoOrds(0, 36, 32));
    EXPECT_EQ(GridStore::PreCo(), CoOrds(0, 38, 32));
}
