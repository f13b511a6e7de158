// The build screens' pictures, painted into one atlas.
#include "game/content/build_icons.h"

#include "engine/ui/atlas.h"
#include "engine/ui/icon_painter.h"

#include <cmath>
#include <functional>
#include <utility>

namespace {
using eng::IconPainter;
using C = eng::UIColor;

// Paints the build screens' pictures in code and packs them into one 1024 x 512 atlas. The first
// call of Atlas does all the painting: the ItemPaints entries on 64 x 64 canvases, the vessels on
// 128 x 96, then the interface pieces from AddUi at their own sizes. Painters work in canvas
// pixels with y down, and later shapes cover earlier ones, so the order of calls is the layering.
// ItemIcons takes its names from the same table that is painted, while Vessels keeps a separate
// list that has to match the one in Atlas.
constexpr C kWood{0.76f, 0.55f, 0.32f, 1};
constexpr C kWoodLight{0.86f, 0.66f, 0.42f, 1};
constexpr C kWoodDark{0.50f, 0.33f, 0.18f, 1};
constexpr C kRope{0.90f, 0.80f, 0.55f, 1};
constexpr C kStone{0.62f, 0.62f, 0.60f, 1};
constexpr C kStoneDark{0.42f, 0.42f, 0.42f, 1};
constexpr C kIron{0.45f, 0.48f, 0.54f, 1};
constexpr C kIronLight{0.70f, 0.73f, 0.78f, 1};
constexpr C kBrass{0.92f, 0.75f, 0.30f, 1};
constexpr C kCopper{0.85f, 0.50f, 0.28f, 1};
constexpr C kFire{1.00f, 0.58f, 0.15f, 1};
constexpr C kFlame{1.00f, 0.86f, 0.30f, 1};
constexpr C kWater{0.35f, 0.68f, 0.92f, 1};
constexpr C kCloth{0.95f, 0.93f, 0.86f, 1};
constexpr C kBlanket{0.30f, 0.50f, 0.76f, 1};
constexpr C kSoil{0.45f, 0.30f, 0.18f, 1};
constexpr C kLeaf{0.36f, 0.72f, 0.30f, 1};
constexpr C kLeafDark{0.22f, 0.52f, 0.22f, 1};
constexpr C kCoal{0.18f, 0.18f, 0.20f, 1};
constexpr C kGlass{0.55f, 0.78f, 0.92f, 1};
constexpr C kSkin{0.98f, 0.82f, 0.66f, 1};
constexpr C kWhite{1, 1, 1, 1};
constexpr C kSea{0.20f, 0.50f, 0.70f, 1};

using Paint = std::function<void(IconPainter&)>;

void Floor(IconPainter& p) {
    // A tile seen from above at a slant: a rhombus of planks, its rope lashings across.
    p.Polygon({{32, 8}, {60, 32}, {32, 56}, {4, 32}}, kWoodDark);
    // Smaller than the dark rhombus beneath it, so a rim of dark wood stays visible as the tile's
    // edge.
    p.Polygon({{32, 13}, {54, 32}, {32, 51}, {10, 32}}, kWood);
    // The offset t slides the same line sideways: -9 gives (12, 31) to (34, 51), and 9 gives (30,
    // 13) to (52, 33).
    for (float t : {-9.0f, 9.0f}) p.Line({21 + t, 22 - t}, {43 + t, 42 - t}, 2.5f, kWoodLight);
    p.Line({18, 26}, {38, 46}, 2, kRope).Line({26, 18}, {46, 38}, 2, kRope);
}

void Boards(IconPainter& p) {
    // An upright wall section: planks between two posts, taller than wide.
    p.Rect(14, 4, 36, 56, kWoodDark, 2);
    // Planks are 6.6 wide but 7.8 apart, so 1.2 pixels of the dark backing show as a seam. The
    // fourth runs from 40.4 to 47, still inside the backing, which ends at 50.
    for (int i = 0; i < 4; ++i) p.Rect(17.0f + 7.8f * static_cast<float>(i), 6, 6.6f, 52, i % 2 ? kWood : kWoodLight, 1);
    for (float x : {10.0f, 50.0f}) p.Rect(x, 2, 5, 60, kWoodDark, 2);
}

void Window(IconPainter& p) {
    // A window frame on its own: a round-topped pane with cross bars over a sill.
    p.Circle(32, 24, 20, kWoodDark).Rect(12, 24, 40, 22, kWoodDark);
    // The same circle and box shape as the frame but smaller, which leaves 5 pixels of wood at the
    // sides and 4 at the bottom.
    p.Circle(32, 24, 15, kGlass).Rect(17, 24, 30, 18, kGlass);
    p.Line({32, 9}, {32, 42}, 3, kWoodDark).Line({17, 28}, {47, 28}, 3, kWoodDark);
    p.Rect(6, 46, 52, 8, kWood, 2);
}

void Door(IconPainter& p) {
    p.Rect(12, 6, 40, 52, kWoodDark, 3);
    p.Rect(17, 11, 30, 47, kWood, 2);
    for (float x : {24.0f, 32.0f, 40.0f}) p.Line({x, 13}, {x, 56}, 1.5f, kWoodDark);
    p.Circle(42, 34, 3, kBrass);
}

void Stairs(IconPainter& p) {
    p.Polygon({{6, 58}, {6, 46}, {18, 46}, {18, 34}, {30, 34}, {30, 22}, {42, 22}, {42, 10}, {58, 10}, {58, 58}}, kWood);
    // Each tread is 12 pixels higher and 12 further right than the one before. For y = 22 the line
    // runs from x = 30 to 42, on the top edge of that step in the outline above.
    for (float y : {46.0f, 34.0f, 22.0f, 10.0f}) p.Line({6 + (46 - y), y}, {18 + (46 - y), y}, 2.5f, kWoodLight);
    p.Line({6, 58}, {58, 58}, 3, kWoodDark);
}

void Bed(IconPainter& p) {
    // From the side: a long low frame on legs, a high headboard, the pillow and blanket.
    p.Rect(4, 14, 8, 40, kWoodDark, 2);
    p.Rect(4, 34, 56, 10, kWoodDark, 2);
    // The legs start at 42, inside the frame that ends at 44, so no gap shows between them.
    for (float x : {8.0f, 54.0f}) p.Rect(x - 2, 42, 5, 12, kWoodDark, 1);
    p.Rect(12, 28, 48, 8, kBlanket, 3);
    p.Rect(13, 22, 14, 8, kCloth, 4);
}

void Chair(IconPainter& p) {
    p.Rect(16, 8, 8, 48, kWoodDark, 2);   // back leg and back
    p.Rect(16, 30, 32, 7, kWood, 2);      // seat
    p.Rect(42, 34, 6, 22, kWoodDark, 2);  // front leg
    p.Rect(16, 12, 8, 14, kWoodLight, 2); // back board
}

void Table(IconPainter& p) {
    p.Rect(6, 20, 52, 8, kWood, 3);
    p.Rect(10, 28, 6, 28, kWoodDark, 2);
    p.Rect(48, 28, 6, 28, kWoodDark, 2);
    p.Line({8, 22}, {56, 22}, 1.5f, kWoodLight);
}

void Pillar(IconPainter& p) {
    p.Rect(22, 6, 20, 52, kWood, 4);
    p.Rect(18, 6, 28, 6, kWoodDark, 2).Rect(18, 52, 28, 6, kWoodDark, 2);
    for (float y : {20.0f, 32.0f, 44.0f}) p.Line({24, y}, {40, y}, 1.5f, kWoodDark);
}

void Rail(IconPainter& p) {
    // The posts go first so that both rails run unbroken across them.
    for (float x : {10.0f, 30.0f, 50.0f}) p.Rect(x - 3, 16, 6, 40, kWoodDark, 2);
    p.Rect(6, 18, 52, 6, kWood, 2).Rect(6, 34, 52, 5, kWood, 2);
}

void Chest(IconPainter& p) {
    p.Rect(8, 18, 48, 36, kWood, 4);
    p.Rect(8, 12, 48, 14, kWoodDark, 5);
    // This band covers the lid's lower edge at y = 26, and the lock is then painted over the band.
    p.Rect(8, 24, 48, 3, kIron);
    p.Rect(28, 22, 8, 10, kBrass, 2);
    for (float x : {14.0f, 48.0f}) p.Rect(x, 12, 3, 42, kIron);
}

// Hearth stones shared by the water purifier and the cooking station, centred on height y. The
// exact float comparison works because x only takes the literal values of the list; changing one
// there means changing it in the test too.
void Stones(IconPainter& p, float y) {
    for (float x : {12.0f, 24.0f, 36.0f, 48.0f}) p.Circle(x + 2, y, 6, x == 24.0f || x == 48.0f ? kStone : kStoneDark);
}

void WaterPurifier(IconPainter& p) {
    Stones(p, 52);
    p.Polygon({{28, 42}, {36, 42}, {38, 34}, {26, 34}}, kFire);
    p.Rect(14, 14, 36, 22, kIronLight, 6);
    p.Rect(14, 12, 36, 5, kIron, 2);
    // The triangle's base and the circle below are both 12 wide and meet at y = 12, so together
    // they read as one drop.
    p.Polygon({{32, 2}, {38, 12}, {26, 12}}, kWater);
    p.Circle(32, 12, 6, kWater);
}

void CookingStation(IconPainter& p) {
    Stones(p, 52);
    p.Polygon({{22, 48}, {28, 28}, {32, 40}, {36, 24}, {42, 48}}, kFire);
    p.Polygon({{28, 48}, {32, 36}, {36, 48}}, kFlame);
    p.Rect(8, 18, 48, 4, kIron, 1);
    for (float x : {14.0f, 24.0f, 34.0f, 44.0f}) p.Line({x, 14}, {x + 6, 22}, 2, kIron);
    // Painted last so the posts cover the grate where it crosses them.
    p.Rect(10, 18, 4, 34, kWoodDark).Rect(50, 18, 4, 34, kWoodDark);
}

void Furnace(IconPainter& p) {
    // The circle is as wide as the box below it, 8 to 56, so the two merge into a domed block. The
    // lighter pair repeats this 4 pixels further in and leaves a dark outline.
    p.Circle(32, 34, 24, kStoneDark);
    p.Rect(8, 34, 48, 22, kStoneDark, 3);
    p.Circle(32, 34, 20, kStone);
    p.Rect(12, 34, 40, 20, kStone, 2);
    p.Rect(22, 34, 20, 20, kCoal, 6);
    p.Polygon({{24, 54}, {28, 42}, {32, 50}, {36, 40}, {40, 54}}, kFire);
    p.Rect(28, 4, 8, 10, kStoneDark, 2);
}

void CookingPot(IconPainter& p) {
    p.Polygon({{22, 60}, {28, 46}, {32, 54}, {36, 44}, {42, 60}}, kFire);
    // The pot reaches down to y = 48 and hides the flame tips, which rise to 44, so the fire
    // appears to burn behind and under it.
    p.Circle(32, 30, 18, kCoal);
    p.Rect(12, 14, 40, 8, kIron, 3);
    for (float x : {6.0f, 50.0f}) p.Rect(x, 20, 8, 6, kIron, 2);
    p.Circle(26, 26, 4, C{0.4f, 0.4f, 0.45f, 1});
}

void Distiller(IconPainter& p) {
    p.Rect(8, 14, 28, 42, kWood, 8);
    for (float y : {22.0f, 46.0f}) p.Rect(8, y, 28, 4, kIron, 1);
    p.Ring(46, 30, 10, 4, kCopper).Ring(46, 30, 4, 3, kCopper);
    // The pipe enters the coil at its top, y = 30 - 10, and leaves at its bottom, y = 30 + 10. Its
    // end at (52, 56) is then covered by the glass.
    p.Line({36, 18}, {46, 20}, 4, kCopper).Line({46, 40}, {52, 56}, 4, kCopper);
    p.Rect(46, 52, 12, 6, kGlass, 2);
}

// The box and soil common to both crop plots. It has to be painted before the plants, whose stems
// start at y = 38, inside the soil band, and would otherwise be covered.
void Planter(IconPainter& p) {
    p.Rect(6, 38, 52, 20, kWoodDark, 3);
    p.Rect(9, 36, 46, 8, kSoil, 3);
}

void SimpleCropplot(IconPainter& p) {
    Planter(p);
    for (float x : {18.0f, 32.0f, 46.0f}) {
        p.Line({x, 38}, {x, 24}, 2.5f, kLeafDark);
        p.Polygon({{x, 26}, {x - 9, 18}, {x - 2, 30}}, kLeaf).Polygon({{x, 26}, {x + 9, 16}, {x + 2, 30}}, kLeaf);
    }
}

void TreeCropplot(IconPainter& p) {
    Planter(p);
    p.Polygon({{30, 38}, {34, 38}, {36, 14}, {32, 14}}, kWoodDark);
    // The fronds all start from (34, 14) at the top of the trunk; the circle painted at the end
    // hides the joint.
    p.Polygon({{34, 14}, {6, 20}, {18, 10}}, kLeaf).Polygon({{34, 14}, {60, 22}, {48, 8}}, kLeaf);
    p.Polygon({{34, 14}, {22, 2}, {38, 4}}, kLeafDark).Polygon({{34, 14}, {52, 4}, {58, 12}}, kLeafDark);
    p.Circle(33, 16, 3, kWoodDark);
}

void Shipway(IconPainter& p) {
    p.Rect(2, 40, 60, 18, kSea, 3);
    for (float x : {10.0f, 22.0f, 34.0f, 46.0f}) p.Rect(x, 42, 6, 14, kWoodDark, 1);
    p.Rect(2, 44, 60, 4, kWood, 1);
    p.Polygon({{8, 30}, {56, 30}, {48, 42}, {16, 42}}, kWood);
    p.Rect(30, 6, 4, 24, kWoodDark);
    p.Polygon({{34, 8}, {52, 26}, {34, 26}}, kCloth);
}

void ItemNet(IconPainter& p) {
    // A round net in its hoop: the mesh runs inside the rim, two floats on it.
    p.Circle(32, 32, 27, kWoodDark).Circle(32, 32, 23, C{0.20f, 0.45f, 0.62f, 1});
    for (int i = -2; i <= 2; ++i) {
        const float d = 8.5f * static_cast<float>(i);
        // Half the length of a chord at distance d from the centre, so each strand stops at the
        // inner edge of the hoop. For d = 17 it is the root of 529 - 289, about 15.5. The distance
        // must stay below 23, or the root is taken of a negative number.
        const float h = std::sqrt(23.0f * 23.0f - d * d);
        p.Line({32 + d, 32 - h}, {32 + d, 32 + h}, 1.5f, kRope).Line({32 - h, 32 + d}, {32 + h, 32 + d}, 1.5f, kRope);
    }
    p.Circle(8, 32, 5, kFire).Circle(56, 32, 5, kFire);
}

void Plank(IconPainter& p) {
    p.Polygon({{6, 46}, {46, 6}, {58, 18}, {18, 58}}, kWood);
    p.Line({14, 46}, {46, 14}, 2, kWoodDark).Line({20, 50}, {50, 20}, 1.5f, kWoodLight);
}

void Scrap(IconPainter& p) {
    p.Polygon({{8, 40}, {30, 22}, {40, 34}, {18, 54}}, kIron);
    p.Polygon({{30, 14}, {56, 20}, {50, 36}, {34, 30}}, kIronLight);
    p.Circle(46, 48, 8, kIron).Circle(46, 48, 3, kStoneDark);
}

void Rag(IconPainter& p) {
    p.Polygon({{8, 16}, {44, 8}, {58, 30}, {48, 56}, {14, 50}, {20, 32}}, kCloth);
    p.Line({18, 24}, {46, 18}, 2, C{0.80f, 0.76f, 0.66f, 1}).Line({22, 40}, {50, 38}, 2, C{0.80f, 0.76f, 0.66f, 1});
}

void Stone(IconPainter& p) { p.Circle(26, 38, 18, kStoneDark).Circle(40, 28, 16, kStone).Circle(36, 24, 5, C{0.75f, 0.75f, 0.73f, 1}); }

void Coal(IconPainter& p) {
    p.Polygon({{10, 40}, {20, 16}, {40, 10}, {56, 28}, {50, 52}, {24, 56}}, kCoal);
    p.Polygon({{22, 20}, {38, 14}, {30, 30}}, C{0.35f, 0.35f, 0.40f, 1});
}

void Soil(IconPainter& p) {
    p.Polygon({{4, 54}, {16, 30}, {30, 20}, {46, 26}, {60, 54}}, kSoil);
    p.Circle(24, 40, 3, C{0.32f, 0.20f, 0.12f, 1}).Circle(40, 36, 3, C{0.32f, 0.20f, 0.12f, 1});
}

void Nail(IconPainter& p) {
    p.Rect(16, 8, 32, 8, kIronLight, 3);
    p.Polygon({{28, 16}, {36, 16}, {34, 50}, {32, 58}, {30, 50}}, kIron);
}

void Cup(IconPainter& p) {
    p.Rect(16, 12, 32, 44, kIronLight, 4);
    for (float y : {20.0f, 48.0f}) p.Rect(16, y, 32, 3, kIron);
    p.Rect(20, 26, 24, 16, C{0.85f, 0.35f, 0.25f, 1}, 2);
}

void Iron(IconPainter& p) {
    p.Polygon({{6, 48}, {16, 24}, {48, 24}, {58, 48}}, kIron);
    p.Polygon({{16, 24}, {48, 24}, {44, 30}, {20, 30}}, kIronLight);
}

void Rope(IconPainter& p) {
    // A coil seen from above: three turns with their strands, the loose end over the top.
    const C dark{0.66f, 0.54f, 0.32f, 1};
    // The radii are 7 apart and each turn is 6 thick, which keeps the turns of the coil distinct.
    for (float r : {25.0f, 18.0f, 11.0f}) p.Ring(32, 34, r, 6, kRope).Ring(32, 34, r - 3.2f, 1.2f, dark);
    for (int i = 0; i < 12; ++i) {
        // 0.5236 radians is 30 degrees, so twelve strokes go once round. Each ends 0.3 radians
        // further on than it starts, which slants it like a twisted strand.
        const float a = 0.5236f * static_cast<float>(i);
        p.Line({32 + 22.5f * std::cos(a), 34 + 22.5f * std::sin(a)}, {32 + 27.0f * std::cos(a + 0.3f), 34 + 27.0f * std::sin(a + 0.3f)}, 1.2f, dark);
    }
    // The loose end starts at (32, 9), the top of the outer turn: 34 - 25.
    p.Line({32, 9}, {50, 4}, 5, kRope).Line({50, 4}, {58, 10}, 5, kRope);
}

// A hull with a level deck at top and a shorter bottom, cut back 10 pixels on the left and 16 on
// the right. The boat's call with 8, 124, 56 and 22 gives a bottom from x = 18 to 108 at y = 78.
// Nothing checks the width, so x1 - x0 has to be above 26 to keep the corners in order.
void Hull(IconPainter& p, float x0, float x1, float top, float depth, const C& c) {
    p.Polygon({{x0, top}, {x1, top}, {x1 - 16, top + depth}, {x0 + 10, top + depth}}, c);
}

void VesselRaft(IconPainter& p) {
    p.Rect(0, 70, 128, 26, kSea, 4);
    // Logs are 15 wide and 17 apart, so the last ends at 114, just inside the rope that runs from
    // 12 to 116. They reach y = 74, 4 pixels into the sea.
    for (int i = 0; i < 6; ++i) p.Rect(14.0f + 17.0f * static_cast<float>(i), 60, 15, 14, i % 2 ? kWood : kWoodLight, 3);
    p.Rect(12, 64, 104, 4, kRope);
    p.Rect(60, 8, 5, 54, kWoodDark);
    p.Polygon({{34, 14}, {90, 14}, {96, 50}, {30, 50}}, kCloth);
    p.Line({34, 14}, {90, 14}, 3, kWoodDark);
}

void VesselBoat(IconPainter& p) {
    p.Rect(0, 72, 128, 24, kSea, 4);
    Hull(p, 8, 124, 56, 22, kWood);
    p.Rect(8, 54, 116, 5, kWoodDark, 2);
    p.Rect(62, 4, 5, 52, kWoodDark);
    p.Polygon({{67, 8}, {112, 50}, {67, 50}}, kCloth);
    p.Polygon({{60, 14}, {60, 50}, {26, 50}}, C{0.88f, 0.86f, 0.80f, 1});
}

void VesselShip(IconPainter& p) {
    p.Rect(0, 74, 128, 22, kSea, 4);
    // The hull's bottom is at y = 80 and the sea starts at 74; painted after the sea, the hull
    // overlaps it by 6 pixels.
    Hull(p, 2, 126, 54, 26, kWoodDark);
    p.Rect(2, 52, 124, 5, kWood, 2);
    p.Rect(84, 38, 28, 16, kWood, 2).Rect(90, 42, 6, 6, kGlass, 1).Rect(100, 42, 6, 6, kGlass, 1);
    for (float x : {36.0f, 66.0f}) {
        p.Rect(x, 2, 5, 52, kWoodDark);
        // Both sails are centred on the mast's middle, x + 2.5: 45 wide from x - 20 and 37 wide
        // from x - 16.
        p.Rect(x - 20, 8, 45, 16, kCloth, 3).Rect(x - 16, 28, 37, 14, kCloth, 3);
    }
    p.Polygon({{110, 6}, {126, 14}, {110, 22}}, C{0.85f, 0.25f, 0.20f, 1});
}

void Hand(IconPainter& p) {
    // A hand pointing up, with a dark outline so it reads on any background.
    const C edge{0.25f, 0.16f, 0.10f, 1};
    // Both outline shapes are painted before any skin. They are 3 pixels larger on each side, and
    // this order keeps a dark line from appearing where the finger joins the palm.
    p.Rect(22, 2, 14, 34, edge, 7).Rect(14, 26, 38, 34, edge, 10);
    p.Rect(25, 5, 8, 30, kSkin, 4).Rect(17, 29, 32, 28, kSkin, 8);
    for (float x : {33.0f, 40.0f}) p.Line({x, 31}, {x, 40}, 1.5f, edge);
}

// The one table of item pictures: an entry added here is both painted into the atlas and listed by
// ItemIcons, in this order. The names are the atlas keys, so renaming one breaks lookups by the
// old name.
const std::vector<std::pair<std::string, Paint>>& ItemPaints() {
    static const std::vector<std::pair<std::string, Paint>> paints = {
        {"Icon_Floor", Floor},
        {"Icon_Window", Window},
        {"Icon_Door", Door},
        {"Icon_Wall", Boards},
        {"Icon_Stairs", Stairs},
        {"Icon_Bed", Bed},
        {"Icon_Chair", Chair},
        {"Icon_Table", Table},
        {"Icon_Pillar", Pillar},
        {"Icon_Rail", Rail},
        {"Icon_Chest", Chest},
        {"Icon_WaterPurifier", WaterPurifier},
        {"Icon_CookingStation", CookingStation},
        {"Icon_Furnace", Furnace},
        {"Icon_CookingPot", CookingPot},
        {"Icon_Distiller", Distiller},
        {"Icon_SimpleCropplot", SimpleCropplot},
        {"Icon_TreeCropplot", TreeCropplot},
        {"Icon_Shipway", Shipway},
        {"Icon_ItemNet", ItemNet},
        {"Icon_Plank", Plank},
        {"Icon_Scrap", Scrap},
        {"Icon_Rag", Rag},
        {"Icon_Stone", Stone},
        {"Icon_Coal", Coal},
        {"Icon_Soil", Soil},
        {"Icon_Nail", Nail},
        {"Icon_Cup", Cup},
        {"Icon_Iron", Iron},
        {"Icon_Rope", Rope},
    };
    return paints;
}

void AddUi(eng::Atlas& a) {
    IconPainter(32, 32).Rect(0, 0, 32, 32, kWhite, 10).AddTo(a, BuildIcons::PANEL);
    IconPainter button(48, 48);
    // The white shape is inset by 2 pixels, which leaves the dark one as an outline. The painter
    // is a named variable because its pixels are handed to the atlas in a separate statement.
    button.Rect(0, 0, 48, 48, C{0.20f, 0.16f, 0.12f, 1}, 12).Rect(2, 2, 44, 44, kWhite, 11);
    a.Add(BuildIcons::BUTTON, 48, 48, button.pixels().data(), 14);
    IconPainter(64, 64).Circle(32, 32, 31, C{0.20f, 0.16f, 0.12f, 1}).Circle(32, 32, 28, kWhite).AddTo(a, BuildIcons::ROUND);
    IconPainter frame(48, 48);
    const C gold{1.0f, 0.85f, 0.25f, 1};
    // Only the four edges are painted, 5 pixels thick; the middle is left alone.
    frame.Rect(0, 0, 48, 5, gold, 2).Rect(0, 43, 48, 5, gold, 2).Rect(0, 0, 5, 48, gold, 2).Rect(43, 0, 5, 48, gold, 2);
    a.Add(BuildIcons::FRAME, 48, 48, frame.pixels().data(), 14);
    const C ink{0.15f, 0.12f, 0.10f, 1};
    IconPainter check(48, 48);
    // The two strokes share the point (20, 36), so the tick has no gap at its corner.
    check.Line({10, 25}, {20, 36}, 6, ink).Line({20, 36}, {38, 12}, 6, ink);
    check.AddTo(a, BuildIcons::CHECK);
    IconPainter cross(48, 48);
    cross.Line({12, 12}, {36, 36}, 6, ink).Line({36, 12}, {12, 36}, 6, ink);
    cross.AddTo(a, BuildIcons::CROSS);
    IconPainter rotate(48, 48);
    // Three quarters of a circle, clockwise from the top, with the arrow's head at its end.
    for (int i = 0; i < 27; ++i) {
        // 0.1745 radians is 10 degrees, so 27 pieces make 270. Starting at -90 degrees with y
        // down, the arc runs from (24, 10) clockwise to (10, 24).
        const float a0 = -1.5708f + 0.1745f * static_cast<float>(i), a1 = a0 + 0.1745f;
        rotate.Line({24 + 14 * std::cos(a0), 24 + 14 * std::sin(a0)}, {24 + 14 * std::cos(a1), 24 + 14 * std::sin(a1)}, 5, ink);
    }
    // The arrowhead's base is centred on the arc's end at (10, 24) and its tip points up, the way
    // the arc is moving there.
    rotate.Polygon({{2, 24}, {18, 24}, {10, 12}}, ink);
    rotate.AddTo(a, BuildIcons::ROTATE);
    IconPainter up(48, 48);
    up.Polygon({{24, 8}, {42, 32}, {6, 32}}, ink).Rect(18, 30, 12, 10, ink);
    up.AddTo(a, BuildIcons::UP);
    IconPainter down(48, 48);
    // The up arrow flipped top to bottom (y becomes 48 - y), so a change to one shape needs the
    // same change in the other.
    down.Polygon({{24, 40}, {6, 16}, {42, 16}}, ink).Rect(18, 8, 12, 10, ink);
    down.AddTo(a, BuildIcons::DOWN);
    IconPainter back(48, 48);
    back.Polygon({{6, 24}, {24, 8}, {24, 18}, {42, 18}, {42, 30}, {24, 30}, {24, 40}}, ink);
    back.AddTo(a, BuildIcons::BACK);
    IconPainter next(48, 48);
    // The back arrow mirrored left to right, with x becoming 48 - x.
    next.Polygon({{42, 24}, {24, 40}, {24, 30}, {6, 30}, {6, 18}, {24, 18}, {24, 8}}, ink);
    next.AddTo(a, BuildIcons::NEXT);
    IconPainter bag(48, 48);
    // The handle's ring is centred on the bag's top edge, y = 16.
    bag.Rect(8, 16, 32, 26, C{0.60f, 0.40f, 0.22f, 1}, 6).Ring(24, 16, 8, 3, C{0.45f, 0.28f, 0.15f, 1});
    bag.Rect(8, 22, 32, 4, C{0.45f, 0.28f, 0.15f, 1});
    bag.AddTo(a, BuildIcons::BAG);
    IconPainter hand(64, 64);
    Hand(hand);
    hand.AddTo(a, BuildIcons::HAND);
    // The tip is at x = 4, so the arrow points left as painted; other directions need it turned or
    // flipped.
    IconPainter(32, 32).Polygon({{4, 16}, {28, 2}, {28, 30}}, kWhite).AddTo(a, BuildIcons::ARROW);
}
} // namespace

// The atlas is created once and never deleted, so the returned reference stays valid until the
// program ends. The first call pays for all the painting.
eng::Atlas& BuildIcons::Atlas() {
    static eng::Atlas* atlas = [] {
        auto* a = new eng::Atlas("build-icons", 1024, 512);
        for (const auto& [name, paint] : ItemPaints()) {
            // A new painter for each icon, so nothing of the previous picture is left on the
            // canvas.
            IconPainter p(64, 64);
            paint(p);
            p.AddTo(*a, name);
        }
        // These names are repeated in Vessels, so a new vessel has to be added in both places.
        const std::pair<const char*, Paint> vessels[] = {
            {"Vessel_Raft", VesselRaft}, {"Vessel_Boat", VesselBoat}, {"Vessel_Ship", VesselShip}};
        for (const auto& [name, paint] : vessels) {
            IconPainter p(128, 96);
            paint(p);
            p.AddTo(*a, name);
        }
        AddUi(*a);
        return a;
    }();
    return *atlas;
}

const std::vector<std::string>& BuildIcons::Vessels() {
    static const std::vector<std::string> names = {"Vessel_Raft", "Vessel_Boat", "Vessel_Ship"};
    return names;
}

// Copies the names out of the paint table without painting anything, so asking for the list does
// not build the atlas.
const std::vector<std::string>& BuildIcons::ItemIcons() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : ItemPaints()) out.push_back(entry.first);
        return out;
    }();
    return names;
}
