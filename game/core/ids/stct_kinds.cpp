// The structure kinds.
#include "game/core/ids/stct_kinds.h"

#include "game/core/ids/sid.h"

#include <array>

namespace {

using foot = StctKind::footprint;
using rule = StctKind::rule;

// Several rows share one material constant, so changing this name affects Floor, Window, Wall,
// Stairs and ItemNet together.
constexpr const char* kBuilding1 = "Building1Mtrl";
constexpr const char* kBuilding2 = "Building2Mtrl";
constexpr const char* kSurvival1 = "Survival1Mtrl";
constexpr const char* kSurvival2 = "Survival2Mtrl";
constexpr const char* kSurvival3 = "Survival3Mtrl";
constexpr const char* kShipway = "ShipwayMtrl";

// sid, name, footprint, placement rule, material, opens, queue, plot, chest
constexpr std::array<StctKind, 20> kKinds{{
    {Sid::CHEST, "Chest", foot::cell1x2, rule::cell1x2, kSurvival2, true, false, false, true},
    {Sid::WATER_PURIFIER, "WaterPurifier", foot::cell1x1, rule::cell1x1, kSurvival1, true, true, false, false},
    {Sid::COOKING_STATION, "CookingStation", foot::cell1x1, rule::cell1x1, kSurvival1, true, true, false, false},
    {Sid::FURNACE, "Furnace", foot::cell2x2, rule::cell2x2, kSurvival2, true, true, false, false},
    {Sid::POT, "CookingPot", foot::cell1x2, rule::cell1x2, kSurvival2, true, true, false, false},
    {Sid::PURIFIER, "Distiller", foot::cell2x2, rule::cell2x2, kSurvival3, true, true, false, false},
    {Sid::SIMPLE_CROPPLOT, "SimpleCropplot", foot::cell1x1, rule::cell1x1, kSurvival1, true, false, true, false},
    {Sid::TREE_CROPPLOT, "TreeCropplot", foot::tree2x2, rule::tree, kSurvival1, true, false, true, false},
    {Sid::SHIPWAY, "Shipway", foot::shipway, rule::shipway, kShipway, true, false, false, false},
    {Sid::ITEM_NET, "ItemNet", foot::tile, rule::net, kBuilding1, false, false, false, false},
    {Sid::BASE, "Floor", foot::tile, rule::floor, kBuilding1, false, false, false, false},
    {Sid::WINDOW, "Window", foot::edge, rule::wall, kBuilding1, false, false, false, false},
    {Sid::DOOR, "Door", foot::edge, rule::wall, kBuilding2, true, false, false, false},
    {Sid::WALL, "Wall", foot::edge, rule::wall, kBuilding1, false, false, false, false},
    {Sid::STAIRS, "Stairs", foot::stairs2x3, rule::stairs, kBuilding1, false, false, false, false},
    {Sid::BED, "Bed", foot::bed2x3, rule::stairs, kBuilding2, false, false, false, false},
    {Sid::CHAIR, "Chair", foot::cell1x1, rule::cell1x1, kBuilding2, false, false, false, false},
    {Sid::TABLE, "Table", foot::cell1x2, rule::cell1x2, kBuilding2, false, false, false, false},
    {Sid::PILLAR, "Pillar", foot::cell1x1, rule::cell1x1, kBuilding2, false, false, false, false},
    {Sid::RAIL, "Rail", foot::edge, rule::wall, kBuilding2, false, false, false, false},
}};

// Row of each byte code, -1 for none: the grid looks kinds up in its inner loops.
constexpr std::array<signed char, 256> kRowOf = [] {
    std::array<signed char, 256> rows{};
    // Row 0 is a real row, the chest's, so the zeroed array must be filled with -1 before any row
    // number goes in.
    rows.fill(-1);
    // Floor is row 10 with code 6, so rows[6] becomes 10. If two rows had the same code, the later
    // one would win. A code above 255 would index outside the array and stop the constant
    // evaluation, so it fails to build. The size of kKinds must match its rows: a missing row
    // would be zero-filled and turn code 0, EMPTY, into a known kind.
    for (std::size_t i = 0; i < kKinds.size(); ++i) rows[static_cast<std::size_t>(kKinds[i].sid)] = static_cast<signed char>(i);
    return rows;
}();

} // namespace

// The span views the static table itself, so it stays valid for the whole run and keeps the row
// order.
std::span<const StctKind> StctKinds::All() { return kKinds; }

// Two array reads instead of a search: code 124 gives row 9, the item net, while code 1 gives -1
// and so null.
const StctKind* StctKinds::Find(int sid) {
    // Checked before the cast, because a negative code would become a huge index.
    if (sid < 0 || sid >= static_cast<int>(kRowOf.size())) return nullptr;
    const int row = kRowOf[static_cast<std::size_t>(sid)];
    // Points into the static table, so callers may keep the pointer and must not delete it.
    return row < 0 ? nullptr : &kKinds[static_cast<std::size_t>(row)];
}

StctKind::footprint StctKinds::FootprintOf(int sid) {
    const StctKind* k = Find(sid);
    // The fallback spares callers a null check, but it also hides an unknown code; use IsKnown to
    // tell the two apart.
    return k ? k->foot : foot::cell1x1;
}
