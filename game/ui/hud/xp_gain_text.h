// The experience line both hubs show over the quick bar when experience is earned while
// the HUD is up: "+ N 经验值" in light blue, fading in a second and a half of real time
// (the hub takes away a line still fading).
#pragma once

namespace eng {
class GameObject;
} // namespace eng

class XPGainText {
public:
    // Dresses `g` (placed by the hub) as the line for `xp` points; returns `g`.
    static eng::GameObject* Show(eng::GameObject* g, float xp);
};
