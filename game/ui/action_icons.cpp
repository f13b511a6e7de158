// Painted action-button icons.
#include "game/ui/action_icons.h"

#include "engine/ui/icon_painter.h"

namespace {
const eng::UIColor kInk{1.0f, 1.0f, 1.0f, 0.95f};
const eng::UIColor kWood{0.86f, 0.66f, 0.42f, 1.0f};
const eng::UIColor kMetal{0.82f, 0.85f, 0.9f, 1.0f};
const eng::UIColor kWater{0.45f, 0.75f, 0.95f, 1.0f};
const eng::UIColor kRed{0.95f, 0.35f, 0.3f, 1.0f};

// Coordinates are in the 96 by 96 canvas that Add creates, so the 48 that recurs here is its
// middle. The shank ends at (48, 58), the point from which all three prongs start.
void Hook(eng::IconPainter& p) {
    p.Line({48, 14}, {48, 58}, 6, kMetal).Ring(48, 10, 6, 3, kMetal);
    p.Line({48, 58}, {28, 70}, 5, kMetal).Line({48, 58}, {68, 70}, 5, kMetal).Line({48, 58}, {48, 80}, 5, kMetal);
    p.Polygon({{24, 60}, {30, 74}, {20, 70}}, kMetal).Polygon({{72, 60}, {66, 74}, {76, 70}}, kMetal);
}

void Reel(eng::IconPainter& p) {
    p.Ring(48, 48, 26, 7, kInk).Circle(48, 48, 7, kInk);
    p.Polygon({{70, 18}, {84, 34}, {64, 36}}, kInk); // the arrow of the turn
}

void Rod(eng::IconPainter& p) {
    p.Line({20, 80}, {78, 16}, 5, kWood).Circle(30, 70, 7, kMetal);
    p.Line({78, 16}, {78, 60}, 2, kInk).Circle(78, 64, 6, kRed);
}

void Fish(eng::IconPainter& p) {
    // The tail's point at x 74 lies inside the body, which reaches x 78, so the two shapes overlap
    // and leave no gap.
    p.Polygon({{14, 48}, {40, 30}, {66, 36}, {78, 48}, {66, 60}, {40, 66}}, kWater);
    p.Polygon({{74, 48}, {88, 32}, {88, 64}}, kWater).Circle(30, 44, 3, {0.1f, 0.1f, 0.2f, 1});
}

void Hammer(eng::IconPainter& p) {
    // The head is painted after the handle and spans x 40 to 80 and y 14 to 36, so it covers the
    // handle's end at (58, 34).
    p.Line({30, 82}, {58, 34}, 7, kWood).Rect(40, 14, 40, 22, kMetal, 3);
}

void Spear(eng::IconPainter& p) {
    p.Line({18, 84}, {70, 26}, 5, kWood).Polygon({{66, 22}, {86, 10}, {76, 32}}, kMetal);
}

void Axe(eng::IconPainter& p) {
    p.Line({30, 84}, {58, 22}, 7, kWood).Polygon({{52, 18}, {82, 12}, {80, 46}, {58, 38}}, kMetal);
}

// Draws both cup icons, so the empty and the filled cup keep the same outline; the flag only adds
// a band 3 units inside the body's sides.
void Cup(eng::IconPainter& p, bool water) {
    p.Rect(30, 28, 36, 48, kMetal, 4).Rect(28, 24, 40, 8, kInk, 3);
    if (water) p.Rect(33, 34, 30, 10, kWater, 2);
}

void Hand(eng::IconPainter& p) {
    p.Rect(30, 44, 38, 34, kInk, 10);
    // Left edges fall at 30, 40, 50 and 60; with a width of 8 that leaves gaps of 2 and ends at
    // 68, the palm's right edge. The fingers reach down to y 52, 8 into the palm, so they join it.
    for (int i = 0; i < 4; ++i) p.Rect(30.0f + 10.0f * static_cast<float>(i), 18, 8, 34, kInk, 4);
    p.Line({32, 56}, {16, 40}, 9, kInk);
}

void Cancel(eng::IconPainter& p) { p.Line({26, 26}, {70, 70}, 9, kInk).Line({70, 26}, {26, 70}, 9, kInk); }

// A template so that it takes the plain paint functions as well as the lambdas that fix Cup's
// flag. Each icon gets its own canvas.
template <class F>
void Add(eng::Atlas& atlas, const char* name, F paint) {
    eng::IconPainter p(96, 96);
    paint(p);
    p.AddTo(atlas, name);
}
} // namespace

void ActionIcons::PaintInto(eng::Atlas& atlas) {
    Add(atlas, "Icon_Hook", Hook);
    Add(atlas, "JM_laGou", Reel);
    Add(atlas, "Icon_FishingRod", Rod);
    Add(atlas, "JM_diaoYu", Fish);
    Add(atlas, "Icon_Hammer", Hammer);
    Add(atlas, "Icon_Spear", Spear);
    Add(atlas, "Icon_Axe", Axe);
    Add(atlas, "Icon_Cup", [](eng::IconPainter& p) { Cup(p, false); });
    Add(atlas, "Icon_SaltWater", [](eng::IconPainter& p) { Cup(p, true); });
    Add(atlas, "TY_shou", Hand);
    Add(atlas, "JZ_quXiao", Cancel);
    // The disc's radius of 62 around the centre 64 stays 2 units inside the canvas edge.
    eng::IconPainter ring(128, 128);
    ring.Circle(64, 64, 62, {0.1f, 0.15f, 0.2f, 0.45f}).Ring(64, 64, 60, 4, {1, 1, 1, 0.75f});
    ring.AddTo(atlas, "btn-ring");
    // Only a ring and no disc, so the middle is left unpainted, unlike btn-ring.
    eng::IconPainter lit(128, 128);
    lit.Ring(64, 64, 62, 6, {0.35f, 0.75f, 1.0f, 0.95f});
    lit.AddTo(atlas, "btn-lit");
    eng::IconPainter bar(64, 12);
    bar.Rect(0, 0, 64, 12, {1.0f, 0.82f, 0.25f, 0.95f}, 5);
    bar.AddTo(atlas, "power");
    // Same size and corner radius as the power bar, so the two match when laid over each other.
    eng::IconPainter barBack(64, 12);
    barBack.Rect(0, 0, 64, 12, {0.05f, 0.08f, 0.1f, 0.55f}, 5);
    barBack.AddTo(atlas, "power-back");
    eng::IconPainter cross(24, 24);
    cross.Ring(12, 12, 7, 2.5f, {1, 1, 1, 0.8f}).Circle(12, 12, 1.8f, {1, 1, 1, 0.9f});
    cross.AddTo(atlas, "crosshair");
    // Shares the plain crosshair's canvas size and centre, so swapping the two does not shift the
    // aiming point.
    eng::IconPainter crossLit(24, 24);
    crossLit.Ring(12, 12, 9, 3, {1.0f, 0.85f, 0.2f, 1.0f}).Circle(12, 12, 2.5f, {1.0f, 0.85f, 0.2f, 1.0f});
    crossLit.AddTo(atlas, "crosshair-lit");
}
