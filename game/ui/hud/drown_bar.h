// The drowning bar both hubs show under the top anchor while the castaway is under water:
// a dark groove with a blue fill for the breath left, and on islands the words under it.
#pragma once

namespace eng {
class GameObject;
} // namespace eng

class DrownBar {
public:
    // A new bar under `anchor`; `words` adds the "hud.drowning" line beneath.
    static eng::GameObject* Make(eng::GameObject* anchor, bool words);
    // The breath left, 0 to 1.
    static void SetFill(eng::GameObject* bar, float fill);
};
