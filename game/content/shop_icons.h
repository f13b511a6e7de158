// The painted pictures of the shop, the offers and the daily bonus, in one atlas: the
// coin, the pictures of the items they sell or give that the build screens' atlas lacks
// (under the item table's icon names: "Icon_Potato", "Icon_WineBarrel"...), and the
// screens' own pieces (panels, tabs, the day cells, the tick "JM_wanCheng" and today's
// cell "HC_anNiu").
#pragma once

#include <string>
#include <vector>

namespace eng {
class Atlas;
}

class ShopIcons {
public:
    static eng::Atlas& Atlas();

    static constexpr const char* PANEL = "shop/panel";   // rounded, nine-sliced
    static constexpr const char* BUTTON = "shop/button"; // rounded with a rim, nine-sliced
    static constexpr const char* CELL = "shop/cell";     // a day cell, nine-sliced
    static constexpr const char* GLOW = "shop/glow";     // soft light behind an item
    static constexpr const char* COIN = "shop/coin";
    static constexpr const char* VIDEO = "shop/video";   // a play mark
    static constexpr const char* CLOSE = "shop/close";   // a cross

    // Every item icon the atlas holds (for the tests).
    static const std::vector<std::string>& ItemIcons();
};
