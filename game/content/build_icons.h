// The painted pictures of the build and raft-upgrade screens, in one atlas: an icon per
// structure kind and per building material under the item table's icon names
// ("Icon_Floor", "Icon_Plank"...), the three vessels ("Vessel_Raft", "Vessel_Boat",
// "Vessel_Ship") and the screens' own pieces (panels, buttons, glyphs, the guide's hand).
#pragma once

#include <string>
#include <vector>

namespace eng {
class Atlas;
}

class BuildIcons {
public:
    // Made once on first use and kept for the program.
    static eng::Atlas& Atlas();

    // Sprite names of the screens' own pieces.
    static constexpr const char* PANEL = "ui/panel";   // rounded, nine-sliced
    static constexpr const char* BUTTON = "ui/button"; // rounded, nine-sliced
    static constexpr const char* ROUND = "ui/round";   // a round button face
    static constexpr const char* FRAME = "ui/frame";   // the chosen structure's frame, sliced
    static constexpr const char* CHECK = "ui/check";
    static constexpr const char* CROSS = "ui/cross";
    static constexpr const char* ROTATE = "ui/rotate";
    static constexpr const char* UP = "ui/up";
    static constexpr const char* DOWN = "ui/down";
    static constexpr const char* BACK = "ui/back";
    static constexpr const char* NEXT = "ui/next"; // points right
    static constexpr const char* BAG = "ui/bag";
    static constexpr const char* HAND = "ui/hand";   // points up
    static constexpr const char* ARROW = "ui/arrow"; // points left

    // The vessel pictures by raft level - 1.
    static const std::vector<std::string>& Vessels();
    // Every item icon the atlas holds (for the tests).
    static const std::vector<std::string>& ItemIcons();
};
