// Floor grid basics: cell access, layers, snapping per footprint, anchors and the lifecycle.
#include "tests/game/raft/raft_grid_fixture.h"

#include "game/raft/co_ords_comparer.h"

#include <cmath>
#include <limits>

using namespace raft_test;

namespace {

// One row drives two steps: ToStdPos turns the raw pos and facing into std, then the anchor is
// taken from that snapped position rather than from pos. Anchors are cell indices with the world
// origin at cell 32, and their level is twice the layer, so a height of 5.0 is layer 2 and level
// 4.
struct SnapCase {
    const char* what;
    int sid;
    glm::vec3 pos;
    glm::vec3 dir;
    glm::vec3 std;  // ToStdPos
    CoOrds anchor;  // the anchor the kind's registration and search use
};

// Anchor and back-conversion the way GetBuildPos pairs them for each kind.
CoOrds AnchorOf(int sid, const glm::vec3& s, const glm::vec3& dir) {
    // Two-cell and 2 x 3 kinds share one conversion that needs the facing, since the anchor cell
    // sits at a different place in the footprint for each direction. Square kinds and single cells
    // have an anchor that does not depend on it.
    switch (sid) {
    case Sid::BASE:
    case Sid::SHIPWAY:
    case Sid::ITEM_NET:
    case Sid::FURNACE:
    case Sid::PURIFIER:
    case Sid::TREE_CROPPLOT: return GridStore::ToStdCo2x2(s);
    case Sid::STAIRS:
    case Sid::CHEST:
    case Sid::POT:
    case Sid::TABLE:
    case Sid::BED: return GridStore::ToStdCo2x3(s, dir);
    default: return GridStore::ToStdCo1x1(s);
    }
}

// Floor tiles, shipways and nets snap to every second cell: x = 3.0 halves to 1.5, rounds to 2 and
// gives the centre 2 * 2 + 0.5 = 4.5, cell 36. A furnace may start on any cell, so 3.5 rounds to 4
// and gives 4.5. The four rows from "chest forward" to "table left" start from one position and
// keep the anchor (34, 34); only the centre moves around it as the facing changes.
const SnapCase kSnaps[] = {
    // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, -0.5 -> 0, -1.5 -> -2.
    {"floor, halves to even", Sid::BASE, {1.0f, 0.3f, 3.0f}, kForward, {0.5f, 0.0f, 4.5f}, {0, 32, 36}},
    {"floor, negative halves, layer 1", Sid::BASE, {-1.0f, 2.6f, -3.0f}, kForward, {0.5f, 2.5f, -3.5f}, {2, 32, 28}},
    {"shipway", Sid::SHIPWAY, {3.0f, 0.0f, 0.0f}, kForward, {4.5f, 0.0f, 0.5f}, {0, 36, 32}},
    {"item net", Sid::ITEM_NET, {2.9f, 0.0f, -0.9f}, kForward, {2.5f, 0.0f, 0.5f}, {0, 34, 32}},
    {"stairs forward", Sid::STAIRS, {0.4f, 0.0f, 0.4f}, kForward, {0.5f, 0.0f, 1.0f}, {0, 32, 33}},
    {"stairs back", Sid::STAIRS, {0.4f, 0.0f, 0.4f}, kBack, {0.5f, 0.0f, 0.0f}, {0, 33, 32}},
    {"stairs right", Sid::STAIRS, {0.4f, 0.0f, 0.4f}, kRight, {1.0f, 0.0f, 0.5f}, {0, 33, 33}},
    {"stairs left", Sid::STAIRS, {0.4f, 0.0f, 0.4f}, kLeft, {0.0f, 0.0f, 0.5f}, {0, 32, 32}},
    {"wall", Sid::WALL, {0.9f, 0.0f, 0.4f}, kForward, {1.5f, 0.0f, 0.5f}, {0, 33, 33}},
    {"chest forward", Sid::CHEST, {2.5f, 0.0f, 1.5f}, kForward, {2.5f, 0.0f, 2.0f}, {0, 34, 34}},
    {"chest back", Sid::CHEST, {2.5f, 0.0f, 1.5f}, kBack, {1.5f, 0.0f, 2.0f}, {0, 34, 34}},
    {"pot right", Sid::POT, {2.5f, 0.0f, 1.5f}, kRight, {2.0f, 0.0f, 1.5f}, {0, 34, 34}},
    {"table left", Sid::TABLE, {2.5f, 0.0f, 1.5f}, kLeft, {2.0f, 0.0f, 2.5f}, {0, 34, 34}},
    {"furnace", Sid::FURNACE, {2.5f, 0.0f, 3.5f}, kForward, {2.5f, 0.0f, 4.5f}, {0, 34, 36}},
    {"distiller", Sid::PURIFIER, {-2.6f, 0.0f, 0.2f}, kForward, {-2.5f, 0.0f, 0.5f}, {0, 29, 32}},
    {"tree crop plot", Sid::TREE_CROPPLOT, {0.0f, 7.4f, 0.0f}, kForward, {0.5f, 5.0f, 0.5f}, {4, 32, 32}},
    {"bed forward, layer 2", Sid::BED, {0.2f, 5.1f, 0.7f}, kForward, {0.5f, 5.0f, 1.0f}, {4, 32, 33}},
    {"bed right", Sid::BED, {0.2f, 5.1f, 0.7f}, kRight, {0.0f, 5.0f, 1.5f}, {4, 32, 34}},
    {"chair at -0.5", Sid::CHAIR, {-0.5f, 0.0f, 0.5f}, kForward, {0.0f, 0.0f, 0.0f}, {0, 32, 32}},
    {"pillar", Sid::PILLAR, {1.5f, 0.0f, -2.5f}, kForward, {2.0f, 0.0f, -2.0f}, {0, 34, 30}},
    {"unknown code is 1 x 1", 200, {1.5f, -0.1f, 2.4f}, kForward, {2.0f, -2.5f, 2.0f}, {-2, 34, 34}},
};

} // namespace

TEST(GridStoreSnap, EachFootprintSnapsToItsStandardPositionAndAnchor) {
    for (const SnapCase& c : kSnaps) {
        SCOPED_TRACE(c.what);
        const glm::vec3 s = GridStore::ToStdPos(c.sid, c.pos, c.dir);
        EXPECT_TRUE(SamePos(s, c.std));
        if (c.sid == Sid::WALL) {
            // Walls stand on cell edges and have their own coordinates: the edge at x = 1.5 lies
            // between columns 33 and 34 and has index 34 / 2 = 17.
            EXPECT_EQ(WallStore::ToStdCo(s), CoOrds(0, 17, 33));
        } else {
            EXPECT_EQ(AnchorOf(c.sid, s, c.dir), c.anchor);
        }
    }
}

TEST(GridStoreSnap, AnchorsConvertBackToTheStandardPosition) {
    // The searches walk anchors and turn them back into positions; facing forward the
    // pairs used by GetBuildPos must be exact inverses on standard positions.
    for (float x = -6.0f; x <= 6.0f; x += 0.35f) {
        for (float z = -6.0f; z <= 6.0f; z += 0.45f) {
            // The heights cover layers 0, 0, 1 and 3; 9.9 snaps down to 7.5.
            for (float y : {0.0f, 1.3f, 2.5f, 9.9f}) {
                const glm::vec3 p(x, y, z);
                glm::vec3 s = GridStore::ToStdBasePos(p);
                EXPECT_TRUE(SamePos(GridStore::CoTo2x2Pos(GridStore::ToStdCo2x2(s)), s));
                // Unlike floor tiles, this footprint may begin on odd cells: x = 3.0 gives 3.5
                // here but 4.5 for a floor. One back-conversion serves both because the centre is
                // half a cell past the anchor either way.
                s = GridStore::ToStdPos2x2(p);
                EXPECT_TRUE(SamePos(GridStore::CoTo2x2Pos(GridStore::ToStdCo2x2(s)), s));
                s = GridStore::ToStdPos1x1(p);
                EXPECT_TRUE(SamePos(GridStore::CoTo1x1Pos(GridStore::ToStdCo1x1(s)), s));
                // The inverse holds for the forward facing only. A chest facing back at x = 1.5
                // has anchor column 34, which converts back to 2.5.
                s = GridStore::ToStdPos1x2(p, kForward);
                EXPECT_TRUE(SamePos(GridStore::CoToDefault1x2Or2x3Pos(GridStore::ToDefaultStdCo1x2Or2x3(s)), s));
                s = GridStore::ToStdPos(Sid::STAIRS, p, kForward);
                EXPECT_TRUE(SamePos(GridStore::CoToDefault1x2Or2x3Pos(GridStore::ToDefaultStdCo1x2Or2x3(s)), s));
            }
        }
    }
}

// std::round would send 0.5 to 1 and 2.5 to 3, moving every snap that falls on a tie, so those
// inputs tell the two roundings apart.
TEST(GridStoreSnap, RoundingIsHalfToEven) {
    const struct {
        float in, out;
    } cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {-0.5f, 0.0f}, {-1.5f, -2.0f}, {-2.5f, -2.0f},
                 {0.49f, 0.0f}, {0.51f, 1.0f}, {-0.51f, -1.0f}, {3.0f, 3.0f}};
    for (const auto& c : cases) EXPECT_EQ(GridMath::Round(c.in), c.out) << c.in;
}

TEST(GridStoreSnap, PositionsThatNameNoCellStayOffTheGrid) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Still a finite float, but far outside the range of int, where a plain cast is undefined
    // behaviour.
    const float huge = 3.0e38f;
    for (const glm::vec3& p : {glm::vec3(nan, 0, 0), glm::vec3(0, nan, 0), glm::vec3(huge, 0, -huge),
                               glm::vec3(0, huge, 0), glm::vec3(0, -huge, 0)}) {
        EXPECT_FALSE(GridStore::IsAvailableCo(GridStore::ToStdCo1x1(p)));
        EXPECT_FALSE(GridStore::CanSettle(Sid::BASE, p, kForward));
        EXPECT_FALSE(GridStore::CanSettle(Sid::CHAIR, p, kForward));
        EXPECT_FALSE(GridStore::CanSettle(Sid::WALL, p, kForward));
    }
}

// Heights below the raft count as layer 0 and 30.0 / 2.5 = 12 is cut to 7. Snapping does not clamp
// like this: the height -0.1 in the table above goes to -2.5, level -2.
TEST(GridStoreLayer, FloorOfHeightOverLayerHeightClampedToEightLayers) {
    const struct {
        float y;
        int layer;
    } cases[] = {{2.49f, 0}, {2.5f, 1}, {-3.0f, 0}, {30.0f, 7}, {17.5f, 7}, {17.49f, 6}, {0.0f, 0}, {-0.01f, 0}};
    for (const auto& c : cases) EXPECT_EQ(GridStore::GetLayer(glm::vec3(3.0f, c.y, -4.0f)), c.layer) << c.y;
    // NaN fails every ordered comparison, so it needs its own expectation; here it yields a usable
    // layer, whereas a cell conversion must end up off the grid.
    EXPECT_EQ(GridStore::GetLayer(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(RaftGridTest, FreshGridHoldsOnlyTheSixBySixBoat) {
    EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::BOAT)), 36);
    EXPECT_EQ(CountCells(0), GridStore::CELLS - 36);
    EXPECT_EQ(GridStore::GetSid(0, 30, 30), Sid::BOAT);
    EXPECT_EQ(GridStore::GetSid(0, 35, 35), Sid::BOAT);
    EXPECT_EQ(GridStore::GetSid(0, 36, 35), 0);
    EXPECT_EQ(GridStore::GetSid(1, 32, 32), 0);
    // The boat's own cells do not count as an edit, so there is no history to suggest a next floor
    // from.
    EXPECT_FALSE(GridStore::LastCo().has_value());
}

TEST_F(RaftGridTest, CellsOutsideTheGridReadEmpty) {
    Floor(58, 58);
    // Valid indices are 0..15 for the level and 0..63 for both cell axes; the list steps just past
    // each end, plus one value far outside.
    for (const CoOrds& c : {CoOrds(-1, 32, 32), CoOrds(16, 32, 32), CoOrds(0, -1, 32), CoOrds(0, 64, 32),
                            CoOrds(0, 32, 64), CoOrds(0, 32, -1), CoOrds(0, 1 << 20, 0)})
        EXPECT_EQ(GridStore::GetSid(c), 0) << c.ToString();
}

TEST_F(RaftGridTest, EnteringTheRaftSceneAgainRegistersTheSameStructuresAfresh) {
    // What the structure loader does on every raft-scene start.
    const auto loadSaved = [] {
        // The chain stops at the first refusal, so true means that all three structures were
        // accepted.
        return GridStore::RegistStct(Sid::BASE, TileAt(36, 32), kForward, true) &&
               GridStore::RegistStct(Sid::CHEST, {4.5f, 0.0f, 0.0f}, kForward, true) &&
               GridStore::RegistStct(Sid::WALL, {5.5f, 0.0f, 0.5f}, kForward, true);
    };
    GridStore::Init();
    ASSERT_TRUE(loadSaved());
    // Created after the first load, so it sees only what the second Init and load write.
    LogCatcher log;
    // Without clearing here, the reload would meet its own chest and be refused, as the duplicate
    // claim at the end of the test is.
    GridStore::Init(); // back from an island
    EXPECT_TRUE(loadSaved());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::CHEST)), 2);
    EXPECT_EQ(WallStore::GetWall({0, 19, 33}), Sid::WALL);
    // A second copy of a saved chest is still a second claim.
    EXPECT_FALSE(GridStore::RegistStct(Sid::CHEST, {4.5f, 0.0f, 0.0f}, kForward, true));
}

TEST_F(RaftGridTest, InitAndReloadStartFromTheBareBoat) {
    for (void (*start)() : {&GridStore::Init, &GridStore::Reload}) {
        // Placed anew on each pass, so both functions have to clear a changed grid and its edit
        // history, not one that is already bare.
        Floor(36, 32);
        start();
        EXPECT_EQ(GridStore::GetSid(0, 36, 32), 0);
        EXPECT_EQ(GridStore::GetSid(0, 32, 32), Sid::BOAT);
        EXPECT_EQ(CountCells(static_cast<std::uint8_t>(Sid::BOAT)), 36);
        EXPECT_FALSE(GridStore::LastCo().has_value());
        EXPECT_FALSE(GridStore::PreCo().has_value());
    }
}

TEST(CoOrdsTest, ArithmeticEqualityAndText) {
    const CoOrds a(2, 40, 33);
    const CoOrds b(0, -2, 5);
    EXPECT_EQ(a + b, CoOrds(2, 38, 38));
    EXPECT_EQ(a - b, CoOrds(2, 42, 28));
    EXPECT_TRUE(a.Equals(CoOrds(2, 40, 33)));
    EXPECT_FALSE(a.Equals(CoOrds(3, 40, 33)));
    EXPECT_EQ(CoOrds(0, -1, 12).ToString(), "Coordinate: (0, -1, 12)");
}

// The third component is the row and is compared first, so row 1 comes before row 2 although its
// column 9 is larger than 0. The constructor flag reverses rows only.
TEST(CoOrdsTest, ComparerOrdersByRowThenColumn) {
    const CoOrdsComparer up(true);
    const CoOrdsComparer down(false);
    EXPECT_LT(up.Compare({0, 9, 1}, {0, 0, 2}), 0);
    EXPECT_GT(down.Compare({0, 9, 1}, {0, 0, 2}), 0);
    EXPECT_LT(up.Compare({0, 1, 4}, {0, 2, 4}), 0);
    EXPECT_LT(down.Compare({0, 1, 4}, {0, 2, 4}), 0); // columns ascend either way
    EXPECT_EQ(up.Compare({0, 3, 4}, {6, 3, 4}), 0);   // the level is not compared
    // Equal keys must give false for the strict weak ordering that std::sort and ordered
    // containers require. In such a container, cells differing only in level would count as one
    // key.
    EXPECT_FALSE(up({0, 3, 4}, {6, 3, 4}));
}
