// The shop's pictures, painted into one atlas.
#include "game/content/shop_icons.h"

#include "engine/ui/atlas.h"
#include "engine/ui/icon_painter.h"
#include "game/ui/shop/daily_item.h"

#include <functional>
#include <utility>

namespace {
using eng::IconPainter;
using C = eng::UIColor;
using Paint = std::function<void(IconPainter&)>;

// Paints the shop's pictures in code and gathers them in a single 512 by 512 atlas. The first call
// to ShopIcons::Atlas runs each painter of the ItemPaints table on its own 64 by 64 canvas, then
// AddUi adds the panels, buttons, cells and marks; later calls return the same atlas. ItemIcons
// reads its names from the same table, so the list and the atlas cannot drift apart. In the
// painters y grows downward and later shapes cover earlier ones, so the order of the calls is part
// of the picture.
constexpr C kInk{0.15f, 0.12f, 0.10f, 1};
constexpr C kWhite{1, 1, 1, 1};
constexpr C kGold{1.0f, 0.80f, 0.20f, 1};
constexpr C kGoldDark{0.80f, 0.55f, 0.08f, 1};
constexpr C kOrange{0.98f, 0.55f, 0.15f, 1};
constexpr C kLeaf{0.36f, 0.72f, 0.30f, 1};
constexpr C kLeafDark{0.22f, 0.52f, 0.22f, 1};
constexpr C kPotato{0.80f, 0.62f, 0.38f, 1};
constexpr C kPotatoDark{0.62f, 0.45f, 0.25f, 1};
constexpr C kWater{0.35f, 0.68f, 0.92f, 1};
constexpr C kGlass{0.80f, 0.90f, 0.96f, 1};
constexpr C kSquid{0.86f, 0.45f, 0.60f, 1};
constexpr C kSquidCooked{0.80f, 0.38f, 0.22f, 1};
constexpr C kBowl{0.55f, 0.35f, 0.22f, 1};
constexpr C kSoup{0.92f, 0.72f, 0.40f, 1};
constexpr C kCloth{0.96f, 0.94f, 0.88f, 1};
constexpr C kRed{0.88f, 0.20f, 0.18f, 1};
constexpr C kFish{0.45f, 0.62f, 0.78f, 1};
constexpr C kMeat{0.62f, 0.28f, 0.16f, 1};
constexpr C kBone{0.95f, 0.92f, 0.82f, 1};
constexpr C kWood{0.70f, 0.48f, 0.26f, 1};
constexpr C kWoodDark{0.45f, 0.28f, 0.14f, 1};
constexpr C kIron{0.50f, 0.53f, 0.58f, 1};

// Sized from the canvas width alone, so the canvas has to be square. At 64 the centre is 32: a
// dark disc of radius 31, a gold one of 27 that leaves a 4-pixel rim, a ring at 21, and a bar from
// (29, 20) to (35, 44).
void Coin(IconPainter& p) {
    const float c = static_cast<float>(p.width()) / 2.0f;
    p.Circle(c, c, c - 1, kGoldDark).Circle(c, c, c - 5, kGold).Ring(c, c, c - 11, 3, kGoldDark);
    p.Rect(c - 3, c - 12, 6, 24, kGoldDark, 2);
}

void CarrotSeed(IconPainter& p) {
    p.Rect(14, 10, 36, 46, kCloth, 6).Rect(14, 10, 36, 10, kLeaf, 4);
    for (auto [x, y] : {std::pair{24.0f, 32.0f}, {36.0f, 30.0f}, {30.0f, 42.0f}, {40.0f, 44.0f}, {22.0f, 46.0f}})
        p.Circle(x, y, 3.5f, kOrange);
}

void Potato(IconPainter& p) {
    // Both dark discs come before both light ones. The light discs are 2 pixels smaller, so the
    // two lobes merge into one shape with an outer rim; painting lobe by lobe would draw a dark
    // line across the join.
    p.Circle(28, 34, 18, kPotatoDark).Circle(36, 30, 17, kPotatoDark).Circle(28, 34, 16, kPotato).Circle(36, 30, 15, kPotato);
    for (auto [x, y] : {std::pair{26.0f, 30.0f}, {38.0f, 26.0f}, {34.0f, 40.0f}}) p.Circle(x, y, 2, kPotatoDark);
}

void Carrot(IconPainter& p) {
    p.Polygon({{18, 18}, {30, 14}, {50, 52}}, kOrange);
    p.Line({28, 24}, {34, 22}, 2, C{0.85f, 0.42f, 0.10f, 1}).Line({34, 34}, {40, 32}, 2, C{0.85f, 0.42f, 0.10f, 1});
    p.Polygon({{20, 16}, {8, 6}, {18, 8}}, kLeaf).Polygon({{22, 14}, {20, 2}, {28, 10}}, kLeafDark);
}

// The colour is a parameter so that the raw and the cooked squid share one shape.
void Octopus(IconPainter& p, C c) {
    p.Polygon({{10, 50}, {20, 14}, {34, 10}, {54, 46}, {46, 52}, {32, 24}, {22, 54}}, c);
    for (auto [x, y] : {std::pair{24.0f, 26.0f}, {30.0f, 34.0f}, {40.0f, 40.0f}, {20.0f, 40.0f}})
        p.Circle(x, y, 2.5f, kCloth);
}

void Water(IconPainter& p) {
    p.Rect(20, 8, 24, 8, kIron, 2).Rect(16, 14, 32, 44, kGlass, 8).Rect(19, 26, 26, 29, kWater, 6);
    p.Rect(22, 30, 5, 18, C{1, 1, 1, 0.6f}, 2);
}

void Chowder(IconPainter& p) {
    // The soup is a full disc from y 6 to 54; the bowl painted after it hides the part below y 30,
    // leaving a dome above the rim. The pieces of food come last to stay on top.
    p.Circle(32, 30, 24, kSoup).Rect(6, 30, 52, 8, kBowl, 2);
    p.Polygon({{6, 34}, {58, 34}, {48, 54}, {16, 54}}, kBowl);
    for (auto [x, y] : {std::pair{22.0f, 26.0f}, {34.0f, 22.0f}, {44.0f, 28.0f}}) p.Circle(x, y, 4, kOrange);
    p.Circle(28, 28, 3, kLeaf);
}

void Bandage(IconPainter& p) {
    p.Line({12, 48}, {52, 16}, 18, kCloth).Line({12, 48}, {52, 16}, 2, C{0.85f, 0.82f, 0.74f, 1});
    p.Rect(26, 26, 12, 12, C{0.95f, 0.75f, 0.70f, 1}, 3);
}

void FirstAid(IconPainter& p) {
    p.Rect(8, 16, 48, 38, kCloth, 6).Rect(24, 8, 16, 10, kCloth, 3).Rect(26, 10, 12, 6, kInk, 2);
    p.Rect(28, 22, 8, 26, kRed, 1).Rect(19, 31, 26, 8, kRed, 1);
}

void Fish(IconPainter& p, C body) {
    p.Circle(28, 32, 16, body).Polygon({{40, 32}, {58, 18}, {58, 46}}, body);
    p.Circle(20, 28, 3, kWhite).Circle(20, 28, 1.5f, kInk);
}

void RoastMeat(IconPainter& p) {
    p.Line({14, 50}, {26, 38}, 6, kBone).Circle(12, 52, 5, kBone);
    p.Circle(38, 26, 18, kMeat).Circle(34, 22, 6, C{0.78f, 0.42f, 0.22f, 1});
}

void WineBarrel(IconPainter& p) {
    p.Rect(12, 8, 40, 50, kWoodDark, 12).Rect(15, 10, 34, 46, kWood, 10);
    for (float y : {16.0f, 44.0f}) p.Rect(12, y, 40, 5, kIron, 2);
    p.Circle(32, 32, 5, C{0.55f, 0.10f, 0.22f, 1}).Circle(32, 32, 2.5f, kWoodDark);
}

void Hammer(IconPainter& p) {
    p.Line({20, 54}, {38, 24}, 7, kWood);
    p.Polygon({{26, 12}, {52, 26}, {46, 36}, {20, 22}}, kIron);
}

// The keys become the atlas names, so they must match the item table's icon names exactly. A new
// row here is enough to get a picture into both the atlas and ItemIcons.
const std::vector<std::pair<const char*, Paint>>& ItemPaints() {
    static const std::vector<std::pair<const char*, Paint>> paints = {
        {"Icon_CarrotSeed", CarrotSeed},
        {"Icon_Potato", Potato},
        {"Icon_Carrot", Carrot},
        {"Icon_Squid", [](IconPainter& p) { Octopus(p, kSquid); }},
        {"Icon_CookedSquid", [](IconPainter& p) { Octopus(p, kSquidCooked); }},
        {"Icon_Water", Water},
        {"Icon_Chowder", Chowder},
        {"Icon_Bandage", Bandage},
        {"Icon_FirstAid", FirstAid},
        {"Icon_Fish", [](IconPainter& p) { Fish(p, kFish); }},
        {"Icon_RoastMeat", RoastMeat},
        {"Icon_WineBarrel", WineBarrel},
        {"Icon_Hammer", Hammer},
    };
    return paints;
}

// The stretchable pieces are added with a border as the last argument, and it must be larger than
// the corner radius or the corners would stretch: 12 for the panel's radius of 10, 14 for the
// button's 12. Two borders must also leave a middle to stretch, here 48 - 28 = 20 pixels. The
// other pieces go through AddTo without a border.
void AddUi(eng::Atlas& a) {
    IconPainter panel(32, 32);
    panel.Rect(0, 0, 32, 32, kWhite, 10);
    a.Add(ShopIcons::PANEL, 32, 32, panel.pixels().data(), 12);
    IconPainter button(48, 48);
    button.Rect(0, 0, 48, 48, C{0.10f, 0.10f, 0.12f, 1}, 12).Rect(2, 2, 44, 44, kWhite, 11);
    a.Add(ShopIcons::BUTTON, 48, 48, button.pixels().data(), 14);
    IconPainter cell(48, 48);
    cell.Rect(0, 0, 48, 48, C{0.55f, 0.62f, 0.70f, 1}, 10).Rect(3, 3, 42, 42, C{0.22f, 0.28f, 0.36f, 1}, 8);
    a.Add(ShopIcons::CELL, 48, 48, cell.pixels().data(), 14);
    IconPainter selected(48, 48);
    selected.Rect(0, 0, 48, 48, C{0.0f, 1.0f, 0.92f, 1}, 10).Rect(3, 3, 42, 42, C{0.10f, 0.40f, 0.42f, 1}, 8);
    a.Add(DailyItem::SELECTED, 48, 48, selected.pixels().data(), 14);
    IconPainter tick(64, 64);
    tick.Circle(32, 32, 30, C{0.20f, 0.62f, 0.30f, 0.92f}).Line({18, 33}, {28, 44}, 7, kWhite).Line({28, 44}, {47, 20}, 7, kWhite);
    tick.AddTo(a, DailyItem::TICK);
    IconPainter glow(64, 64);
    // Radii shrink from 31 to 6.5 in steps of 3.5. The rim is covered by one faint disc and the
    // centre by all eight, which gives the soft falloff.
    for (int i = 0; i < 8; ++i) glow.Circle(32, 32, 31.0f - 3.5f * static_cast<float>(i), C{1, 1, 1, 0.09f});
    glow.AddTo(a, ShopIcons::GLOW);
    IconPainter coin(64, 64);
    Coin(coin);
    coin.AddTo(a, ShopIcons::COIN);
    IconPainter video(48, 48);
    video.Rect(2, 8, 44, 32, kInk, 6).Polygon({{19, 15}, {33, 24}, {19, 33}}, kWhite);
    video.AddTo(a, ShopIcons::VIDEO);
    IconPainter close(48, 48);
    close.Line({14, 14}, {34, 34}, 6, kInk).Line({34, 14}, {14, 34}, 6, kInk);
    close.AddTo(a, ShopIcons::CLOSE);
}
} // namespace

eng::Atlas& ShopIcons::Atlas() {
    // The static's initialiser runs once, on first use. The atlas is never deleted, so pointers
    // that sprites keep to it stay valid until the program ends. The pictures cover about 78,000
    // of its 262,144 pixels, which leaves room for more items.
    static eng::Atlas* atlas = [] {
        auto* a = new eng::Atlas("shop-icons", 512, 512);
        for (const auto& [name, paint] : ItemPaints()) {
            IconPainter p(64, 64);
            paint(p);
            p.AddTo(*a, name);
        }
        AddUi(*a);
        return a;
    }();
    return *atlas;
}

const std::vector<std::string>& ShopIcons::ItemIcons() {
    // Takes the names from the table without painting the atlas, in table order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : ItemPaints()) out.push_back(entry.first);
        return out;
    }();
    return names;
}
