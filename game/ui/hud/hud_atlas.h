// The HUD's sprites, painted at start-up into one atlas so the whole HUD draws in a few
// batches: bars, rings, buttons, faces, arrows, the clock, guide hands, and an icon for
// every item of the item table (drawn by kind and tinted from its icon name). An icon
// name the atlas lacks draws the fallback icon, logged once per name.
#pragma once

#include <string>

namespace eng {
class Atlas;
}

class HudAtlas {
public:
    static constexpr const char* FALLBACK_ICON = "Icon_Missing";

    static eng::Atlas& Get();
    // The sprite for an item's icon: its table icon when painted, else the fallback (an
    // unknown item id or icon name is logged once).
    static std::string ItemIcon(int iid);
    // A sprite by name, or the fallback (logged once) when the atlas lacks it.
    static std::string Sprite(const std::string& name);
};
